/*
 * Drives the game one frame at a time on a clock that moves a sixtieth of a second per frame. Each
 * touch, key or text is reported to the engine and followed by a frame, so the game has handled it
 * when the call returns; taps and drags are built from these single touches. Once the game quits,
 * the next check shuts it down and further frames do nothing.
 */
#include "playtest/Playtest.h"

#include <chrono>
#include <thread>

#include "app/Launch.h"
#include "engine/ports/Web.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Deployment.h"
#include "platform/desktop/DiskFolder.h"
#include "platform/desktop/Screenshots.h"
#include "playtest/Galleries.h"
#include "playtest/RecordingAudio.h"

namespace playtest {
namespace {

using engine::TimeSpan;
using engine::Vec2;

constexpr float kFrameSeconds = 1.0f / Playtest::kFramesPerSecond;
constexpr double kDragRestSeconds = 0.5;
constexpr double kLongestWaitSeconds = 1e7;
constexpr int kMostLoadFrames = 600;

int FramesIn(double seconds) {
    // Written as a negated range so that NaN, which fails every comparison, is refused as well.
    // The upper limit gives 600 million frames, which still fits an int.
    if (!(seconds >= 0 && seconds <= kLongestWaitSeconds)) throw std::invalid_argument("the duration is out of range");
    // Rounds up, so a wait is not cut short: 0.02 seconds is 1.2 frames and becomes 2. The small
    // deduction keeps a rounding error just above a whole number from adding a frame: 1 second
    // gives 59.999 and so 60.
    return static_cast<int>(std::ceil(seconds * Playtest::kFramesPerSecond - 1e-3));
}

/// Counting from the start keeps sixty frames at exactly one second, though no frame is a whole number of ticks.
TimeSpan TimeOfFrame(int64_t frame) {
    // Multiplying before dividing loses less than one tick, and the loss does not grow with the
    // frame number.
    return TimeSpan::FromTicks(frame * TimeSpan::kTicksPerSecond / Playtest::kFramesPerSecond);
}

}  // namespace

engine::Json LogLine::ToJson() const {
    constexpr const char* kLevelNames[] = {"info", "warning", "error"};
    return engine::Json::Object({{"level", kLevelNames[static_cast<int>(level)]}, {"text", text}});
}

// AppOptionsFor hands over the clock and the device, so both must be built before the application.
// Members are built in the order of their declaration and destroyed in reverse, so the application
// also goes first, while the log its listener writes to still exists.
Playtest::Playtest(const Options& options, const engine::SceneDefinition& firstScene)
    : clock_(std::make_shared<ControlledClock>(options.now, TimeSpan::FromHours(options.utcOffsetHours))),
      device_(std::make_shared<ControlledDevice>(options)),
      app_(AppOptionsFor(options)) {
    engine::log::Listen(app_, [this](auto level, std::string_view text) {
        log_.push_back({level, std::string(text)});
    });
    // The log listener, the call record, the outcomes and the settings are all in place before the
    // launch, so that it is recorded and already runs under them.
    app_.Service<platform::CallRecord>().Begin();
    SetOutcome(platform::AdOutcome::Completed);
    SetOutcome(platform::PurchaseOutcome::Paid);
    for (const auto& [key, value] : options.settings) engine::Deployment().Override(key, value);
    if (firstScene.build) engine::Scenes().Register(firstScene);

    // The device's clock stands still for this, so that the game starts at exactly the time that was asked for.
    const auto load = app::Launch();
    engine::Scenes().Register({"WidgetGallery", BuildWidgetGallery});
    engine::Scenes().Register({"LanguageGallery", BuildLanguageGallery});
    // Calls the application directly, so these frames count neither in the frame number nor in the
    // stats.
    for (int i = 0; i < kMostLoadFrames && !load->IsDone(); ++i) app_.RunFrame(kFrameSeconds);
}

engine::AppOptions Playtest::AppOptionsFor(const Options& options) const {
    engine::AppOptions app{.screen = options.screen, .seed = options.seed, .isDevelopment = options.development};
    app.ports.Provide<engine::AudioOutput>(std::make_shared<RecordingAudio>());
    app.ports.Provide<engine::Clock>(clock_);
    app.ports.Provide<engine::Device>(device_);
    app.ports.Provide<engine::FileSystem>(std::make_shared<platform::DiskFolder>(options.data));
    return app;
}

void Playtest::RunFrame() {
    if (HasQuit()) return Quit();
    const auto start = std::chrono::steady_clock::now();
    // Timers that fall due fire here, before the frame itself runs. The step is the difference
    // between two totals, so steps may differ by a tick but their sum stays exact.
    clock_->Advance(TimeOfFrame(frames_ + 1) - TimeOfFrame(frames_));
    ++frames_;
    meter_.Measure([this] { app_.RunFrame(kFrameSeconds); });
    if (HasQuit()) return Quit();
    // A web request takes real time. While one is under way, frames are held to real speed;
    // otherwise minutes of game time could pass before the answer arrives.
    if (app_.Port<engine::Web>().IsBusy())
        std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / kFramesPerSecond));
}

