#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// What the device itself draws over the game: its dialogs, its toasts and its date and time pickers.
namespace scenes {

struct NativeDialogParts {
    engine::Object& root;
    /// In the order of the labels.
    std::vector<ui::Button*> buttons;
};

struct PickerFieldParts {
    ui::Text& value;
    ui::Button& up;
    ui::Button& down;
};

struct NativePickerParts {
    engine::Object& root;
    std::vector<PickerFieldParts> fields;
    ui::Button& okButton;
    ui::Button& cancelButton;
};

/// A titled message with its buttons in a row, the confirming one first.
NativeDialogParts BuildNativeDialog(engine::Object& layer, const std::string& title, const std::string& message,
                                    const std::vector<std::string>& labels);
/// A dark pill low on the screen, which no touch stops at.
void BuildNativeToast(engine::Object& layer, const std::string& text);
/// A value between two arrows for each field, above Cancel and OK.
NativePickerParts BuildNativePicker(engine::Object& layer, const std::string& title,
                                    const std::vector<std::string>& fieldNames);

}  // namespace scenes
