#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/text/TextEditor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace ui {

using engine::ContentType;

/// A text that the player types. A tap starts the editing; Enter, the back key or a touch elsewhere ends it.
class InputField : public Selectable, public ClickHandler {
public:
    /// Fills a clipping parent, in which it slides to keep the caret in view.
    engine::Ref<Text> textComponent;
    /// Shown while the text is empty.
    engine::Ref<Text> placeholder;
    /// A child of the text.
    engine::Ref<Image> caret;

    // These bind what is typed, and not `SetText`.
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  ///< 0 for none.
    /// Keeps the device's keyboard away, for a field that is filled in some other way.
    bool suppressKeyboard = false;

    /// Each carries the text. Enter raises `onSubmit` and then `onEndEdit`.
    engine::Event<const std::string&> onValueChanged, onSubmit, onEndEdit, onSelect, onDeselect;

    InputField() { pressedScale = 1; }

    const std::string& GetText() const { return editor_.Text(); }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    /// Wraps the text, and takes Enter as a line feed.
    void SetMultiline(bool multiline);

    bool IsFocused() const { return isFocused_; }
    void BeginEditing();
    void EndEditing();

    void OnPointerClick(const PointerEvent& event) override;
    void OnSelect() override { Raise(onSelect); }
    void OnDeselect() override;

protected:
    void Awake() override { ShowText(); }
    void Update() override;
    void OnDisable() override;

private:
    void ReadKeys();
    void ShowText();
    void ShowCaret();
    /// With a copy of the text, which a listener may change.
    void Raise(const engine::Event<const std::string&>& event) const { event.Invoke(std::string(GetText())); }

    engine::TextEditor editor_;
    bool isFocused_ = false, isMultiline_ = false;
    double caretMovedAt_ = 0;
};

/// Makes an object a touchable input field, with a clipping "textArea" inside `padding` that holds its "placeholder"
/// and its "text". Their colours and sizes, and any background, are the caller's to give.
InputField& MakeInputField(engine::Object& object, Insets padding);

}  // namespace ui
