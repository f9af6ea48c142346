// The least that showing a picture in a window costs: SDL opens the game's window with the game's renderer, clears it
// and shows it once. Its start-up time and its memory are the floors of the game's own.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr int kPhoneWidth = 1080, kPhoneHeight = 1920;
constexpr float kShareOfDisplayHeight = 0.9f;

int Fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main(int /*argc*/, char** /*argv*/) {
    const auto start = std::chrono::steady_clock::now();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("no display");

    SDL_Rect room{0, 0, kPhoneWidth / 2, kPhoneHeight / 2};
    SDL_GetDisplayUsableBounds(0, &room);
    const int height = std::min(int(float(room.h) * kShareOfDisplayHeight), kPhoneHeight);
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          height * kPhoneWidth / kPhoneHeight, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return Fail("cannot open a window");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) return Fail("cannot draw with OpenGL");

    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    SDL_SetRenderDrawColor(renderer, 0xF6, 0xE7, 0xC8, 0xFF);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const std::chrono::duration<double, std::milli> work = std::chrono::steady_clock::now() - start;
    std::printf("@frame %.3f 0 0 0\n", work.count());
    std::fflush(stdout);

    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