void Playtest::Wait(double seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) RunFrame();
}

void Playtest::Down(int finger, Vec2 position) {
    // The insertion both tests and marks the finger, and a finger already down is refused before
    // the engine hears of it.
    if (!fingersDown_.insert(finger).second) throw std::invalid_argument(fmt::format("finger {} is down", finger));
    engine::Input().ReportTouchDown(finger, position);
    RunFrame();
}

void Playtest::Move(int finger, Vec2 position) {
    RequireDown(finger);
    engine::Input().ReportTouchMove(finger, position);
    RunFrame();
}

void Playtest::Up(int finger) {
    RequireDown(finger);
    fingersDown_.erase(finger);
    engine::Input().ReportTouchUp(finger);
    RunFrame();
}

void Playtest::RequireDown(int finger) const {
    if (!fingersDown_.contains(finger)) throw std::invalid_argument(fmt::format("finger {} is not down", finger));
}

void Playtest::Tap(Vec2 position) {
    // The press and the release get a frame each, so a tap lasts two frames. It uses finger 0 and
    // fails if that finger is already down.
    Down(0, position);
    Up(0);
}

void Playtest::Drag(Vec2 from, Vec2 to, double seconds) {
    // The duration is checked before the finger goes down, so a bad one leaves no finger on the
    // screen. At least one step is made, so even a drag of 0 seconds reaches its end. With 0.05
    // seconds there are 3 steps, at 1/3, 2/3 and the whole way.
    const int steps = std::max(FramesIn(seconds), 1);
    Down(0, from);
    for (int step = 1; step <= steps; ++step) Move(0, glm::mix(from, to, float(step) / float(steps)));
    // The finger lies still for 30 frames before it lifts, so the release does not come straight
    // out of the movement.
    Wait(kDragRestSeconds);
    Up(0);
}

void Playtest::Back() {
    engine::Input().ReportKey(engine::Key::Back);
    RunFrame();
}

void Playtest::Type(std::string_view text) {
    engine::Input().ReportText(text);
    RunFrame();
}

// The time away passes in one jump without frames, though timers that fall due still fire while
// the game is paused. Focus goes first and comes back last. The game may quit on the way, which
// the last line completes.
void Playtest::Away(double seconds) {
    app_.SetFocused(false);
    app_.SetPaused(true);
    clock_->Advance(TimeSpan::FromSeconds(seconds));
    app_.SetPaused(false);
    app_.SetFocused(true);
    if (HasQuit()) Quit();
}

void Playtest::LoadScene(std::string_view name) {
    if (!engine::Scenes().IsRegistered(name)) throw std::invalid_argument(fmt::format("there is no scene {}", name));
    const auto load = engine::Scenes().Load(name);
    // These frames move the clock, unlike those of the first load, so loading takes up to ten
    // seconds of game time before the loop stops waiting.
    for (int i = 0; i < kMostLoadFrames && !load->IsDone(); ++i) RunFrame();
}

std::vector<std::string> Playtest::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& scene : engine::Scenes().Loaded()) names.push_back(scene->Name());
    return names;
}

std::vector<ScreenObject> Playtest::Objects() const {
    std::vector<ScreenObject> objects;
    for (const engine::Object* object : ActiveObjects()) objects.push_back(Describe(*object));
    return objects;
}

void Playtest::Shot(const std::string& file) {
    if (HasQuit()) throw std::invalid_argument("there is nothing to draw: the game has quit");
    // Made on the first shot and kept for later ones, so a run without shots never sets it up.
    if (!screenshots_) screenshots_ = std::make_shared<platform::Screenshots>(engine::assets::PathOf(""));
    screenshots_->Save(engine::DrawnFrame(), file);
}

}  // namespace playtest
