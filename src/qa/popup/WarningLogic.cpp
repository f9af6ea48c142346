/*
 * Fills, shows and closes a panel with up to two buttons. SetCallBacks empties both buttons before
 * adding the actions, so it has to come before ShowWarning, which adds the closing behind them.
 * CloseWarning empties them again, so that a later notice does not run old actions.
 */
#include "qa/popup/WarningLogic.h"

namespace VeloFramework::Cheats {

void WarningLogic::Label(ui::Button& button, const std::string& text) {
    button.GetObject().SetActive(!text.empty());
    if (auto* label = button.GetObject().GetInChildren<ui::Text>(true)) label->SetText(text);
}

void WarningLogic::SetTexts(const std::string& text, const std::string& option1, const std::string& option2) {
    message->SetText(text);
    Label(*yes, option1);
    Label(*no, option2);
}

void WarningLogic::SetCallBacks(engine::Action yesAction, engine::Action noAction) {
    yes->onClick.RemoveAll();
    no->onClick.RemoveAll();
    yes->onClick.Add(std::move(yesAction));
    if (noAction) no->onClick.Add(std::move(noAction));
}

void WarningLogic::ShowWarning() {
    yes->onClick.Add(this, [this] { CloseWarning(); });
    no->onClick.Add(this, [this] { CloseWarning(); });
    GetObject().SetActive(true);
}

void WarningLogic::CloseWarning() {
    GetObject().SetActive(false);
    yes->onClick.RemoveAll();
    no->onClick.RemoveAll();
}

}  // namespace VeloFramework::Cheats
