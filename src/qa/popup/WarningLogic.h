#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace VeloFramework::Cheats {

/// A small question or notice over a QA section, with one or two answers. Callers set the texts, then the
/// answers' actions when they matter, then show it; either answer closes it.
class WarningLogic : public engine::Component {
public:
    engine::Ref<ui::Text> message;
    /// Each has its label below it.
    engine::Ref<ui::Button> yes, no;

    /// An empty option hides its button.
    void SetTexts(const std::string& text, const std::string& option1, const std::string& option2);
    void SetCallBacks(engine::Action yesAction, engine::Action noAction = {});
    void ShowWarning();
    void CloseWarning();

private:
    static void Label(ui::Button& button, const std::string& text);
};

}  // namespace VeloFramework::Cheats
