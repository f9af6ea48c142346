#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <utility>

#include "engine/scene/Application.h"
#include "platform/desktop/window/WheelPinch.h"

namespace platform {

/// Tells the application what happens to its window, in a phone's terms: the mouse is a finger, the wheel pinches,
/// Escape is the back key, and minimising pauses.
class WindowEvents {
public:
    explicit WindowEvents(engine::Application& app) : app_(app), pinch_(engine::Input()) {}

    /// Screen pixels for each unit of the mouse's coordinates; above 1 on a dense display.
    float mouseScale = 1;

    void Handle(const SDL_Event& event);
    /// Once before each frame.
    void Advance() { pinch_.Advance(engine::Screen().Size().x); }

private:
    /// The device, and its own number for the finger.
    using Contact = std::pair<SDL_TouchID, SDL_FingerID>;
    static constexpr Contact kMouse{SDL_MOUSE_TOUCHID, 0};

    void HandleWindow(const SDL_WindowEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void Press(Contact contact, engine::Vec2 position);
    void Move(Contact contact, engine::Vec2 position);
    void Lift(Contact contact);
    void ForgetFingers();
    bool HasFingerDown() const;
    std::optional<int> FingerOf(const std::optional<Contact>& contact) const;
    engine::Vec2 MousePoint(int x, int y) const;

    engine::Application& app_;
    WheelPinch pinch_;
    std::array<std::optional<Contact>, 10> fingers_;  ///< by the engine's finger id
    engine::Vec2 mouse_;
};

}  // namespace platform
