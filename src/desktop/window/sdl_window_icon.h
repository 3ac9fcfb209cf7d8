#pragma once
// The window's icon and its class, by which the desktop matches the window with the program's
// desktop entry (its taskbar button, its launcher's icon).
#include <SDL2/SDL.h>

// The application id: the desktop entry's name, the window class on X11, the app id on Wayland.
inline constexpr const char* application_id = "io.github.vezcalc.vez";

// Before the video subsystem starts: the window class the windows will carry.
void name_window_class();
// The monogram as the icon of the window and its taskbar button.
void show_window_icon(SDL_Window* window);
