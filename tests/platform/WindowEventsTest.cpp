/*
 * Feeds hand-made SDL events to the translator of window events and checks the touches, key
 * presses and application state that result. Events handled between two calls of `Frame` show in
 * the next one, which advances the translator before it runs the application's frame.
 */
#include "platform/desktop/window/WindowEvents.h"

#include "engine/EngineTest.h"

namespace platform {
namespace {

using namespace engine;

class WindowEventsTest : public EngineTest {
protected:
    std::span<const Touch> Frame() {
        events.Advance();
        RunFrames();
        return Input().Touches();
    }

    void Mouse(Uint32 type, int x, int y) {
        events.Handle({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
    void Finger(Uint32 type, SDL_FingerID id) {
        events.Handle({.tfinger = {.type = type, .touchId = 3, .fingerId = id, .x = 0.5f, .y = 0.25f}});
    }
    void Wheel(float notches) { events.Handle({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches}}); }
    void Window(Uint8 what) { events.Handle({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    WindowEvents events{app};
};

TEST_F(WindowEventsTest, TheMouseAndRealFingersAreTouchesFromTheBottomLeft) {
    events.mouseScale = 2;
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 60);
    // The finger's id does not fit in 32 bits, so narrowing it on the way would change it.
    Finger(SDL_FINGERDOWN, 5'000'000'000);
    auto touches = Frame();
    ASSERT_EQ(touches.size(), 2u);
    // The mouse is scaled by 2 and y is flipped in a height of 1920: 1920 - 120 = 1800. The
    // finger's fractions give 0.5 x 1080 and 1920 - 480.
    EXPECT_EQ(touches[0].position, Vec2(200, 1800));
    EXPECT_EQ(touches[1].position, Vec2(540, 1440));

    Finger(SDL_FINGERUP, 5'000'000'000);
    touches = Frame();
    EXPECT_EQ(touches[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(touches[1].phase, TouchPhase::Ended);
}

TEST_F(WindowEventsTest, TheWheelPinchesAsFarAsItTurnsAndNeverTaps) {
    for (const float notches : {1.0f, -2.0f, 20.0f}) {
        Wheel(notches);
        // Adds up how far the two touches move apart. Two notches backwards should give about
        // -170, which divided by -2 is 85 again.
        float spread = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const auto touches = Frame();
            if (touches.empty()) continue;
            ASSERT_EQ(touches.size(), 2u);
            // A touch that ended could count as a tap, so the pinch must disappear without that
            // phase.
            ASSERT_NE(touches[0].phase, TouchPhase::Ended);
            spread += touches[1].deltaPosition.x - touches[0].deltaPosition.x;
        }
        EXPECT_NEAR(spread / notches, 85, 3) << notches;
        EXPECT_EQ(Input().TouchCount(), 0);
    }
}

TEST_F(WindowEventsTest, FocusMinimisingEscapeAndClosingReachTheApplication) {
    Mouse(SDL_MOUSEBUTTONDOWN, 9, 9);
    // Lets the press become a touch before focus is lost, so that there is one to cancel.
    Frame();
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(app.IsPaused() && !app.IsFocused());
    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(!app.IsPaused() && app.IsFocused());

    for (const Uint8 repeat : {0, 1})
        events.Handle({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_EQ(Frame()[0].phase, TouchPhase::Canceled);
    // The second key event is a repeat of the held key and must not count.
    EXPECT_EQ(Input().PressCount(Key::Back), 1);

    events.Handle({.type = SDL_QUIT});
    EXPECT_TRUE(app.IsQuitting());
}

}  // namespace
}  // namespace platform
