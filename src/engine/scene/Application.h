#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/scene/Input.h"
#include "engine/scene/Ports.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

namespace engine {

class Lifecycle;
class MainQueue;
class SceneManager;

/// The points of a frame at which the engine's systems do their work, in order.
enum class Phase {
    Input,      // touches are read and scenes have loaded; ports hand their results over
    UiEvents,   // then `Start`
    FixedStep,  // none or several times a frame, each after `FixedUpdate`; then `Update`
    Routines,
    Tweens,
    Animators,  // then `LateUpdate`, in which the `Animator` components play
    Layout,     // then destruction
    Draw,
    EndOfFrame,
    Flush,  // last in a frame, and also after the focus, pause and quit callbacks
};

struct AppOptions {
    ScreenInfo screen;
    uint64_t seed = 1;
    bool isDevelopment = false;
    Ports ports;
};

/// The running game: one at a time, driven frame by frame by a host (the window or a test).
/// Destroying it without `Shutdown` is a kill: no callback runs.
class Application : public Tracked {
public:
    explicit Application(AppOptions options = {});
    ~Application() override;

    /// The frames a second that the host aims for.
    int targetFrameRate = 60;
    /// Raised after the components' own callbacks.
    Event<bool> onFocus, onPause;
    Event<> onQuit;

    bool IsDevelopment() const { return options_.isDevelopment; }
    bool IsFocused() const { return isFocused_; }
    bool IsPaused() const { return isPaused_; }
    /// Asks the host to shut down after this frame.
    void Quit() { isQuitting_ = true; }
    bool IsQuitting() const { return isQuitting_; }

    Event<>& On(Phase phase) { return phases_[size_t(phase)]; }
    /// Shared, so that another thread can still post after the application is gone.
    const std::shared_ptr<MainQueue>& Queue() const { return queue_; }

    /// The implementation of a port; throws when none was provided.
    template <class Interface>
    Interface& Port() const {
        Interface* port = FindPort<Interface>();
        if (!port) ThrowMissingPort(typeid(Interface));
        return *port;
    }
    template <class Interface>
    Interface* FindPort() const {
        return options_.ports.Find<Interface>();
    }
    /// For an implementation that needs the application to exist before it can be made.
    Ports& AllPorts() { return options_.ports; }

    /// This application's one `T`, default-constructed on first use and destroyed after all objects, newest first.
    template <class T>
    T& Service() {
        static const size_t slot = NewServiceSlot();
        if (slot >= services_.size() || !services_[slot]) AddService(slot, std::make_shared<T>());
        return *static_cast<T*>(services_[slot]);
    }

    // For the host.
    void RunFrame(float seconds);
    void SetScreen(const ScreenInfo& screen) { options_.screen = screen; }
    void SetFocused(bool isFocused);
    void SetPaused(bool isPaused);
    /// The orderly end: the quit callbacks, then every object is destroyed.
    void Shutdown();

    Lifecycle& Components() { return *lifecycle_; }

private:
    friend FrameTime& Time();
    friend const ScreenInfo& Screen();
    friend InputState& Input();
    friend RandomGenerator& Random();
    friend SceneManager& Scenes();

    static size_t NewServiceSlot();
    [[noreturn]] static void ThrowMissingPort(const std::type_info& type);
    void AddService(size_t slot, std::shared_ptr<void> service);
    void AdvanceTime(float seconds);
    /// Once a frame without the scenes that went has been drawn: the pictures that they leave, and the memory.
    void ReleaseWhatScenesLeft();
    void RunFixedSteps();
    void Run(Phase phase) { On(phase).Invoke(); }

    AppOptions options_;
    FrameTime time_;
    InputState input_;
    RandomGenerator random_;
    float fixedStepDebt_ = 0;
    bool isFocused_ = true, isPaused_ = false, isQuitting_ = false, isShutDown_ = false;
    bool hasSceneGone_ = false;  ///< in the last frame
    std::array<Event<>, size_t(Phase::Flush) + 1> phases_;
    std::shared_ptr<MainQueue> queue_;
    std::vector<void*> services_;
    std::vector<std::shared_ptr<void>> servicesByAge_;
    std::unique_ptr<Lifecycle> lifecycle_;
    std::unique_ptr<SceneManager> scenes_;
};

/// The running application; throws when there is none.
Application& App();

}  // namespace engine
