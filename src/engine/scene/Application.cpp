/*
 * Owns the state of one running game and drives it a frame at a time through a fixed order of
 * phases. `running` points at the one instance, and the free functions reach time, input, random
 * numbers and scenes through it. The host calls `RunFrame` repeatedly, reports focus and pause in
 * between, and calls `Shutdown` for an orderly end. Those three reports record the new state
 * before their callbacks run, so callbacks see it.
 */
#include "engine/scene/Application.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Resettable.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/MainQueue.h"
#include "engine/scene/Memory.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

Application* running = nullptr;

}  // namespace

Application& App() {
    if (!running) throw std::logic_error("No application is running");
    return *running;
}

FrameTime& Time() { return App().time_; }
const ScreenInfo& Screen() { return App().options_.screen; }
InputState& Input() { return App().input_; }
RandomGenerator& Random() { return App().random_; }
SceneManager& Scenes() { return *App().scenes_; }

Application::Application(AppOptions options)
    : options_(std::move(options)), random_(options_.seed), queue_(std::make_shared<MainQueue>()) {
    if (running) throw std::logic_error("An application is already running");
    // Set before the parts below are made, so that they can already call `App()`.
    running = this;
    ResetProcessState();
    lifecycle_ = std::make_unique<Lifecycle>();
    scenes_ = std::make_unique<SceneManager>();
}

Application::~Application() {
    Expire();
    scenes_.reset();
    while (!servicesByAge_.empty()) {
        const auto newest = std::move(servicesByAge_.back());
        servicesByAge_.pop_back();
        // Cleared while `newest` still holds the service, so its destructor can reach older
        // services but finds no pointer to itself.
        std::replace(services_.begin(), services_.end(), newest.get(), static_cast<void*>(nullptr));
    }
    options_.ports = {};
    running = nullptr;
}

size_t Application::NewServiceSlot() {
    static size_t count = 0;
    return count++;
}

void Application::ThrowMissingPort(const std::type_info& type) {
    throw std::logic_error("No implementation of the port " + TypeName(type));
}

void Application::AddService(size_t slot, std::shared_ptr<void> service) {
    if (slot >= services_.size()) services_.resize(slot + 1);
    services_[slot] = service.get();
    // Listed only after its constructor has run, so the services that it first asked for there
    // count as older and outlive it.
    servicesByAge_.push_back(std::move(service));
}

void Application::RunFrame(float seconds) {
    if (isPaused_ || isShutDown_) return;
    AdvanceTime(seconds);
    if (std::exchange(hasSceneGone_, false)) ReleaseWhatScenesLeft();
    input_.BeginFrame();
    queue_->Drain();
    scenes_->AdvanceLoads();
    Run(Phase::Input);
    Run(Phase::UiEvents);
    lifecycle_->StartNewcomers();
    RunFixedSteps();
    lifecycle_->Update();
    Run(Phase::Routines);
    Run(Phase::Tweens);
    lifecycle_->StartNewcomers();  // so that nothing is drawn before it has started
    Run(Phase::Animators);
    lifecycle_->LateUpdate();
    Run(Phase::Layout);
    scenes_->FinishUnloads();
    hasSceneGone_ = scenes_->TakeHasSceneGone();
    lifecycle_->DestroyDoomed();
    Run(Phase::Draw);
    Run(Phase::EndOfFrame);
    Run(Phase::Flush);
}

void Application::ReleaseWhatScenesLeft() {
    // The pages that the screen still draws stay, and those that a scene is loading. So do those of the scene loaded
    // last, the screen that the change led to, which may not draw them all at once: the books of a shelf, say.
    if (!scenes_->Loaded().empty()) scenes_->Prepare(*scenes_->Loaded().back());
    UnloadUnusedAssets();
    ReclaimMemory();
}

void Application::AdvanceTime(float seconds) {
    ++time_.frameCount;
    // A negative time counts as 0 and a long stall is cut short, which limits the fixed steps that
    // one frame can owe.
    time_.unscaledDeltaTime = std::clamp(seconds, 0.0f, FrameTime::kMaxDeltaTime);
    time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
    time_.unscaledTime += time_.unscaledDeltaTime;
    time_.time += time_.deltaTime;
}

void Application::RunFixedSteps() {
    fixedStepDebt_ += time_.deltaTime;
    // With a step of 0.02, say, a frame of 0.05 takes two steps and carries 0.01 over. The
    // tolerance accepts a debt that rounding left just short of a step, so the rest may end
    // slightly below zero.
    while (fixedStepDebt_ >= FrameTime::kFixedDeltaTime - kTimeTolerance) {
        fixedStepDebt_ -= FrameTime::kFixedDeltaTime;
        lifecycle_->FixedUpdate();
        Run(Phase::FixedStep);
    }
}

void Application::SetFocused(bool isFocused) {
    if (isFocused_ == isFocused || isShutDown_) return;
    isFocused_ = isFocused;
    if (!isFocused) input_.CancelTouches();
    lifecycle_->TellFocus(isFocused);
    onFocus.Invoke(isFocused);
    Run(Phase::Flush);
}

void Application::SetPaused(bool isPaused) {
    if (isPaused_ == isPaused || isShutDown_) return;
    isPaused_ = isPaused;
    if (isPaused) input_.CancelTouches();
    lifecycle_->TellPause(isPaused);
    onPause.Invoke(isPaused);
    // No frame runs while paused, so whatever waits for `Flush` must go now.
    Run(Phase::Flush);
}

void Application::Shutdown() {
    if (isShutDown_) return;
    // Set first, so that a quit callback that calls `Shutdown` again returns at once and no
    // further frame runs.
    isQuitting_ = isShutDown_ = true;
    lifecycle_->TellQuit();
    onQuit.Invoke();
    scenes_->DestroyEverything();
    Run(Phase::Flush);
}

}  // namespace engine
