/*
 * Plays fingers that are not on the screen: TapAt writes a finger's state into touches and sends
 * the matching press or release to the UI pointers, and Drag does this for a gesture over several
 * frames. PanZoom reads the shared touches and touchCount. A press needs its release through
 * TapAt, or touchCount stays too high.
 */
#include "qa/replay/VirtualTouch.h"

#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {

int VirtualTouch::PointerId(int index) { return ui::PointerRouter::kFirstVirtualPointer + index; }

ui::InputField* VirtualTouch::SelectedInputField() {
    engine::Object* selected = ui::Pointers().Selected();
    return selected ? selected->Get<ui::InputField>() : nullptr;
}

void VirtualTouch::TapAt(int index, float x, float y, bool isPressed) {
    const engine::Vec2 position{x, y};
    engine::Touch& touch = touches->at(size_t(index));
    // The whole entry is replaced, so the delta of the last gesture does not carry over.
    touch = {.fingerId = index,
             .phase = isPressed ? engine::TouchPhase::Began : engine::TouchPhase::Ended,
             .position = position};
    if (isPressed)
        ui::Pointers().Press(PointerId(index), position);
    else
        ui::Pointers().Release(PointerId(index), position);
    *selectedField = SelectedInputField();
    *touchCount = std::max(0, *touchCount + (isPressed ? 1 : -1));
}

void VirtualTouch::HoldClickOverSeconds(engine::Owner owner, std::function<void()> continuation, int index,
                                        engine::Vec2 start, engine::Vec2 end, float seconds) {
    engine::StartTask(std::move(owner), Drag(std::move(continuation), index, start, end, seconds));
}

engine::Routine VirtualTouch::Drag(std::function<void()> continuation, int index, engine::Vec2 start, engine::Vec2 end,
                                   float seconds) {
    engine::Vec2 previous{0, 0}, current = start;
    TapAt(index, start.x, start.y, true);
    // With seconds at 0 the loop is skipped: press and release both happen at start, and nothing
    // is divided by 0.
    for (float elapsed = 0; elapsed < seconds;) {
        const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        // Moves by a share of the distance left, not of the whole: from 0 to 100 in 1 second at
        // 0.25 a frame gives 0, 25, 62.5 and 90.6, where the finger is lifted.
        current += (end - current) * t;
        elapsed += engine::Time().deltaTime;
        engine::Touch& touch = touches->at(size_t(index));
        touch.phase = engine::TouchPhase::Moved;
        touch.position = current;
        touch.deltaPosition = current - previous;
        previous = current;
        ui::Pointers().Move(PointerId(index), current);
        AWAIT(engine::NextFrame());
    }
    TapAt(index, current.x, current.y, false);
    // Has to follow TapAt, which replaces the whole entry.
    touches->at(size_t(index)).radius = 1;
    if (continuation) continuation();
}

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
