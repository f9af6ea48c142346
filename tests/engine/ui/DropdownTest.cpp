/*
 * Opens a dropdown by touch, picks rows and checks where the list appears and what is reported.
 * The list and its rows are built from two templates when it opens and are gone once it closes, so
 * the tests find them by name each time. Rows are named "option" and their index.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTest.h"

namespace {

using testing::ElementsAre;

void BuildList(engine::Object& list) {
    // The height is the most a list may take: three rows give 300, fourteen stay at 500. The width
    // gives way to the dropdown's.
    ui::RectOf(list).SetSize({100, 500});
    ui::BuildViewport(list.Add<ui::ScrollView>(), ui::kVertical);
}

void BuildRow(engine::Object& row) {
    row.Add<ui::HitArea>();
    row.Add<ui::Toggle>();
    ui::AddText(row, "label");
}

class DropdownTest : public UiTest {
protected:
    DropdownTest() {
        // The dropdown sits in a clipped box of its own size, while its list opens outside that
        // box and must still take touches.
        holder.Add<ui::RectClip>();
        dropdown.captionText = ui::AddText(dropdown.GetObject(), "caption");
        dropdown.listTemplate = {"list", BuildList};
        dropdown.itemTemplate = {"row", BuildRow};
        dropdown.AddOptions({"zero", "one", "two"});
        dropdown.onValueChanged.Add(app, [this](int value) { changes.push_back(value); });
    }

    engine::Rect Place(std::string_view name) const { return ui::RectOf(*root.Find(name)).ScreenRect(); }
    // The named object must exist, as Place dereferences what Find returns.
    void TapOn(std::string_view name) {
        Tap(Place(name).Center());
        RunSeconds(0.3f);
    }

    engine::Object& holder = AddBox(root, {100, 1000}, {400, 100});
    ui::Dropdown& dropdown = AddBox(holder, {0, 0}, {400, 100}, "dropdown").Add<ui::Dropdown>();
    std::vector<int> changes;
};

TEST_F(DropdownTest, ChoosingClosesTheListAndTellsOnlyOfAChange) {
    // The second option2 picks the row already chosen, so it closes the list without a report.
    for (const char* row : {"option2", "option2", "option0"}) {
        TapOn("dropdown");
        EXPECT_THAT(Place("list"), Spans(100, 688, 500, 988));
        TapOn(row);
        EXPECT_FALSE(root.Find("list"));
    }
    // An index past the end is held to the last option, and the caption follows without a report.
    dropdown.SetValueWithoutNotify(7);
    EXPECT_EQ(dropdown.captionText->GetText(), "two");
    EXPECT_THAT(changes, ElementsAre(2, 0));
}

TEST_F(DropdownTest, ATouchElsewhereOrHidingItOnlyClosesTheList) {
    AddButton(root, {700, 100});
    TapOn("dropdown");
    TapOn("button");
    EXPECT_FALSE(dropdown.IsOpen());
    // The touch that closes the list is used up by that and does not reach the button beneath.
    EXPECT_EQ(clicks, 0);

    TapOn("dropdown");
    holder.SetActive(false);
    holder.SetActive(true);
    // Hiding the holder closed the list for good, so this tap reaches the button.
    TapOn("button");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownTest, ALongListNearTheBottomOpensUpwardsAtTheChosenRowAndScrolls) {
    ui::RectOf(holder).SetAnchoredY(100);
    // With the first three that makes 14 options, the last of them 13.
    dropdown.AddOptions(std::vector<std::string>(11, "more"));
    dropdown.SetValueWithoutNotify(13);
    TapOn("dropdown");
    EXPECT_THAT(Place("list"), Spans(100, 212, 500, 712));
    EXPECT_THAT(Place("option13"), Spans(100, 212, 500, 312));

    // Dragging down by 400 brings option7 from 812, above the list's top edge at 712, to 412,
    // where it can be tapped.
    Drag({300, 650}, {300, 250});
    TapOn("option7");
    EXPECT_THAT(changes, ElementsAre(7));
}

}  // namespace
