/*
 * Types into a field by reporting text and keys to the input service, then running a frame so that
 * the field receives them. The fixture writes all three kinds of event into one list, so the tests
 * check their order as well as their number. Taps place the caret and give or take the focus.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/UiTest.h"

namespace {

using engine::Key;
using testing::ElementsAre;

class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        field.onValueChanged.Add(app, [this](const std::string& text) { events.push_back("changed " + text); });
        field.onSubmit.Add(app, [this](const std::string& text) { events.push_back("submit " + text); });
        field.onEndEdit.Add(app, [this](const std::string& text) { events.push_back("end " + text); });
    }

    void Type(std::string_view text) {
        engine::Input().ReportText(text);
        RunFrames();
    }
    void Press(Key key) {
        engine::Input().ReportKey(key);
        RunFrames();
    }

    // Both points lie inside the field, which spans 100 to 500. The left one is before the text's
    // start at 110, the right one beyond any short text, so they put the caret at its start and
    // its end.
    static constexpr Vec2 kLeftEnd{105, 150}, kRightEnd{490, 150};
    ui::InputField& field = ui::MakeInputField(AddBox(root, {100, 100}, {400, 100}), ui::Insets::All(10));
    std::vector<std::string> events;
};

TEST_F(InputFieldTest, IsEditedAtTheTappedPlaceUntilEnter) {
    // Without focus the text is dropped, and no event is recorded for it.
    Type("unfocused");
    EXPECT_TRUE(field.placeholder->IsActiveAndEnabled());
    Tap(kRightEnd);
    Type("b日");
    EXPECT_TRUE(engine::Input().keyboardWanted);
    EXPECT_FALSE(field.placeholder->IsActiveAndEnabled());
    // Removes one whole character, although this one takes three bytes.
    Press(Key::Backspace);
    Tap(kLeftEnd);
    // With the caret at the start there is nothing to remove, so no event follows.
    Press(Key::Backspace);
    Type("<b>");
    // Enter submits first and then ends the edit, so the text typed after it is ignored.
    Press(Key::Enter);
    Type("late");

    EXPECT_THAT(events, ElementsAre("changed b日", "changed b", "changed <b>b", "submit <b>b", "end <b>b"));
    EXPECT_FALSE(engine::Input().keyboardWanted);
}

TEST_F(InputFieldTest, LeavingItEndsTheEditOnceWithoutSubmitting) {
    // Hiding the field comes last, because nothing shows it again for another round.
    const std::function<void()> waysToLeave[] = {
        [&] {
            Tap({800, 800});
        },
        [&] { Press(Key::Back); },
        [&] { field.GetObject().SetActive(false); },
    };
    for (const auto& leave : waysToLeave) {
        Tap(kRightEnd);
        leave();
        RunFrames();
        // Takes the events out as it checks them, so each way of leaving starts with an empty
        // list.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("end "));
        EXPECT_FALSE(engine::Input().keyboardWanted);
    }
}

TEST_F(InputFieldTest, AListenerOfItsSelectionCanKeepTheKeyboardAway) {
    // The flag is set while the selection is being reported, so the field must look at it after
    // its listeners have run.
    field.onSelect.Add(app, [this](const std::string&) { field.suppressKeyboard = true; });
    Tap(kRightEnd);
    EXPECT_TRUE(field.IsFocused());
    EXPECT_FALSE(engine::Input().keyboardWanted);
}

TEST_F(InputFieldTest, ALongTextSlidesToKeepTheCaretInView) {
    Tap(kRightEnd);
    Type("a text far too long for so small a field");
    // With insets of 10 the text area spans 110 to 490. A text too long for it keeps the caret at
    // the right edge, and clearing it must slide the text back to the left.
    EXPECT_NEAR(field.caret->Rectangle().ScreenRect().Center().x, 490, 0.1f);
    field.SetText("");
    RunFrames();
    EXPECT_NEAR(field.caret->Rectangle().ScreenRect().Center().x, 110, 0.1f);
}

}  // namespace
