/*
 * Runs the set-up methods of the bag's components on small object trees and checks the tree and
 * the references they leave behind. BuildPivot puts an object between a tab and its children; the
 * two search methods fill fields from the children and log what they found, which is why the
 * fixture collects log lines.
 */
#include "engine/ui/UiTest.h"
#include "home/bag/IsoBagPaginator.h"
#include "home/bag/IsoBagSlot.h"
#include "home/bag/IsoBagTabButton.h"

namespace {

class BagAuthoring : public UiTest {
protected:
    BagAuthoring() {
        engine::log::Listen(app, [this](engine::log::Level, std::string_view text) { lines.emplace_back(text); });
    }
    std::vector<std::string> lines;
};

TEST_F(BagAuthoring, APivotTakesOverTheTabsChildrenWhereTheyStood) {
    engine::Object& tab = AddBox(root, {100, 100}, {160, 80}, "tab");
    engine::Object& label = AddBox(tab, {10, 20}, {60, 30}, "label");
    engine::Object& icon = AddBox(tab, {90, 20}, {40, 40}, "icon");
    const Vec2 labelAt = ui::RectOf(label).AnchoredPosition();
    auto& button = tab.Add<IsoBagTabButton>();

    button.BuildPivot();

    ASSERT_TRUE(button.pivot);
    engine::Object& pivot = button.pivot->GetObject();
    EXPECT_EQ(pivot.name, "Pivot");
    EXPECT_EQ(pivot.Parent(), &tab);
    // Anchors from 0 to 1 with no size delta stretch the pivot over the whole tab, so the children
    // keep their anchored positions under the new parent.
    EXPECT_EQ(button.pivot->AnchorMin(), Vec2(0, 0));
    EXPECT_EQ(button.pivot->AnchorMax(), Vec2(1, 1));
    EXPECT_EQ(button.pivot->SizeDelta(), Vec2(0, 0));
    EXPECT_EQ(label.Parent(), &pivot);
    EXPECT_EQ(icon.Parent(), &pivot);
    EXPECT_EQ(ui::RectOf(label).AnchoredPosition(), labelAt);
    EXPECT_EQ(tab.Children().size(), 1u);
}

TEST_F(BagAuthoring, TheBarAndASlotFindTheirPartsAmongTheirChildren) {
    engine::Object& bar = AddBox(root, {0, 0}, {800, 160}, "bar");
    AddBox(bar, {0, 0}, {100, 100}, "slot0").Add<IsoBagSlot>();
    engine::Object& hidden = AddBox(bar, {100, 0}, {100, 100}, "slot1");
    hidden.Add<IsoBagSlot>();
    hidden.SetActive(false);
    auto& paginator = bar.Add<IsoBagPaginator>();

    paginator.GetSlotsFromChildren();

    EXPECT_EQ(paginator.slots.size(), 2u) << "a hidden slot counts too";
    EXPECT_THAT(lines, testing::Contains("[IsoBagPaginator] Found 2 slots from children"));

    auto& slot = *paginator.slots[0];
    engine::Object& icon = AddBox(slot.GetObject(), {0, 0}, {80, 80}, "icon");
    slot.iconImage = icon.Get<ui::Image>();
    engine::Object& badge = AddBox(slot.GetObject(), {60, 60}, {30, 30}, "Quantity");
    // The text sits a level deeper, inside a badge that is then hidden, so the search has to go
    // down the tree and include inactive objects.
    auto& count = ui::AddRect(badge, "count").GetObject().Add<ui::Text>();
    badge.SetActive(false);

    slot.GetComponentsFromChildren();

    EXPECT_EQ(slot.iconRectTransform.Get(), &ui::RectOf(icon));
    EXPECT_EQ(slot.amountText.Get(), &count);
    EXPECT_EQ(slot.quantityObject.Get(), &badge);
    // The slot has no button; the missing part is logged as null and the others are still found.
    EXPECT_THAT(lines, testing::Contains("[IsoBagSlot] Found — button:null, icon:icon, amountText:count, "
                                         "quantityObject:Quantity"));
}

}  // namespace
