#pragma once

#include "engine/scene/Component.h"

/// Lets one call through, then refuses calls for a while. The cooldown runs out even if its owner is hidden meanwhile.
class DebounceWrapper : public engine::Tracked {
public:
    DebounceWrapper(engine::Component& owner, float debounceCooldown)
        : debounceCooldown(debounceCooldown), owner_(owner) {}

    float debounceCooldown;
    bool isCooldownActive = false;

    bool ExecuteDebounced() {
        if (isCooldownActive) return false;
        isCooldownActive = bool(owner_);
        engine::Delay(this, debounceCooldown, [this] { isCooldownActive = false; });
        return true;
    }

private:
    engine::Ref<engine::Component> owner_;
};
