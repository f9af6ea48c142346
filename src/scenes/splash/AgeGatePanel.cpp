/*
 * Builds the age gate as a template: BuildAgeGate puts an AgeGateNumpad on the root, lays a dialog
 * under it with a hint, a readout and a keypad, and stores the readout and the keys in the gate's
 * fields. No click handler is attached here, so those fields are the keys' link to the gate.
 */
#include "framework/consent/AgeGateNumpad.h"
#include "scenes/splash/SplashScene.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

constexpr Vec2 kKeySize{220, 142};

ui::Button& AddDigit(AgeGateNumpad& gate, Node keypad, int digit) {
    auto& key = BlankButton(keypad, fmt::format("digit{}", digit), Size(kKeySize.x, kKeySize.y));
    Label(key, "digit", std::to_string(digit), Fill({0, 0, 0, 14}), kHeading.Sized(64));
    // The calls' order fixes the index: 1 to 9 land at 0 to 8, and 0, added last, at 9.
    gate.numPadButtons.push_back(key);
    return key;
}

/// 1 to 9 in three rows, and below them erase, 0 and OK.
void AddKeypad(AgeGateNumpad& gate, Node parent) {
    auto& keypad = Grid(parent, "keypad", 3, kKeySize, {}, 20);
    for (int digit = 1; digit <= 9; ++digit) AddDigit(gate, keypad, digit);
    gate.backButton = IconButton(keypad, "backButton", "icons/back", Size(kKeySize.x, kKeySize.y));
    AddDigit(gate, keypad, 0);
    gate.okButton = Button(keypad, "okButton", Text("consent.ok"), Size(kKeySize.x, kKeySize.y), Tone::Leaf);
}

void BuildAgeGate(engine::Object& root) {
    auto& gate = root.Add<AgeGateNumpad>();
    const DialogParts dialog = Dialog(root, "ageGate", Text("consent.ageTitle"),
                                      {.character = kPemble, .sortingOrder = sorting::kSplash + 10});
    Paragraph(dialog.content, "hint", Text("consent.ageHint"));
    auto& display = Pill(dialog.content, "age", "", Size(360, 150), kPaper);
    gate.ageText = LabelOf(display);
    gate.ageText->SetFontSize(88);
    AddKeypad(gate, dialog.content);
    // OK sits in the keypad, so the dialog's own button row is switched off.
    dialog.buttons.SetActive(false);
    dialog.root.SetActive(true);
}

}  // namespace

engine::Template AgeGateTemplate() { return {"NumericAgeGate", BuildAgeGate}; }

}  // namespace scenes
