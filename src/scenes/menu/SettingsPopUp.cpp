/*
 * Builds the settings dialog and the list of sound effects. AddSettingsPopUp makes the dialog,
 * puts a SettingsManager on the holder around it and fills the content from top to bottom:
 * switches, language, links, redeem field. The helpers store the controls in the manager's fields,
 * while the support and privacy links get their click handlers right here.
 */
#include "scenes/menu/SettingsPopUp.h"

#include "framework/consent/ShowCCPAOrUMP.h"
#include "scenes/framework/FrameworkPopups.h"
#include "scenes/qa/QaTools.h"
#include "scenes/theme/Theme.h"
#include "shell/audio/AudioManager.h"
#include "shell/pointer/DebounceWrapper.h"
#include "shell/settings/EmailHelp.h"
#include "shell/settings/SettingsManager.h"

namespace scenes {
namespace {

using namespace theme;

constexpr Vec2 kRowSize{760, 132}, kLinkSize{380, 110};
/// A link that leaves the game opens once, however quickly a finger taps it again.
constexpr float kLinkCooldown = 1;

/// The settings show and hide only a switch's "on" look; this gives it the other one meanwhile.
class OffWhileNotOn : public engine::Component {
public:
    // Only the two halves are kept; the switch's root, on which this component sits, is not
    // needed.
    explicit OffWhileNotOn(const SwitchParts& look) : on_(look.on), off_(look.off) {}

private:
    // ActiveSelf looks at the mark's own flag, so a hidden dialog does not make a switch count as
    // off. As LateUpdate follows the frame's updates, a mark switched there has its counterpart
    // put right in the same frame.
    void LateUpdate() override { off_->SetActive(!on_->ActiveSelf()); }

