// What any SDL program pays before its first frame: SDL's video opened with the hints the
// platform's backend gives, a window of 3/4 of the screen each way (the grade book's size), its
// surface filled and presented once, and the end. The start-up bench times it beside the grade
// book, so that what the platform adds shows apart from what SDL and the display cost.
#include <SDL.h>

int main() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Rect screen;
  if (SDL_GetDisplayBounds(0, &screen) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, screen.w * 3 / 4,
                                        screen.h * 3 / 4, 0);
  SDL_Surface* pixels = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (pixels == nullptr) return 1;
  SDL_FillRect(pixels, nullptr, SDL_MapRGB(pixels->format, 0xFF, 0xFF, 0xFF));
  SDL_UpdateWindowSurface(window);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
