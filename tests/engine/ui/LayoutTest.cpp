/*
 * Checks where layout groups put their children and how large a fitter makes the panel around
 * them. The fixture gives each test a fresh area of 600 x 400 at the bottom left of the canvas,
 * where units are pixels, so the expected edges can be added up by hand. Tests change the children
 * or the area, let a frame, UpdateLayout or RebuildLayout apply the change, and then read the
 * rectangles.
 */
#include "engine/ui/ContentFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiTest.h"

namespace ui {
namespace {

/// Wraps as text does: the narrower it is, the taller it wants to be.
struct Paragraph : HitArea {
    // The height follows from the width the rectangle has at the time of the call, so a layout
    // must set widths before it asks for heights: 500 wide gives 120.
    float PreferredSize(Axis axis) override { return axis == kHorizontal ? 1200 : 60000 / Rectangle().Width(); }
};

class Layouts : public UiTest {
protected:
    RectTransform& AddItem(engine::Object& parent, Vec2 size = {100, 100}) {
        return AddRect(parent, "item").SetSizeDelta(size);
    }

    RectTransform& area = AddRect(root, "area").Place(anchor::kBottomLeft, {0, 0}, {600, 400});
    engine::Object& panel = area.GetObject();
};

TEST_F(Layouts, AFittedRowFollowsEveryChangeOfItsChildren) {
    panel.Add<HorizontalLayout>().SetSpacing(10).SetPadding(Insets::All(20));
    panel.Add<ContentFitter>().FitWidth();
    auto &first = AddItem(panel), &second = AddItem(panel, {50, 200}), &third = AddItem(panel);
    AddItem(panel).GetObject().Add<LayoutElement>().SetIgnoreLayout();
    RunFrames();
    // The left edge is 20 + 100 + 10 = 130. Being 200 tall, the item is centred in the 400 of
    // height.
    EXPECT_THAT(second.ScreenRect(), Spans(130, 100, 180, 300));

    const auto expectAfterFrame = [&](float thirdLeft, float width) {
        RunFrames(2);
        EXPECT_NEAR(third.ScreenRect().min.x, thirdLeft, 0.01f);
        EXPECT_NEAR(area.Width(), width, 0.01f);
    };
    first.SetSizeDelta({40, 40});
    expectAfterFrame(130, 250);
    second.GetObject().SetActive(false);
    expectAfterFrame(70, 190);
    third.GetObject().SetSiblingIndex(0);
    expectAfterFrame(20, 190);
    first.GetObject().Destroy();
    expectAfterFrame(20, 140);

    // A change made under a hidden panel has to show once the panel returns: 20 + 100 + 10 + 50 +
    // 20 = 200.
    panel.SetActive(false);
    second.GetObject().SetActive(true);
    RunFrames();
    panel.SetActive(true);
    expectAfterFrame(20, 200);
}

TEST_F(Layouts, ControlledChildrenShareSpareRoomAndShrinkToTheirMinimum) {
    panel.Add<HorizontalLayout>().ControlChildSize(true, false);
    auto &label = AddItem(panel), &field = AddItem(panel);
    label.GetObject().Add<LayoutElement>().SetMin({100, 0}).SetPreferredWidth(200);
    field.GetObject().Add<LayoutElement>().SetPreferredWidth(100).SetFlexible({1, 0});

    struct Case {
        float room, label, field;
    };
    // At 600, the 300 beyond the preferred sizes goes to the flexible field. 200 is halfway
    // between the minimum sum of 100 and the preferred 300, so both stop halfway: 150 and 50. At
    // 50 the label keeps its minimum and overflows.
    for (const Case& test : {Case{600, 200, 400}, {200, 150, 50}, {50, 100, 0}}) {
        area.SetSize(kHorizontal, test.room);
        UpdateLayout();
        EXPECT_THAT(Vec2(label.Width(), field.Width()), IsNear(test.label, test.field)) << test.room;
    }
}

TEST_F(Layouts, NestedColumnsSettleWidthsBeforeHeights) {
    panel.Add<VerticalLayout>().ControlChildSize(true, true).SetSpacing(10);
    panel.Add<ContentFitter>().FitHeight();
    engine::Object& card = AddItem(panel).GetObject();
    card.Add<VerticalLayout>().ControlChildSize(true, true).SetPadding(Insets::All(50));
    auto& words = AddItem(card).GetObject().Add<Paragraph>().Rectangle();
    AddItem(panel).GetObject().Add<LayoutElement>().SetPreferredHeight(70);

    RebuildLayout(area);
    // Padding leaves the words 600 - 100 = 500, so they are 120 tall and the card 220. With the
    // gap of 10 and the 70 below, the column comes to 300.
    EXPECT_THAT(words.ScreenRect(), Spans(50, 130, 550, 250));
    EXPECT_FLOAT_EQ(area.Height(), 300);
}

TEST_F(Layouts, AGridWrapsToItsWidthOrToAFixedCount) {
    auto& grid = panel.Add<GridLayout>().SetCellSize({180, 100}).SetSpacing({30, 20}).SetAlignment(anchor::kTopLeft);
    panel.Add<ContentFitter>().FitHeight();
    for (int i = 0; i < 4; ++i) AddItem(panel);
    auto& fifth = AddItem(panel);
    UpdateLayout();
    // Three cells and two gaps are exactly 600 wide, so the fifth item is second in the second
    // row.
    EXPECT_THAT(fifth.ScreenRect(), Spans(210, 0, 390, 100));
    EXPECT_FLOAT_EQ(area.Height(), 220);

    grid.SetColumns(2).SetAlignment(anchor::kTop);
    UpdateLayout();
    // Two columns take 390, and centring leaves (600 - 390) / 2 = 105 on the left.
    EXPECT_THAT(fifth.ScreenRect(), Spans(105, 0, 285, 100));
    EXPECT_FLOAT_EQ(area.Height(), 340);
}

}  // namespace
}  // namespace ui