    engine::Ref<engine::Object> on_, off_;
};

/// The whole row is the button.
ui::Button& AddSwitchRow(Node parent, std::string name, std::string_view icon, const Words& words) {
    auto& row = Card(parent, std::move(name), Size(kRowSize.x, kRowSize.y));
    Picture(row, "icon", icon, Left({76, 3}, {96, 96}));
    // The label ends 220 before the right edge, leaving that end of the row to the switch.
    Label(row, "label", words, Fill({148, 10, 220, 16}), kBody.Sized(48).Aligned(TextAlign::Left));
    auto& button = MakeButton(row);
    button.pressedScale = 0.98f;
    return button;
}

// Returns the "on" half alone, under the name that the caller gives it, as that is the part the
// settings show and hide.
engine::Object& AddOnMark(Node row, std::string name) {
    const SwitchParts look = Switch(row, "switch", Right({-112, 4}));
    look.on.name = std::move(name);
    // The component goes on the root because it must keep running whichever half is off; on one of
    // the halves it would stop with that half.
    look.root.Add<OffWhileNotOn>(look);
    return look.on;
}

void AddSwitches(SettingsManager& settings, Node parent) {
    settings.toggleSoundButton = AddSwitchRow(parent, "toggleSoundButton", "icons/sound", Text("settings.sound"));
    settings.toggleMusicButton = AddSwitchRow(parent, "toggleMusicButton", "icons/music", Text("settings.music"));
    settings.toggleVibrateButton =
        AddSwitchRow(parent, "toggleVibrateButton", "icons/vibration", Text("settings.vibration"));
    // The marks are hung on the rows stored just above, so the buttons have to be made first.
    settings.soundToggle = AddOnMark(settings.toggleSoundButton, "soundToggle");
    settings.musicToggle = AddOnMark(settings.toggleMusicButton, "musicToggle");
    settings.vibrateToggle = AddOnMark(settings.toggleVibrateButton, "vibrateToggle");
}

/// A card like the switches', with the list where their switch would be.
void AddLanguageRow(SettingsManager& settings, Node parent) {
    auto& row = Card(parent, "language", Size(kRowSize.x, kRowSize.y));
    Picture(row, "icon", "icons/language", Left({76, 3}, {96, 96}));
    // The list reaches from 16 to 608 from the right edge, so 152 of the row's 760 stay on the
    // left, where the icon ends at 124.
    settings.languageDropdown = Dropdown(row, "languageDropdown", {}, Right({-312, 3}, {592, 108}));
}

/// At most one of its two links shows.
std::vector<engine::Ref<ui::Text>> AddPrivacyEntry(Node links) {
    auto& entry = links->Add<ShowCCPAOrUMP>();
    auto& doNotSell = Link(links, "_doNotSellMyDataButton", Text("settings.doNotSell"), Center({0, 0}, kLinkSize));
    auto& options = Link(links, "_privacyOptionsButton", Text("settings.privacyOptions"), Center({0, 0}, kLinkSize));
    // The handlers hold a plain reference to the entry. It sits on the row that is the parent of
    // both links, so it is there as long as they are.
    doNotSell.onClick.Add(entry, [&entry] { entry.OpenDoNotSellMyDataSettings(); });
    options.onClick.Add(entry, [&entry] { entry.OpenPrivacyOptionsSettings(); });
    entry._doNotSellMyDataButton = doNotSell.GetObject();
    entry._privacyOptionsButton = options.GetObject();
    return {LabelOf(doNotSell), LabelOf(options)};
}

void AddLinks(SettingsManager& settings, Node parent, engine::Object& popUp) {
    auto& support = Button(parent, "supportButton", "icons/mail", Text("settings.support"), Size(460, 130), Tone::Sky);
    auto& mail = support.GetObject().Add<EmailHelp>();
    // The wrapper is shared because the handler may be copied: all copies then count the same
    // cooldown, where a wrapper of their own would let each one fire. A tap within the cooldown is
    // simply dropped.
    support.onClick.Add(mail, [&mail, once = std::make_shared<DebounceWrapper>(mail, kLinkCooldown)] {
        if (once->ExecuteDebounced()) mail.SendEmail();
    });
    settings.supportButton = support;

    auto& links = Row(parent, "links", {}, 20);
    auto& policy = Link(links, "privacyPolicyButton", Text("settings.privacyPolicy"), Center({0, 0}, kLinkSize));
    // This link has a wrapper of its own, so opening the mail does not hold back the policy.
    policy.onClick.Add(settings, [&settings, once = std::make_shared<DebounceWrapper>(settings, kLinkCooldown)] {
        if (once->ExecuteDebounced()) settings.OpenPrivacyPolicyURL();
    });
    settings.privacyPolicyButton = policy;
    std::vector<engine::Ref<ui::Text>> labels = AddPrivacyEntry(links);
    labels.push_back(LabelOf(policy));
    labels.push_back(LabelOf(AddPrivacyCentreLink(parent, popUp)));
    // Four labels take part, among them the privacy link that is not showing, so the sizes agree
    // whichever of the two appears.
    ShareOneSize(parent, std::move(labels));
}

}  // namespace

void AddSounds(const HubParts& parts) {
    auto& audio = parts.root.AddChild("AudioManager").Add<AudioManager>();
    // Each name serves both as the effect's key and as the name of its clip, so renaming one means
    // renaming the asset and the places that ask for it.
    for (const char* name :
         {"select", "deselect", "pick", "release", "place", "complete", "found", "zoopin", "zoopout"})
        audio.soundSFX.push_back({._name = name, ._audioClip = engine::AudioClip(name)});
}

void AddSettingsPopUp(const HubParts& parts) {
    auto& holder = parts.root.AddChild("SettingsManager");
    const DialogParts dialog = Dialog(holder, "settingsPopUp", Text("settings.title"),
                                      {.hasCloseButton = true, .sortingOrder = sorting::kSettings});
    // The manager sits on the holder and not on the dialog's root, so it stays active while the
    // dialog is switched off and can show it again.
    auto& settings = holder.Add<SettingsManager>();
    settings.baseObject = dialog.root;
    settings.animator = dialog.animator;
    settings.closeButton = dialog.closeButton;

    AddSwitches(settings, dialog.content);
    AddLanguageRow(settings, dialog.content);
    // The dialog's root is passed along for the privacy centre link, which is given the pop-up as
    // well as its parent.
    AddLinks(settings, dialog.content, dialog.root);
    AddRedeemField(settings, dialog.root, dialog.content);
    // Everything here lies in the content, so the dialog's empty button area is switched off.
    dialog.buttons.SetActive(false);
}

}  // namespace scenes
