#pragma once

#include <set>

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "platform/standins/CallRecord.h"
#include "platform/standins/Outcomes.h"
#include "playtest/ControlledClock.h"
#include "playtest/ControlledDevice.h"
#include "playtest/ScreenObject.h"
#include "playtest/Stats.h"

namespace platform {
class Screenshots;
}

namespace playtest {

struct LogLine {
    engine::log::Level level = engine::log::Level::Info;
    std::string text;

    engine::Json ToJson() const;
};

/// The game without a window, on a device that its caller controls; docs/playtest.md describes each command. It acts
/// only as a player or the operating system could. A bad command throws std::invalid_argument. Destroying it is a kill.
class Playtest {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Starts the game and loads its first scene. A `firstScene` with a builder is loaded in place of the splash.
    explicit Playtest(const Options& options, const engine::SceneDefinition& firstScene = {});

    void RunFrame();
    void Wait(double seconds);

    // The player. Positions are screen pixels from the bottom left.
    void Down(int finger, engine::Vec2 position);
    void Move(int finger, engine::Vec2 position);
    void Up(int finger);
    void Tap(engine::Vec2 position);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    void Back();
    void Type(std::string_view text);

    // The operating system and the services.
    void Away(double seconds);
    void SetOutcome(platform::AdOutcome outcome) { app_.Service<platform::Outcomes>().ad = outcome; }
    void SetOutcome(platform::PurchaseOutcome outcome) { app_.Service<platform::Outcomes>().purchase = outcome; }
    void LoadScene(std::string_view name);
    void Quit() { app_.Shutdown(); }
    ControlledClock& Clock() { return *clock_; }
    ControlledDevice& Device() { return *device_; }

    // Looking.
    bool HasQuit() const { return app_.IsQuitting(); }
    std::vector<std::string> SceneNames() const;
    std::vector<ScreenObject> Objects() const;
    void Shot(const std::string& file);
    std::vector<LogLine> TakeLog() { return std::exchange(log_, {}); }
    std::vector<platform::ServiceCall> TakeCalls() { return app_.Service<platform::CallRecord>().Take(); }
    Stats TakeStats() { return meter_.Take(); }

private:
    engine::AppOptions AppOptionsFor(const Options& options) const;
    void RequireDown(int finger) const;

    std::shared_ptr<ControlledClock> clock_;
    std::shared_ptr<ControlledDevice> device_;
    std::shared_ptr<platform::Screenshots> screenshots_;  // made for the first shot
    std::vector<LogLine> log_;
    std::set<int> fingersDown_;
    FrameMeter meter_;
    int64_t frames_ = 0;
    engine::Application app_;
};

}  // namespace playtest
