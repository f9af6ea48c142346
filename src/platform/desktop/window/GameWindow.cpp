#include "platform/desktop/window/GameWindow.h"

#include <chrono>
#include <cstdio>

#include "engine/render/Renderer.h"
#include "platform/desktop/SdlImageDecoder.h"
#include "platform/desktop/graphics/FramePainter.h"
#include "platform/desktop/window/FramePacer.h"
#include "platform/desktop/window/WindowEvents.h"

namespace platform {
namespace {

const engine::ScreenInfo kPhone;
constexpr float kShareOfDisplayHeight = 0.9f;
constexpr int kSmallestFraction = 4;

/// Left to itself, SDL without a desktop falls back on a driver that shows nothing.
void RequireDesktop() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return;
    const bool hasX11 = SDL_getenv("DISPLAY"), hasWayland = SDL_getenv("WAYLAND_DISPLAY");
    if (!hasX11 && !hasWayland) throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasX11 && hasWayland ? "x11,wayland" : hasX11 ? "x11" : "wayland");
}

void SetHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
}

SdlPtr<SDL_Window> OpenPortraitWindow(const char* title) {
    SDL_Rect room{0, 0, kPhone.width / 2, kPhone.height / 2};
    SDL_GetDisplayUsableBounds(0, &room);
    const int height = std::min(int(float(room.h) * kShareOfDisplayHeight), kPhone.height);
    auto window = Own(
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(float(height) * kPhone.Aspect()),
                         height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        "cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), kPhone.width / kSmallestFraction, kPhone.height / kSmallestFraction);
    return window;
}

int WidthInMouseUnits(SDL_Window& window) {
    int width = 0;
    SDL_GetWindowSize(&window, &width, nullptr);
    return std::max(width, 1);
}

void ShowKeyboard(bool isWanted) {
    if (isWanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!isWanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

/// For measuring the game from outside: with PEMBLE_FRAME_REPORT set, each shown frame writes a line to the standard
/// output, "@frame MILLISECONDS DRAW_CALLS", the time from the start of its work until its picture was handed over.
class FrameReport {
public:
    FrameReport() : isWanted_(SDL_getenv("PEMBLE_FRAME_REPORT") != nullptr) {}

    void Begin() { start_ = Clock::now(); }

    void End(const engine::DrawList& list) const {
        if (!isWanted_) return;
        const std::chrono::duration<double, std::milli> work = Clock::now() - start_;
        std::fprintf(stdout, "@frame %.3f %zu\n", work.count(), list.Batches().size());
        std::fflush(stdout);
    }

private:
    using Clock = std::chrono::steady_clock;

    bool isWanted_;
    Clock::time_point start_;
};

}  // namespace

struct GameWindow::Display {
    Display(const char* title, const std::filesystem::path& dataFolder)
        : window(OpenPortraitWindow(title)), painter(std::make_shared<FramePainter>(*window, dataFolder)) {}

    SdlVideo video;
    SdlPtr<SDL_Window> window;
    std::shared_ptr<FramePainter> painter;
};

GameWindow::GameWindow(const char* title, const std::filesystem::path& dataFolder) {
    RequireDesktop();
    SetHints();
    display_ = std::make_unique<Display>(title, dataFolder);
}

GameWindow::~GameWindow() = default;

engine::ScreenInfo GameWindow::Screen() const {
    engine::ScreenInfo screen;
    SDL_GL_GetDrawableSize(display_->window.get(), &screen.width, &screen.height);
    screen.width = std::max(screen.width, 1);
    screen.height = std::max(screen.height, 1);
    // The window stands for a phone of a fixed size, so that a drag of some millimetres crosses the same art.
    const engine::Vec2 scale = screen.Size() / kPhone.Size();
    screen.dpi = kPhone.dpi * std::min(scale.x, scale.y);
    return screen;
}

void GameWindow::ProvidePorts(engine::Ports& ports) const {
    ports.Provide<engine::TextureLoader>(display_->painter);
    ports.Provide<engine::ImageDecoder>(std::make_shared<SdlImageDecoder>());
}

void GameWindow::Run(engine::Application& app) {
    WindowEvents events(app);
    FramePacer pacer;
    FrameReport report;
    while (!app.IsQuitting()) {
        if (app.IsPaused()) {
            if (SDL_Event event; SDL_WaitEvent(&event)) events.Handle(event);
            pacer = {};
            continue;
        }
        const float seconds = pacer.WaitForFrame(app.targetFrameRate);
        SDL_PumpEvents();
        app.SetScreen(Screen());
        events.mouseScale = engine::Screen().Size().x / float(WidthInMouseUnits(*display_->window));
        for (SDL_Event event; SDL_PollEvent(&event);) events.Handle(event);
        if (app.IsPaused() || app.IsQuitting()) continue;

        report.Begin();
        events.Advance();
        app.RunFrame(seconds);
        ShowKeyboard(engine::Input().keyboardWanted);
        Present();
        report.End(engine::DrawnFrame());
    }
}

void GameWindow::Present() {
    display_->painter->Paint(engine::DrawnFrame());
    SDL_RenderPresent(display_->painter->Renderer());
}

}  // namespace platform
