/*
 * Adds a redeem-code row to the settings dialog: an input field and a button, run by a
 * PasswordController that accepts three codes. The row starts hidden, and a small component on the
 * dialog root asks the settings to check it each time the dialog is enabled.
 */
#include "qa/cheats/SecretCodes.h"
#include "qa/redeem/PasswordController.h"
#include "scenes/qa/QaTools.h"
#include "scenes/theme/Theme.h"
#include "shell/settings/SettingsManager.h"

namespace scenes {
namespace {

using namespace theme;
using VeloFramework::Cheats::SecretCodes;

/// Asks the settings, whenever they open, whether to offer the field.
class RedeemFieldCheck : public engine::Component {
public:
    engine::Ref<SettingsManager> settings;

private:
    // The ref is filled only after Add has returned, so an enable during Add finds it empty and
    // does nothing.
    void OnEnable() override {
        if (settings) settings->SettingCheck();
    }
};

}  // namespace

void AddRedeemField(SettingsManager& settings, Node dialogRoot, Node content) {
    auto& row = Row(content, "promoCodeObj", Size(760, 132), 20);
    auto& field = InputField(row, "promoCodeInput", Text("qa.redeemPlaceholder"), Size(500, 126));
    auto& accept = Button(row, "promoCodeButton", Text("qa.redeem"), Size(240, 126), Tone::Leaf);
    auto& controller = row.GetObject().Add<PasswordController>();
    controller._inputField = field;
    controller._acceptButton = accept;
    controller.cheats = {SecretCodes::GimmeAll(), SecretCodes::ViewMarkings(), SecretCodes::ViewDoubleMarkers()};

    settings.promoCodeObj = row.GetObject();
    settings.openCount = 1;
    // Sits on the dialog root and not on the row: the row is inactive, so a component there would
    // not be enabled and could never ask.
    dialogRoot->Add<RedeemFieldCheck>().settings = settings;
    row.GetObject().SetActive(false);
}

}  // namespace scenes
