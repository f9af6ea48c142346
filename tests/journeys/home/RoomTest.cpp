/*
 * Follows one player from buying the bakery to finding its furniture unchanged after a kill.
 * Pieces are chosen from whatever the shop offers, then dragged from the bag to the floor, a wall
 * and the top of a table. Each stage builds on the one before: the trinket needs the table's saved
 * place, and the last comparison needs the layout left by the moves. Results are read from the
 * save as well as from the screen.
 */
#include "journeys/home/HomeJourney.h"

namespace {

using engine::Vec2;

/// The first offer that fits: a carrier with a top of two by two, or any piece.
std::string Pick(const std::vector<std::string>& offers, bool wantsTop) {
    for (const std::string& guid : offers) {
        const auto& plan = HomeJourney::Plan(guid);
        // Two by two is needed because the trinket is later put at cell {1, 1} of the top, which a
        // smaller top does not have.
        if (!wantsTop || (plan.top && plan.top->cells.x >= 2 && plan.top->cells.y >= 2)) return guid;
    }
    // Falls back to the first offer when none fits, and to an empty guid when the tab offers
    // nothing.
    return offers.empty() ? "" : offers.front();
}

// A piece without a record in the bag counts as 0.
int BagAmount(const SaveManager::Data& save, const std::string& guid) {
    for (const SaveManager::IsoFurniture& record : save.furnitureBag)
        if (record.guid == guid) return record.amount;
    return 0;
}

class Room : public HomeJourney {};

TEST_F(Room, APlayerBuysAHouseFurnishesItByTouchAndFindsItAsItWasAfterAKill) {
    StartInTown(1000);
    // The bakery is still locked, so entering buys it: 1000 less 800 is a price of 200.
    EnterBuilding(kBakery, "Bakery");
    EXPECT_EQ(Saved().gold, 800);

    const std::string table = Pick(Offers("buttonSurface"), true);
    // Bought while its own tab is open; the next Offers call switches to another tab.
    Buy(table);
    const std::string clock = Pick(Offers("buttonWall"), false);
    Buy(clock);
    const std::string trinket = Pick(Offers("buttonProps"), false);
    Buy(trinket);
    CloseShop();
    const int spent = Plan(table).guid.empty() ? 0 : 800 - Saved().gold;
    ASSERT_GT(spent, 0);

    // The table on the floor, the clock on its wall, the trinket on the table.
    Tap("surfaceTab");
    DragFromBag(table, FingerFor(Plan(table), RoomGrid(GridType::Floor), {0, 0}, {4, 4}, true));
    const SaveManager::IsoPlacedFurniture standing = Placed(table);
    EXPECT_EQ((engine::IVec2{standing.cellX, standing.cellY}), engine::IVec2(4, 4));
    EXPECT_FALSE(Logged("Could not determine grid size")) << "a piece from the bag takes its size from the floor";
    TapEmptyFloor();

    Tap("wallTab");
    // The clock fits only one of the two walls, and its plan says which.
    const GridType wall =
        Plan(clock).placementFilter == FurniturePlacementFilter::WallLeft ? GridType::WallLeft : GridType::WallRight;
    DragFromBag(clock, FingerFor(Plan(clock), RoomGrid(wall), {0, 0}, {5, 1}, true));
    EXPECT_EQ(Placed(clock).gridGuid, RoomGrid(wall).gridGuid);
    TapEmptyFloor();

    Tap("propsTab");
    // The top grid is measured from the table's pivot, so the saved record and not the aimed cell
    // gives the origin.
    const Vec2 tablePivot = PivotOf(Placed(table));
    DragFromBag(trinket, FingerFor(Plan(trinket), *Plan(table).top, tablePivot, {1, 1}, true));
    const SaveManager::IsoPlacedFurniture riding = Placed(trinket);
    EXPECT_TRUE(riding.isOnSurface);
    // Only the start is compared, so the record may add something of its own to the plan's guid.
    EXPECT_TRUE(riding.gridGuid.starts_with(Plan(table).top->gridGuid)) << riding.gridGuid;
    TapEmptyFloor();

    // The table moves two cells along the floor, and the trinket with it.
    const Vec2 grip = FingerFor(Plan(table), RoomGrid(GridType::Floor), {0, 0}, {4, 4}, false);
    // The difference of two finger points is the screen distance of two columns; the pivot cancels
    // out, so it can be added to any grip on the table.
    const Vec2 twoCells = FingerFor(Plan(table), RoomGrid(GridType::Floor), {0, 0}, {6, 4}, false) - grip;
    const Vec2 trinketBefore = CenterOf("Bakery/content/" + trinket);
    // The tap selects the table first, as a drag moves a piece only when it is selected.
    TapAt(grip);
    Drag(grip, grip + twoCells);
    EXPECT_EQ(Placed(table).cellX, 6);
    EXPECT_NEAR(CenterOf("Bakery/content/" + trinket).x, (trinketBefore + twoCells).x, 2);
    EXPECT_NEAR(CenterOf("Bakery/content/" + trinket).y, (trinketBefore + twoCells).y, 2);
    EXPECT_TRUE(Placed(trinket).isOnSurface);
    TapEmptyFloor();

    // The clock goes back into the bag through its popup.
    TapAt(CenterOf("Bakery/content/" + clock));
    Tap("keepFurniturebutton");
    Wait(0.6);
    EXPECT_FALSE(Has("Bakery/content/" + clock));
    EXPECT_EQ(BagAmount(Saved(), clock), 1);

    const SaveManager::Data before = Saved();
    // The saved text is kept too, so a change in the order or in any field of the layouts shows,
    // even one that Saved() does not expose.
    const Json layoutsBefore = ReadSave()["roomLayouts"];
    std::map<std::string, engine::Rect> shown;
    // Taken just before the kill, with the clock back in the bag, so only the table and trinket
    // are compared.
    for (const std::string& guid : {table, trinket}) shown[guid] = *Find("Bakery/content/" + guid).rect;
    Kill();
    Start();
    WaitForBoot();
    GoIntoBuilding(kBakery, "Bakery");
    Wait(0.5);

    const SaveManager::Data after = Saved();
    // Entering the room restores the pieces without altering what is saved.
    EXPECT_EQ(ReadSave()["roomLayouts"].Dump(), layoutsBefore.Dump());
    EXPECT_EQ(BagAmount(after, clock), 1);
    EXPECT_EQ(after.gold, before.gold);
    for (const auto& [guid, rect] : shown) {
        const engine::Rect now = *Find("Bakery/content/" + guid).rect;
        EXPECT_NEAR(now.min.x, rect.min.x, 1) << guid;
        EXPECT_NEAR(now.min.y, rect.min.y, 1) << guid;
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
