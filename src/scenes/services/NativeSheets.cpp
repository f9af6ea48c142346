/*
 * Builds the dialog, toast and picker that stand for the device's own, each on a new screen at the
 * system sorting order. The builders only lay things out: they attach no click handlers and hand
 * back references to the controls for the caller to wire. Those references, and the root, belong
 * to the caller's layer and must not be used after its objects are gone.
 */
#include "scenes/services/NativeSheets.h"

#include "scenes/theme/Theme.h"

namespace scenes {

using namespace theme;

NativeDialogParts BuildNativeDialog(engine::Object& layer, const std::string& title, const std::string& message,
                                    const std::vector<std::string>& labels) {
    const ScreenParts screen = Screen(layer, "nativeDialog", sorting::kSystem);
    const DialogParts dialog = Dialog(screen.canvas, "dialog", title, {.character = ""});
    dialog.title.SetWrap(false).SetAutoSize(kCaption.size, kTitle.size);  // one line, however long
    Paragraph(dialog.content, "message", message, 760);
    NativeDialogParts parts{layer, {}};
    // The position of a label decides its tone and object name: labels {"Yes", "No"} give a butter
    // dialogButton0 and a cream dialogButton1. An empty list gives a dialog without buttons.
    for (size_t i = 0; i < labels.size(); ++i) {
        const Tone tone = i == 0 ? Tone::Butter : Tone::Cream;
        parts.buttons.push_back(&Button(dialog.buttons, "dialogButton" + std::to_string(i), labels[i], {}, tone));
    }
    dialog.root.SetActive(true);
    return parts;
}

void BuildNativeToast(engine::Object& layer, const std::string& text) {
    const ScreenParts screen = Screen(layer, "nativeToast", sorting::kSystem);
    auto& toast = Pill(screen.safe, "toast", text, Bottom({0, 260}, {900, 110}), kInk);
    // The pill and its label are separate graphics, and either one could stop a touch, so both are
    // turned off as targets.
    toast.raycastTarget = false;
    LabelOf(toast).color = kCream;
    LabelOf(toast).raycastTarget = false;
}

NativePickerParts BuildNativePicker(engine::Object& layer, const std::string& title,
                                    const std::vector<std::string>& fieldNames) {
    const ScreenParts screen = Screen(layer, "nativePicker", sorting::kSystem);
    const DialogParts dialog = Dialog(screen.canvas, "picker", title, {.character = ""});
    // Three fields take 3 x 200 + 2 x 30 = 660 of the 760 width; a fourth would need 890.
    auto& dials = Row(dialog.content, "dials", Size(760, 420), 30);
    std::vector<PickerFieldParts> fields;
    for (const std::string& name : fieldNames) {
        auto& column = Column(dials, name, Size(200, 420), 8);
        Label(column, "name", name, Size(200, 56), kCaption);
        auto& up = IconButton(column, "up", "icons/up");
        // Starts blank: the caller writes the value, at first and after each press of an arrow.
        auto& value = Label(column, "value", "", Size(200, 80), kHeading);
        auto& down = IconButton(column, "down", "icons/down");
        fields.push_back({value, up, down});
    }
    auto& cancel = Button(dialog.buttons, "cancelButton", "Cancel", {}, Tone::Cream);
    auto& ok = Button(dialog.buttons, "okButton", "OK", {}, Tone::Butter);
    dialog.root.SetActive(true);
    // OK goes before Cancel here, although Cancel is built first. Both are buttons, so swapping
    // them would compile and exchange their meaning.
    return {layer, std::move(fields), ok, cancel};
}

}  // namespace scenes
