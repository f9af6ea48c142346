#pragma once

#include <array>

#include "engine/core/Resettable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Input.h"
#include "engine/ui/InputField.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {

/// Fingers that a macro puts on the screen: presses, drags and releases go to the UI as a real finger's would.
class VirtualTouch {
public:
    static constexpr int kFingers = 2;

    static inline engine::Resettable<std::array<engine::Touch, kFingers>> touches;
    static inline engine::Resettable<int> touchCount{0};
    /// The text field that the last virtual or recorded tap selected, which a "Field" line fills.
    static inline engine::Resettable<engine::Ref<ui::InputField>> selectedField;

    /// Presses or releases virtual finger `index` at a screen point.
    static void TapAt(int index, float x, float y, bool isPressed);
    /// Drags finger `index` from `start` towards `end`, easing out, over `seconds` of game time; then `continuation`.
    static void HoldClickOverSeconds(engine::Owner owner, std::function<void()> continuation, int index,
                                     engine::Vec2 start, engine::Vec2 end, float seconds);
    static engine::Touch GetTouch(int index) { return touches->at(size_t(index)); }

    /// The input field selected now, if any.
    static ui::InputField* SelectedInputField();

private:
    /// Each finger has a pointer of its own: on a shared one, the second finger of a pinch would end the first's
    /// gesture and then drag it to and fro between the two.
    static int PointerId(int index);
    static engine::Routine Drag(std::function<void()> continuation, int index, engine::Vec2 start, engine::Vec2 end,
                                float seconds);
};

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
