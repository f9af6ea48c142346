#include "platform/desktop/window/GameWindow.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "platform/desktop/SdlImageDecoder.h"
#include "platform/desktop/graphics/FramePainter.h"
#include "platform/desktop/window/FramePacer.h"
#include "platform/desktop/window/ScreenRequests.h"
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

/// Large blocks, such as the bands of a page on their way to the graphics card, go back to the system once freed. Left
/// to itself, the C library raises that threshold after the first such block and keeps the later ones for reuse.
void ReturnLargeBlocks() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 18);
#endif
}

void SetHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
}

/// A window size of the screen's shape, as large as the display's free room allows but no larger than the screen.
SDL_Point WindowSizeFor(int display, int width, int height) {
    SDL_Rect room{0, 0, kPhone.width / 2, kPhone.height / 2};
    SDL_GetDisplayUsableBounds(display, &room);
    const float aspect = float(width) / float(height);
    float h = std::min(float(room.h) * kShareOfDisplayHeight, float(height));
    h = std::min(h, float(room.w) * kShareOfDisplayHeight / aspect);
    return {std::max(int(std::lround(h * aspect)), 1), std::max(int(std::lround(h)), 1)};
}

SdlPtr<SDL_Window> OpenPortraitWindow(const char* title) {
    const SDL_Point size = WindowSizeFor(0, kPhone.width, kPhone.height);
    auto window = Own(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                      "cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), kPhone.width / kSmallestFraction, kPhone.height / kSmallestFraction);
    return window;
}

/// How large the screen is against the phone that the art is drawn for.
float ScaleOf(const engine::ScreenInfo& screen) {
    const engine::Vec2 scale = screen.Size() / ui::kDesignSize;
    return std::max(scale.x, scale.y);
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
/// output, "@frame WORK CPU PRESENT DRAW_CALLS": the milliseconds of its work, up to its picture's last drawing call,
/// the processor time that the work took on this thread, and the milliseconds of handing the picture over, in which
/// the graphics driver may still be drawing it.
class FrameReport {
public:
    FrameReport() : isWanted_(SDL_getenv("PEMBLE_FRAME_REPORT") != nullptr) {}

    void Begin() {
        start_ = Clock::now();
        startCpu_ = ThreadCpuMilliseconds();
    }
    void Painted() {
        painted_ = Clock::now();
        paintedCpu_ = ThreadCpuMilliseconds();
    }

    void End(const engine::DrawList& list) const {
        if (!isWanted_) return;
        const Milliseconds work = painted_ - start_, present = Clock::now() - painted_;
        std::fprintf(stdout, "@frame %.3f %.3f %.3f %zu\n", work.count(), paintedCpu_ - startCpu_, present.count(),
                     list.Batches().size());
        std::fflush(stdout);
    }

private:
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;

    static double ThreadCpuMilliseconds() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
    }

    bool isWanted_;
    Clock::time_point start_, painted_;
    double startCpu_ = 0, paintedCpu_ = 0;
};

/// The first pages, at the size that the window about to open will want. Opening it takes longer than decoding them.
std::vector<TextureCache::HeadStart> StartDecoding(const std::filesystem::path& dataFolder,
                                                   const std::vector<std::string>& pages) {
    const SDL_Point size = WindowSizeFor(0, kPhone.width, kPhone.height);
    const bool isHalved = TextureCache::HalvesPagesAt(ScaleOf({.width = size.x, .height = size.y}));
    std::vector<TextureCache::HeadStart> starts;
    for (const std::string& page : pages) starts.emplace_back(dataFolder, page, isHalved);
    return starts;
}

}  // namespace

struct GameWindow::Display {
    Display(const char* title, const std::filesystem::path& dataFolder, const std::vector<std::string>& firstPages) {
        auto headStarts = StartDecoding(dataFolder, firstPages);
        window = OpenPortraitWindow(title);
        painter = std::make_shared<FramePainter>(*window, dataFolder, std::move(headStarts));
    }

    SdlVideo video;
    SdlPtr<SDL_Window> window;
    std::shared_ptr<FramePainter> painter;
};

GameWindow::GameWindow(const char* title, const std::filesystem::path& dataFolder,
                       const std::vector<std::string>& firstPages) {
    RequireDesktop();
    ReturnLargeBlocks();
    SetHints();
    display_ = std::make_unique<Display>(title, dataFolder, firstPages);
    display_->painter->SetScreenScale(ScaleOf(Screen()));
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
        display_->painter->SetScreenScale(ScaleOf(engine::Screen()));
        events.mouseScale = engine::Screen().Size().x / float(WidthInMouseUnits(*display_->window));
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (const auto request = ScreenRequestOf(event))
                Resize(*request);
            else
                events.Handle(event);
        }
        if (app.IsPaused() || app.IsQuitting()) continue;

        report.Begin();
        events.Advance();
        app.RunFrame(seconds);
        ShowKeyboard(engine::Input().keyboardWanted);
        display_->painter->Paint(engine::DrawnFrame());
        report.Painted();
        SDL_RenderPresent(display_->painter->Renderer());
        report.End(engine::DrawnFrame());
    }
}

void GameWindow::Resize(const ScreenRequest& request) {
    SDL_Window* window = display_->window.get();
    const SDL_Point size = WindowSizeFor(std::max(SDL_GetWindowDisplayIndex(window), 0), request.width, request.height);
    SDL_SetWindowSize(window, size.x, size.y);
}

}  // namespace platform
