#pragma once

#include <vector>

#include "engine/core/Resettable.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/hub/Singleton.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {

/// The replay tool's own keyboard, whose key taps a recording keeps as taps. It types into the field that was
/// selected when it opened, and shows that field's text in its display.
class VirtualKeyBoard : public ::VeloFramework::VeloFirebase::Utils::Singleton<VirtualKeyBoard> {
public:
    /// Never raised.
    static inline engine::Resettable<engine::Event<const std::string&>> OnHideKeyboard;

    bool isShowing = false;
    engine::Ref<ui::InputField> InputFieldSelected, InputFieldDisplay;
    engine::Ref<engine::Object> BackgroundPanel;
    /// True while the letter keys show capitals.
    bool Minus = false;
    std::vector<engine::Ref<engine::Object>> NumericLines, AlphabeticLines, SymbolsLines;
    float ScaleAnim = 1;

    static VirtualKeyBoard* Find() { return RegisteredOrFound(instance).Get(); }

    void ShowKeyBoard();
    void HideKeyBoard();
    void AddCharToInput(char valueChar);
    void RemoveChar();
    void ToogleMayusMinusAllKeys();
    void EnableNumeric() { ShowPage(NumericLines); }
    void EnableSymbols() { ShowPage(SymbolsLines); }
    void EnableAlphabetic() { ShowPage(AlphabeticLines); }
    /// Gives the field what the display shows.
    void SetInputFieldSelected();

private:
    void Awake() override;
    void LateUpdate() override;
    void ShowPage(const std::vector<engine::Ref<engine::Object>>& page);
    void Type(std::string text);
};

/// One key. The first flag that is set says what it does; a key with none does nothing.
class KeyboardButtonKey : public engine::Component {
public:
    char Char = '\0';
    bool IsChar = false, EnterKey = false, MayusKey = false, BackspaceKey = false, NumbersKey = false,
         AlphabethKey = false, SpaceKey = false, HideKey = false, SymbolsKey = false;
    engine::Ref<VirtualKeyBoard> virtualKeyBoard;
    engine::Ref<ui::Button> ButtonInteract;
    engine::Ref<ui::Text> ButtonText;

    void UpdateChar(char value);

private:
    void Start() override;
    void Bind(std::function<void(VirtualKeyBoard&)> action);
};

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
