/*
 * Types into an input field through on-screen keys. ShowKeyBoard takes the selected field and
 * mirrors it in InputFieldDisplay; character and backspace keys change the display through Type,
 * which passes the text on to the field. Each KeyboardButtonKey binds one action to its button in
 * Start and reaches the keyboard through virtualKeyBoard. HideKeyBoard hands over the display's
 * text a last time and returns to the letter page for the next opening.
 */
#include "qa/replay/VirtualKeyBoard.h"

#include <cctype>

#include "qa/replay/VirtualTouch.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {

void VirtualKeyBoard::Awake() {
    Singleton::Awake();
    // Hidden by a scale of 0 and not by deactivation, so the object stays active and LateUpdate
    // keeps running; isShowing tells the two states apart.
    GetObject().SetLocalScale(0);
    if (BackgroundPanel) BackgroundPanel->SetActive(false);
}

void VirtualKeyBoard::ShowKeyBoard() {
    ui::InputField* field = VirtualTouch::SelectedInputField();
    if (!field) return;
    InputFieldSelected = field;
    field->suppressKeyboard = true;
    InputFieldDisplay->contentType = field->contentType;
    if (InputFieldDisplay->placeholder && field->placeholder)
        InputFieldDisplay->placeholder->SetText(field->placeholder->GetText());
    InputFieldDisplay->SetTextWithoutNotify(field->GetText());
    isShowing = true;
    GetObject().SetLocalScale(ScaleAnim);
    if (BackgroundPanel) BackgroundPanel->SetActive(true);
}

void VirtualKeyBoard::HideKeyBoard() {
    if (InputFieldSelected) InputFieldSelected->suppressKeyboard = false;
    SetInputFieldSelected();
    EnableAlphabetic();
    isShowing = false;
    GetObject().SetLocalScale(0);
    if (BackgroundPanel) BackgroundPanel->SetActive(false);
}

void VirtualKeyBoard::SetInputFieldSelected() {
    if (InputFieldSelected) InputFieldSelected->SetText(InputFieldDisplay->GetText());
}

// The field may also be typed into by other means; the display follows it.
void VirtualKeyBoard::LateUpdate() {
    if (isShowing && InputFieldSelected && InputFieldSelected->GetText() != InputFieldDisplay->GetText())
        InputFieldDisplay->SetTextWithoutNotify(InputFieldSelected->GetText());
}

void VirtualKeyBoard::Type(std::string text) {
    // Display and field must change together: were the field left behind, LateUpdate would put its
    // old text back into the display and the key would be lost.
    InputFieldDisplay->SetTextWithoutNotify(text);
    SetInputFieldSelected();
}

void VirtualKeyBoard::AddCharToInput(char valueChar) { Type(InputFieldDisplay->GetText() + valueChar); }

void VirtualKeyBoard::RemoveChar() {
    std::string text = InputFieldDisplay->GetText();
    if (text.empty()) return;
    text.pop_back();
    Type(std::move(text));
}

void VirtualKeyBoard::ToogleMayusMinusAllKeys() {
    for (KeyboardButtonKey* key : GetObject().GetAllInChildren<KeyboardButtonKey>(true)) {
        if (!key->IsChar) continue;
        // tolower and toupper are undefined for negative values other than EOF, and a plain char
        // can be negative.
        const auto letter = static_cast<unsigned char>(key->Char);
        // Minus still holds the old state here: when it is false, 'a' becomes 'A' and Minus then
        // turns true. Digits and signs come back unchanged.
        key->UpdateChar(char(Minus ? std::tolower(letter) : std::toupper(letter)));
    }
    Minus = !Minus;
}

void VirtualKeyBoard::ShowPage(const std::vector<engine::Ref<engine::Object>>& page) {
    // Pages are told apart by address, so the argument must be one of these three members; a copy
    // with equal contents would hide every line.
    for (const auto* lines : {&NumericLines, &AlphabeticLines, &SymbolsLines})
        for (const auto& line : *lines) line->SetActive(lines == &page);
}

void KeyboardButtonKey::UpdateChar(char value) {
    Char = value;
    if (ButtonText) ButtonText->SetText(std::string(1, Char));
}

void KeyboardButtonKey::Bind(std::function<void(VirtualKeyBoard&)> action) {
    ButtonInteract->onClick.Add(this, [this, action] {
        if (virtualKeyBoard) action(*virtualKeyBoard);
    });
}

void KeyboardButtonKey::Start() {
    if (!ButtonInteract) ButtonInteract = GetObject().GetInChildren<ui::Button>();
    if (!ButtonText) ButtonText = GetObject().GetInChildren<ui::Text>();
    if (!virtualKeyBoard) virtualKeyBoard = VirtualKeyBoard::Find();
    if (IsChar) {
        UpdateChar(Char);
        // Char is read at the click and not now, so the key types a capital once
        // ToogleMayusMinusAllKeys has changed it.
        return Bind([this](VirtualKeyBoard& keyboard) { keyboard.AddCharToInput(Char); });
    }
    if (BackspaceKey) return Bind([](VirtualKeyBoard& keyboard) { keyboard.RemoveChar(); });
    if (EnterKey) return Bind([](VirtualKeyBoard& keyboard) { keyboard.HideKeyBoard(); });
    if (MayusKey) return Bind([](VirtualKeyBoard& keyboard) { keyboard.ToogleMayusMinusAllKeys(); });
    if (SpaceKey) {
        Char = ' ';
        return Bind([](VirtualKeyBoard& keyboard) { keyboard.AddCharToInput(' '); });
    }
    if (NumbersKey) return Bind([](VirtualKeyBoard& keyboard) { keyboard.EnableNumeric(); });
    if (AlphabethKey) return Bind([](VirtualKeyBoard& keyboard) { keyboard.EnableAlphabetic(); });
    if (SymbolsKey) return Bind([](VirtualKeyBoard& keyboard) { keyboard.EnableSymbols(); });
    if (HideKey) return Bind([](VirtualKeyBoard& keyboard) { keyboard.HideKeyBoard(); });
    Char = '\0';
}

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
