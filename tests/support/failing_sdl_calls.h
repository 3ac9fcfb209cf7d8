#pragma once
// What the failing SDL calls tell a test program that links them.

// The textures made through SDL_CreateTexture and not yet given to SDL_DestroyTexture (a
// renderer that is destroyed takes its textures with it, uncounted).
int sdl_textures_alive();
