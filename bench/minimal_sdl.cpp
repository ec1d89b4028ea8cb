// The smallest SDL2 program that opens a window and draws one frame: the
// baseline for the game's cold start (see cold_start.cpp).
#include <SDL.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("minimal", 0, 0, 540, 1080, SDL_WINDOW_HIDDEN);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, 0) : nullptr;
    if (r) {
        SDL_SetRenderDrawColor(r, 240, 220, 180, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        SDL_DestroyRenderer(r);
    }
    if (w) SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
