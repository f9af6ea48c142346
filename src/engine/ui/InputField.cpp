/*
 * Connects a text editor, which holds the characters and the caret's index, to the objects that
 * show them. While the field is focused, Update reads the keys, changes the editor through
 * ReadKeys, copies the result to the text and then places the caret. Selecting, submitting,
 * deselecting and disabling all meet in BeginEditing and EndEditing, which keep the focus flag.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectClip.h"

namespace ui {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 4;
/// In ems: the caret's height, and that of its middle above the baseline.
constexpr float kCaretHeight = 1.1f, kCaretMiddle = 0.35f;

Text& AddLine(engine::Object& textArea, std::string name) {
    Text& line = AddText(textArea, std::move(name)).SetAlignment(TextAlign::Left).SetWrap(false).SetRichText(false);
    line.Rectangle().Stretch();
    return line;
}

}  // namespace

InputField& MakeInputField(engine::Object& object, Insets padding) {
    // A background that is already there takes the touches; only a bare object needs a HitArea.
    if (!object.Get<Graphic>()) object.Add<HitArea>();
    engine::Object& textArea = AddRect(object, "textArea").Stretch(padding).GetObject();
    textArea.Add<RectClip>().padding = Insets::All(-kCaretWidth);

    auto& field = object.Add<InputField>();
    field.placeholder = AddLine(textArea, "placeholder");
    field.textComponent = AddLine(textArea, "text");
    // As a child of the text, the caret slides along when ShowCaret moves the text.
    field.caret = field.textComponent->GetObject().AddChild("caret").Add<Image>();
    field.caret->raycastTarget = false;
    field.caret->GetObject().SetActive(false);
    return field;
}

void InputField::SetText(std::string_view text) {
    if (text == GetText()) return;
    SetTextWithoutNotify(text);
    Raise(onValueChanged);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    // Goes straight to the editor, past the content type and the character limit that ReadKeys
    // passes to it.
    editor_.Assign(text);
    ShowText();
}

void InputField::SetMultiline(bool multiline) {
    isMultiline_ = multiline;
    for (Text* box : {textComponent.Get(), placeholder.Get()})
        if (box) box->SetWrap(multiline).SetAlignment(multiline ? TextAlign::TopLeft : TextAlign::Left);
}

void InputField::BeginEditing() {
    if (!IsInteractable()) return;
    Select();
    // Selecting may not succeed, or a listener may select something else at once, so the focus
    // follows the outcome.
    isFocused_ = IsSelected();
    caretMovedAt_ = engine::Time().unscaledTime;
}

void InputField::EndEditing() {
    // The flag falls before any listener runs. If one disables the field during onEndEdit, the
    // nested call returns here and the event is raised once.
    if (!std::exchange(isFocused_, false)) return;
    engine::Input().keyboardWanted = false;
    if (caret) caret->GetObject().SetActive(false);
    if (textComponent) textComponent->Rectangle().SetAnchoredPosition({0, 0});
    Raise(onEndEdit);
}

void InputField::OnPointerClick(const PointerEvent& event) {
    BeginEditing();
    if (isFocused_)
        editor_.SetCaret(textComponent->CaretNearest(textComponent->Rectangle().ScreenToLocal(event.position)));
}

void InputField::OnDeselect() {
    EndEditing();
    Raise(onDeselect);
}

void InputField::OnDisable() {
    EndEditing();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!isFocused_) return;
    if (!IsInteractable()) return EndEditing();
    engine::Input().keyboardWanted = !suppressKeyboard;
    ReadKeys();
    // ReadKeys or a listener may have ended the editing; showing the caret then would bring back
    // what EndEditing hid.
    if (isFocused_) ShowCaret();
}

void InputField::ReadKeys() {
    const engine::InputState& input = engine::Input();
    const engine::TextEditor::Rules rules{contentType, characterLimit, isMultiline_};
    const bool entered = input.WasPressed(engine::Key::Enter);

    // Keys of one frame apply in a fixed order: typed text, backspaces, line feed. Typing "ab"
    // with one Backspace in the same frame leaves "a".
    bool changed = editor_.Type(input.TypedText(), rules);
    for (int i = 0; i < input.PressCount(engine::Key::Backspace); ++i) changed |= editor_.Backspace();
    if (entered) changed |= editor_.Type("\n", rules);
    if (changed) {
        caretMovedAt_ = engine::Time().unscaledTime;
        ShowText();
        Raise(onValueChanged);
    }

    const bool submitted = entered && !isMultiline_;
    // Comes before EndEditing, so the field still counts as focused for these listeners. The back
    // key ends the editing without a submit.
    if (submitted) Raise(onSubmit);
    if (submitted || input.WasPressed(engine::Key::Back)) EndEditing();
}

void InputField::ShowText() {
    // Awake and the setters can arrive with either component unset, hence the checks.
    if (textComponent) textComponent->SetText(GetText());
    if (placeholder) placeholder->GetObject().SetActive(GetText().empty());
}

void InputField::ShowCaret() {
    const float size = textComponent->FontSize();
    const Vec2 middle = textComponent->CaretPosition(editor_.Caret()) + Vec2(0, kCaretMiddle * size);
    // Lit for the first half of each period since the last change: at 0.3 seconds it shows, at 0.7
    // it is dark. Typing restarts the period, so the caret stays visible meanwhile.
    const bool isLit = std::fmod(engine::Time().unscaledTime - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2;
    caret->GetObject().SetActive(true);
    caret->color = isLit ? textComponent->color : engine::kClear;
    caret->Rectangle().SetSizeDelta({kCaretWidth, kCaretHeight * size});
    caret->GetObject().SetLocalPosition(middle);

    // The text slides left, or up, just as far as it takes to show the caret.
    const Rect box = textComponent->Rectangle().LocalRect();
    // With the box ending at x 100 and the caret at 130, the text moves 30 left. Only a multiline
    // field moves up, by as much as the caret's lower end passes the bottom. A caret inside the
    // box gives no positive value, which returns the text to rest.
    const Vec2 beyond{middle.x - box.max.x, isMultiline_ ? box.min.y - middle.y + kCaretHeight * size / 2 : 0};
    textComponent->Rectangle().SetAnchoredPosition(glm::max(beyond, 0.0f) * Vec2(-1, 1));
}

}  // namespace ui
