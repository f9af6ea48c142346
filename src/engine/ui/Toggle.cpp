/*
 * Switches a control on or off and keeps its group to one toggle on. Set applies the group's
 * rules, and Change does the switching. SwitchOthersOff calls Change directly, so a group that
 * refuses to be emptied can still move from one toggle to another.
 */
#include "engine/ui/Toggle.h"

namespace ui {

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& toggle : toggles_)
        if (toggle && toggle->IsOn()) return toggle.Get();
    return nullptr;
}

void Toggle::JoinGroup(ToggleGroup& group) {
    // Leaving first also prevents a second entry when a toggle rejoins its own group.
    if (group_) std::erase_if(group_->toggles_, [this](const auto& toggle) { return !toggle || toggle.Get() == this; });
    group_ = &group;
    group.toggles_.emplace_back(this);
    // A toggle that joins while on wins, and the others go off without notifying.
    if (isOn_) SwitchOthersOff(false);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_ || (!on && group_ && !group_->allowSwitchOff)) return;
    // The others go off first, so that their listeners do not find two toggles on.
    if (on) SwitchOthersOff(notify);
    Change(on, notify);
}

void Toggle::Change(bool on, bool notify) {
    isOn_ = on;
    ShowState();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SwitchOthersOff(bool notify) {
    if (!group_) return;
    const auto toggles = group_->toggles_;  // listeners may change the group
    for (const auto& other : toggles)
        if (other && other.Get() != this && other->isOn_) other->Change(false, notify);
}

void Toggle::ShowState() {
    if (checkmark) checkmark->SetActive(isOn_);
    if (offMark) offMark->SetActive(!isOn_);
}

}  // namespace ui
