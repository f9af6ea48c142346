#pragma once

#include "engine/ui/Button.h"
#include "qa/popup/CheatsController.h"
#include "qa/replay/ReplaySystemView.h"

namespace Velomark::VeloFramework::ReplayInputsSystem::UI {

/// The QA popup's section that shows and hides the replay tool.
class ReplayToolCheatView : public ::VeloFramework::Cheats::CheatsUISection {
public:
    engine::Ref<ui::Button> showButton, hideButton;

private:
    void Start() override {
        showButton->onClick.Add(this, [] { ReplaySystemView::OnShowReplaySystemUI->Invoke(true); });
        hideButton->onClick.Add(this, [] { ReplaySystemView::OnShowReplaySystemUI->Invoke(false); });
    }
};

}  // namespace Velomark::VeloFramework::ReplayInputsSystem::UI
