#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace ui {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public engine::Component {
public:
    /// Whether the toggle that is on can be switched off, leaving none.
    bool allowSwitchOff = false;

    Toggle* ActiveToggle() const;

private:
    friend class Toggle;
    std::vector<engine::Ref<Toggle>> toggles_;
};

/// A control that each tap switches on or off.
class Toggle : public Selectable, public ClickHandler {
public:
    /// Active only while the toggle is on, and only while it is off; both are optional.
    engine::Ref<engine::Object> checkmark, offMark;
    engine::Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotify(bool on) { Set(on, false); }
    void JoinGroup(ToggleGroup& group);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Awake() override { ShowState(); }

private:
    void Set(bool on, bool notify);
    void Change(bool on, bool notify);
    void SwitchOthersOff(bool notify);
    void ShowState();

    bool isOn_ = false;
    engine::Ref<ToggleGroup> group_;
};

}  // namespace ui
