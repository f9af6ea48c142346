/*
 * Edits the store's variables through the QA popup and checks when an edit counts. A change is
 * first staged: the field shows it and the foot buttons appear, while the store keeps the old
 * value until the save button is tapped. The tests therefore compare two sources, `TextOf` for
 * what the editor shows and `Stored` for what the store holds. `Enter` relies on `Reach`, because
 * a row may lie outside the visible part of the list.
 */
#include "engine/scene/Input.h"
#include "framework/variables/SaveManager.h"
#include "support/Journey.h"

namespace {

using Store = Velomark::VeloFramework::SaveManager;

constexpr const char* kThisDevice = "0123456789abcdef0123456789abcdef";

class VariableEditorTest : public Journey {
protected:
    void OpenEditor() {
        WritePrefs(fmt::format(R"({{"PlayerAge": 30, "HasShownGDPR": 1, "QA_MENU": "{}"}})", kThisDevice));
        StartAtMenu();
        Tap("qaButton");
        Tap("sectionsDropdown");
        Tap("option3");
        WaitFor("variablesSection/collection1");
    }
    /// Scrolls the list until the control can be reached.
    void Reach(std::string_view query) {
        WaitFor(query);
        Wait(0.2);  // a list that has just been filled is laid out in the next frames
        for (int scroll = 0; scroll < 10 && !CanTap(query); ++scroll) {
            const engine::Vec2 middle = CenterOf("variablesSection/variables");
            const float step = CenterOf(query).y < middle.y ? 200 : -200;
            Game().Drag(middle - engine::Vec2{0, step}, middle + engine::Vec2{0, step}, 0.4);
            Wait(0.6);
        }
    }
    /// Replaces what a field holds by typing.
    void Enter(std::string_view field, std::string_view text) {
        Reach(field);
        Tap(field);
        // Twenty backspaces clear a value of up to 20 characters; a longer one would keep its
        // beginning. The frame that follows lets the keys take effect before the new text is
        // typed.
        for (int i = 0; i < 20; ++i) engine::Input().ReportKey(engine::Key::Backspace);
        Game().RunFrame();
        Game().Type(text);
    }
    // Gives the value in the store's text form, or an empty string if it has none. The variable
    // itself must exist, since the pointer is used unchecked.
    static std::string Stored(std::string_view collection, std::string_view name) {
        return Store::GetPersistentVariableBase(collection, name)->Value().value_or("");
    }
};

TEST_F(VariableEditorTest, EditsOfEveryKindWaitForSaveAndThenGoIntoTheStore) {
    OpenEditor();
    EXPECT_FALSE(Has("FootButtons"));
    Tap("collection1");
    EXPECT_EQ(TextOf("returnFromCollection"), "< Return from \"Tuning\"");
    Enter("Lives/NoBool/value", "7");
    Enter("DragSpeed/NoBool/value", "2.5");
    Enter("Distance/NoBool/value", "12.25");
    Reach("DebugGrid/Bool/value");
    Tap("DebugGrid/Bool/value");
    WaitFor("FootButtons");
    Game().Shot("/tmp/qa-variables.png");
    EXPECT_EQ(Stored("Tuning", "Lives"), "3");  // staged, not stored

    // A search over the whole store reaches the collection that is not listed.
    Tap("returnFromCollection");
    // The staged edits outlive leaving their collection, and the list marks the collection that
    // holds them.
    EXPECT_TRUE(Has("collection1/staged"));
    Enter("filterText", "name");
    Enter("Name/NoBool/value", "Tess");
    Enter("filterText", "date");
    Enter("Date/Date/pickers/seconds", "9");
    Enter("Date/Date/pickers/milliseconds", "5");
    Game().Shot("/tmp/qa-variables-date.png");
    Tap("saveVariables");
    WaitUntilGone("FootButtons");

    EXPECT_EQ(Stored("Tuning", "Lives"), "7");
    EXPECT_EQ(Stored("Tuning", "DragSpeed"), "2.5");
    EXPECT_EQ(Stored("Tuning", "Distance"), "12.25");
    EXPECT_EQ(Stored("Tuning", "DebugGrid"), "True");
    EXPECT_EQ(Stored("User", "Name"), "Tess");
    // Only the milliseconds are padded: 9 seconds and 5 milliseconds are written as 9.005. Without
    // the zeros the text would read 9.5, that is 500 milliseconds, which the typed read below
    // would reveal.
    EXPECT_EQ(Stored("User", "Date"), "0001-1-1 0:0:9.005");
    EXPECT_EQ(Store::GetPersistentVariable<engine::DateTime>("User", "Date", engine::DateTime()).Millisecond(), 5);
}

TEST_F(VariableEditorTest, UntickingARowDropsItsEditAndCancelDropsTheRest) {
    OpenEditor();
    Tap("collection1");
    Enter("Lives/NoBool/value", "9");
    Enter("DragSpeed/NoBool/value", "4");
    Reach("Lives/header/selected");
    Tap("Lives/header/selected");
    EXPECT_EQ(TextOf("Lives/NoBool/value"), "3");
    Tap("returnFromCollection");
    // Opening the collection again shows that the field was not merely reset on the screen: the
    // dropped edit stays away, while the other one is still staged.
    Tap("collection1");
    EXPECT_EQ(TextOf("Lives/NoBool/value"), "3");      // unstaged for good
    EXPECT_EQ(TextOf("DragSpeed/NoBool/value"), "4");  // still staged
    Tap("cancelVariables");
    WaitUntilGone("FootButtons");
    Tap("collection1");
    EXPECT_EQ(TextOf("DragSpeed/NoBool/value"), "1.5");
    EXPECT_EQ(Stored("Tuning", "DragSpeed"), "1.5");
}

TEST_F(VariableEditorTest, DatesAndTimesComeFromTheDevicesPickers) {
    OpenEditor();
    Enter("filterText", "date");
    Reach("Date/Date/pickers/dateButton");
    Tap("Date/Date/pickers/dateButton");
    WaitFor("nativePicker");
    // The order of the taps matters. With February chosen first, the day wraps from 1 to 28; in
    // January it would wrap to 31. Neither year 1 nor 9999 is a leap year, so the 28 stands after
    // the year changes.
    Tap("Month/up");   // January → February
    Tap("Day/down");   // 1 → 28: the day wraps within the month
    Tap("Year/down");  // 1 wraps to 9999
    Wait(1);
    Game().Shot("/tmp/qa-date-picker.png");
    Tap("nativePicker/okButton");
    WaitUntilGone("nativePicker");
    EXPECT_EQ(TextOf("Date/Date/pickers/dateButton"), "9999-2-28");

    Tap("Date/Date/pickers/timeButton");
    WaitFor("nativePicker");
    Tap("Hour/down");  // 0 → 23
    Tap("nativePicker/cancelButton");
    WaitUntilGone("nativePicker");
    EXPECT_EQ(TextOf("Date/Date/pickers/timeButton"), "0:0") << "a cancelled picker changes nothing";
    Tap("Date/Date/pickers/timeButton");
    // The hour is back at 0 because the cancelled picker's 23 was dropped, and the minute wraps to
    // 59 without carrying into the hour.
    Tap("Minute/down");  // 0 → 59
    Tap("nativePicker/okButton");
    WaitUntilGone("nativePicker");
    EXPECT_EQ(TextOf("Date/Date/pickers/timeButton"), "0:59");
    Tap("saveVariables");
    WaitUntilGone("FootButtons");
    // Both pickers write into one staged value: the time picker leaves the chosen date alone, and
    // the seconds and milliseconds, which neither touches, stay at zero.
    EXPECT_EQ(Stored("User", "Date"), "9999-2-28 0:59:0.000");
}

}  // namespace
