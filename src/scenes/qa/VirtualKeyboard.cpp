/*
 * Builds the on-screen keyboard under a canvas: a panel with a display field, the rows of three
 * pages of keys, and a row of commands below them. A key is a button with a KeyboardButtonKey on
 * the same object, whose character or flag says what it does. The rows go to VirtualKeyBoard page
 * by page, and the letters page is enabled last, once the page lists are filled.
 */
#include "qa/replay/VirtualKeyBoard.h"
#include "scenes/qa/ReplayTool.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;
using Velomark::VeloFramework::ReplayInputsSystem::KeyboardButtonKey;
using Velomark::VeloFramework::ReplayInputsSystem::VirtualKeyBoard;

// Ten keys of 96 with nine gaps of 8 take 1032, which fits the 1060 of a row; an eleventh would
// not.
constexpr Vec2 kKey{96, 108};
constexpr float kGap = 8;

// Links the key to its own button and label but sets neither character nor flag; the caller does
// that on the returned reference.
KeyboardButtonKey& Key(Node row, const std::string& label, float width = kKey.x) {
    auto& button = Button(row, "key" + label, label, Size(width, kKey.y), Tone::Cream);
    auto& key = button.GetObject().Add<KeyboardButtonKey>();
    key.ButtonInteract = button;
    key.ButtonText = LabelOf(button);
    return key;
}

engine::Object& KeyRow(Node keyboard, std::string name) {
    return Row(keyboard, std::move(name), Size(1060, kKey.y), kGap).GetObject();
}

/// A row of keys that each type their character.
engine::Object& CharRow(Node keyboard, std::string name, std::string_view characters) {
    auto& row = KeyRow(keyboard, std::move(name));
    for (const char c : characters) {
        auto& key = Key(row, std::string(1, c));
        key.IsChar = true;
        key.Char = c;
    }
    return row;
}

void AddPages(VirtualKeyBoard& keyboard, Node column) {
    keyboard.AlphabeticLines = {CharRow(column, "letters1", "qwertyuiop"), CharRow(column, "letters2", "asdfghjkl")};
    auto& third = CharRow(column, "letters3", "zxcvbnm");
    auto& shift = Key(third, "Aa", 150);
    shift.MayusKey = true;
    // Keys line up in the order they are added, so shift would stand after "m"; index 0 moves it
    // to the left end.
    shift.GetObject().SetSiblingIndex(0);
    // Has to follow the assignment of AlphabeticLines above, which replaces the whole list.
    keyboard.AlphabeticLines.emplace_back(third);
    keyboard.NumericLines = {CharRow(column, "numbers1", "1234567890"), CharRow(column, "numbers2", "-/:;()$&@\""),
                             CharRow(column, "numbers3", ".,?!'")};
    keyboard.SymbolsLines = {CharRow(column, "symbols1", "[]{}#%^*+="), CharRow(column, "symbols2", "_\\|~<>"),
                             CharRow(column, "symbols3", ".,?!'")};
}

// These keys belong to no page list. Their widths add up to 990, and five gaps of 8 make 1030 of
// the row's 1060.
void AddBottomRow(Node column) {
    auto& row = KeyRow(column, "commands");
    Key(row, "ABC", 130).AlphabethKey = true;
    Key(row, "123", 130).NumbersKey = true;
    Key(row, "#+=", 130).SymbolsKey = true;
    Key(row, " ", 300).SpaceKey = true;
    Key(row, "<-", 130).BackspaceKey = true;
    Key(row, "Done", 170).EnterKey = true;
}

}  // namespace

void AddVirtualKeyboard(Node canvas) {
    auto& root = Box(canvas, "virtualKeyboard", Top({0, -330}, {1080, 640}));
    auto& keyboard = root.Add<VirtualKeyBoard>();
    keyboard.BackgroundPanel = Panel(root, "keyboardPanel", Fill(), kPaper).GetObject();
    auto& column = Column(keyboard.BackgroundPanel, "keys", Fill(ui::Insets::All(12)), kGap).GetObject();
    keyboard.InputFieldDisplay = InputField(column, "keyboardDisplay", "", Size(1040, 110));
    // Makes the field a display: the text is meant to come from the keys, not from typing into the
    // field itself.
    keyboard.InputFieldDisplay->interactable = false;
    AddPages(keyboard, column);
    AddBottomRow(column);
    keyboard.EnableAlphabetic();
}

}  // namespace scenes
