// Preloaded into the program by end-to-end tests (LD_PRELOAD), or linked into a test program:
// the SDL call named in VEZ_FAILING_SDL_CALL fails each time, as SDL's own failures do, with an
// error that names it; every other call goes to SDL. Failures that no driver can be made to give
// on demand. It also counts the textures made and not yet destroyed.
#include "failing_sdl_calls.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<int> textures_alive{0};

bool fails(const char* call) {
  const char* named = std::getenv("VEZ_FAILING_SDL_CALL");
  if (named == nullptr || std::strcmp(named, call) != 0) return false;
  SDL_SetError("%s failed as the test asked", call);
  return true;
}

template <class Function>
Function* sdls(const char* call) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, call));
}

}  // namespace

extern "C" {

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
  if (fails("SDL_CreateWindow")) return nullptr;
  return sdls<decltype(SDL_CreateWindow)>("SDL_CreateWindow")(title, x, y, w, h, flags);
}

SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
  if (fails("SDL_CreateRenderer")) return nullptr;
  return sdls<decltype(SDL_CreateRenderer)>("SDL_CreateRenderer")(window, index, flags);
}

SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
  if (fails("SDL_CreateTexture")) return nullptr;
  SDL_Texture* made =
      sdls<decltype(SDL_CreateTexture)>("SDL_CreateTexture")(renderer, format, access, w, h);
  if (made != nullptr) ++textures_alive;
  return made;
}

void SDL_DestroyTexture(SDL_Texture* texture) {
  if (texture != nullptr) --textures_alive;
  sdls<decltype(SDL_DestroyTexture)>("SDL_DestroyTexture")(texture);
}

SDL_Surface* SDL_GetWindowSurface(SDL_Window* window) {
  if (fails("SDL_GetWindowSurface")) return nullptr;
  return sdls<decltype(SDL_GetWindowSurface)>("SDL_GetWindowSurface")(window);
}

int SDL_LockTexture(SDL_Texture* texture, const SDL_Rect* rect, void** pixels, int* pitch) {
  if (fails("SDL_LockTexture")) return -1;
  return sdls<decltype(SDL_LockTexture)>("SDL_LockTexture")(texture, rect, pixels, pitch);
}

}  // extern "C"

int sdl_textures_alive() {
  return textures_alive;
}
