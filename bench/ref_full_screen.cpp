// The reference for the game's per-frame cost: a plain SDL2 program that
// redraws one full screen per frame with the software renderer, into an
// offscreen surface the size of the game's headless screen. Prints the
// main thread's CPU time per frame (bench_scene_frames runs it beside the
// game and prints the ratio).
//
//   bench_ref_full_screen [frames] [width] [height]
#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double threadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
    const int w = argc > 2 ? std::atoi(argv[2]) : 540;
    const int h = argc > 3 ? std::atoi(argv[3]) : 1080;
    if (frames <= 0 || w <= 0 || h <= 0) return 2;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!r) return 1;
    // An opaque picture with some variation, blended like the game's art.
    std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[static_cast<size_t>(y * w + x)] = 0xff000000u | static_cast<Uint32>((x * 7) & 255) << 16 |
                                                     static_cast<Uint32>((y * 3) & 255) << 8 |
                                                     static_cast<Uint32>((x + y) & 255);
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return 1;
    SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    const double t0 = threadCpuMicros();
    for (int i = 0; i < frames; ++i) {
        SDL_RenderCopy(r, t, nullptr, nullptr);
        SDL_RenderFlush(r);
    }
    const double perFrame = (threadCpuMicros() - t0) / frames;
    std::printf("ref-full-screen frames %d cpu_us %.1f\n", frames, perFrame);
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    return 0;
}
