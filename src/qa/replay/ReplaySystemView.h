#pragma once

#include "engine/core/Resettable.h"
#include "engine/scene/Component.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {

/// Shows and hides the replay tool when the QA popup asks.
class ReplaySystemView : public engine::Component {
public:
    /// True shows the tool, false hides it.
    static inline engine::Resettable<engine::Event<bool>> OnShowReplaySystemUI;

    engine::Ref<engine::Object> replaySystemGO;

private:
    void Awake() override {
        OnShowReplaySystemUI->Add(this, [this](bool show) { replaySystemGO->SetActive(show); });
    }
};

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
