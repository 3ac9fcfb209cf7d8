// The least an SDL program does to show a window and keep it right: a 1280 x 960 resizable
// window cleared to the dark blue of vez's main screen; every key press switches the colour
// (dark blue, black) and shows the change; a size change or an uncovering shows it again. The
// events waiting at one time are handled with one frame. It runs until the window closes.
#include <SDL2/SDL.h>

int main() {
  // SDL's own signal handlers stay: SIGTERM ends the wait as SDL_QUIT.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        1280, 960, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (renderer == nullptr) return 1;
  bool dark_blue = true;
  bool redraw = true;
  SDL_Event event;
  for (;;) {
    if (redraw) {
      SDL_SetRenderDrawColor(renderer, 0, 0, dark_blue ? 0x55 : 0, 255);
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
      redraw = false;
    }
    if (SDL_WaitEvent(&event) == 0) break;
    bool quit = false;
    do {
      if (event.type == SDL_QUIT) quit = true;
      if (event.type == SDL_KEYDOWN) {
        dark_blue = !dark_blue;
        redraw = true;
      }
      if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                            event.window.event == SDL_WINDOWEVENT_EXPOSED))
        redraw = true;
    } while (SDL_PollEvent(&event) != 0);
    if (quit) break;
  }
  SDL_Quit();
  return 0;
}
