/*
 * Translates SDL events into the engine's touches, keys, text and application state. The mouse and
 * real fingers share one path: a press takes the first free slot of `fingers_`, and the slot's
 * index is the finger id that the engine sees until the lift. The wheel's pinch reports fingers 0
 * and 1 without taking slots, so a press stops it first, and a turn of the wheel counts only while
 * no slot is taken.
 */
#include "platform/desktop/window/WindowEvents.h"

#include <algorithm>

#include "engine/ports/Device.h"

namespace platform {

using engine::Input;
using engine::Key;
using engine::Vec2;

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return app_.Quit();
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
        // The position is kept even with no button down, because the wheel pinches about it;
        // `Move` itself does nothing unless the mouse holds a slot.
        case SDL_MOUSEMOTION: mouse_ = MousePoint(event.motion.x, event.motion.y); return Move(kMouse, mouse_);
        case SDL_MOUSEWHEEL:
            if (!HasFingerDown()) pinch_.Turn(event.wheel.preciseY, mouse_);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_KEYDOWN: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input().ReportText(event.text.text);
    }
}

void WindowEvents::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: ForgetFingers(); return app_.SetFocused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return app_.SetFocused(true);
        case SDL_WINDOWEVENT_MINIMIZED: ForgetFingers(); return app_.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return app_.SetPaused(false);
    }
}

void WindowEvents::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    mouse_ = MousePoint(event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) return Press(kMouse, mouse_);
    // The touch is brought to the place of release before it ends there.
    Move(kMouse, mouse_);
    Lift(kMouse);
}

void WindowEvents::HandleFinger(const SDL_TouchFingerEvent& event) {
    const Contact contact{event.touchId, event.fingerId};
    // SDL gives a finger's place as fractions from the top left, while y runs upwards here: 0.25
    // on a screen 800 high becomes 600.
    const Vec2 position = Vec2(event.x, 1 - event.y) * engine::Screen().Size();
    if (event.type == SDL_FINGERDOWN) return Press(contact, position);
    Move(contact, position);
    if (event.type == SDL_FINGERUP) Lift(contact);
}

void WindowEvents::HandleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Stands before the test for repeats so that a held backspace goes on deleting; the keys below
    // count once for each press.
    if (key == SDLK_BACKSPACE) Input().ReportKey(Key::Backspace);
    if (event.repeat) return;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input().ReportKey(Key::Back);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input().ReportKey(Key::Enter);
    if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL) && Input().keyboardWanted)
        Input().ReportText(engine::ThisDevice().Clipboard());
}

void WindowEvents::Press(Contact contact, Vec2 position) {
    pinch_.Stop();
    Lift(contact);  // in case its last release never arrived
    // Looking for an empty contact finds the first free slot. When all ten are taken the press is
    // dropped, and its later moves and release find no slot either.
    const std::optional<int> finger = FingerOf(std::nullopt);
    if (!finger) return;
    fingers_[*finger] = contact;
    Input().ReportTouchDown(*finger, position);
}

void WindowEvents::Move(Contact contact, Vec2 position) {
    // A mouse can leave the window with its button down; a finger cannot leave the screen.
    if (const auto finger = FingerOf(contact))
        Input().ReportTouchMove(*finger, glm::clamp(position, {0, 0}, engine::Screen().Size()));
}

void WindowEvents::Lift(Contact contact) {
    const std::optional<int> finger = FingerOf(contact);
    if (!finger) return;
    fingers_[*finger].reset();
    Input().ReportTouchUp(*finger);
}

void WindowEvents::ForgetFingers() {
    pinch_.Stop();
    // With its slot emptied, a contact that is still held is ignored until it presses again.
    fingers_.fill(std::nullopt);
    Input().CancelTouches();
}

bool WindowEvents::HasFingerDown() const {
    return std::ranges::any_of(fingers_, [](const auto& contact) { return contact.has_value(); });
}

std::optional<int> WindowEvents::FingerOf(const std::optional<Contact>& contact) const {
    const auto found = std::ranges::find(fingers_, contact);
    return found == fingers_.end() ? std::nullopt : std::optional(int(found - fingers_.begin()));
}

Vec2 WindowEvents::MousePoint(int x, int y) const {
    // Scales first, then flips y: with a scale of 2 and a screen 1600 high, a mouse y of 100
    // becomes 1400.
    return {float(x) * mouseScale, engine::Screen().Size().y - float(y) * mouseScale};
}

}  // namespace platform
