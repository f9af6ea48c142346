/*
 * Checks the rules for placing, returning and restoring pieces in the bakery, each from a bag or
 * save built for the case. The fixture enters the room, places pieces by touch at given cells, and
 * reads the results back through Layout and InBag. Placing ends with a tap on the empty floor, so
 * the next touch does not act on a piece still selected. Most tests compare the layout with the
 * bag, because a piece must be in exactly one of them.
 */
#include "journeys/home/HomeJourney.h"

namespace {

using engine::Vec2;

/// A player in the bakery with a bag of pieces chosen by the test.
class RoomRules : public HomeJourney {
protected:
    void EnterWithBag(const std::vector<std::pair<std::string, int>>& bag) {
        SaveManager::Data save = ReturningPlayer(4);
        save.gold = 500;
        for (const auto& [guid, amount] : bag) save.furnitureBag.push_back({guid, amount});
        save.townMapUnlocks = {{kHouse, true}, {kBakery, true}};
        StartAtMenu(save);
        GoIntoBuilding(kBakery, "Bakery");
    }

    void PlaceFromBag(const std::string& guid, Vec2 cell) {
        // The bag shows one tab at a time, so the piece's slot exists only after this tap.
        Tap(TabOf(guid));
        DragFromBag(guid, FingerFor(Plan(guid), RoomGrid(GridType::Floor), {0, 0}, cell, true));
        // A dropped piece stays selected; letting go of it here leaves the room ready for the next
        // drag.
        TapEmptyFloor();
    }

    // The carrier's record gives the origin of its top grid, so it must be read after the carrier
    // last moved. The cell counts from the corner of that top, not of the floor.
    void PlaceOnTop(const std::string& guid, const SaveManager::IsoPlacedFurniture& carrier, Vec2 cell) {
        Tap(TabOf(guid));
        DragFromBag(guid, FingerFor(Plan(guid), *Plan(carrier.guid).top, PivotOf(carrier), cell, true));
        TapEmptyFloor();
    }

    // A room without a saved layout reads as empty.
    std::vector<SaveManager::IsoPlacedFurniture> Layout() const {
        for (const SaveManager::RoomPlacedFurniture& room : Saved().roomLayouts)
            if (room.roomName == "Bakery") return room.placedFurniture;
        return {};
    }

    int InBag(const std::string& guid) const {
        for (const SaveManager::IsoFurniture& record : Saved().furnitureBag)
            if (record.guid == guid) return record.amount;
        return 0;
    }

    static std::string TabOf(const std::string& guid) {
        // A top decides before the filter does: a table stands on the floor, yet its tab is the
        // surface one.
        if (Plan(guid).top) return "surfaceTab";
        switch (Plan(guid).placementFilter) {
            case FurniturePlacementFilter::Surface:
            case FurniturePlacementFilter::Any: return "propsTab";
            case FurniturePlacementFilter::WallLeft:
            case FurniturePlacementFilter::WallRight: return "wallTab";
            default: return "groundTab";
        }
    }
};

TEST_F(RoomRules, APieceSentBackForOverlappingLeavesTheOtherPiecesCellsHeld) {
    EnterWithBag({{"lace-table", 3}});
    PlaceFromBag("lace-table", {4, 4});
    // One column beside the first table, so their footprints share cells and this one must go
    // back: 3 owned, 1 placed, 2 in the bag.
    PlaceFromBag("lace-table", {5, 4});
    EXPECT_EQ(Layout().size(), 1u) << "the second table overlapped the first and went back";
    EXPECT_EQ(InBag("lace-table"), 2);

    // Had the rejected table cleared the shared cells on its way back, this overlapping drop would
    // now be accepted.
    PlaceFromBag("lace-table", {4, 5});
    EXPECT_EQ(Layout().size(), 1u) << "the first table still holds its cells";
    EXPECT_EQ(InBag("lace-table"), 2);
    // Three columns from the first table there is room, which shows the earlier refusals came from
    // the overlap.
    PlaceFromBag("lace-table", {7, 4});
    EXPECT_EQ(Layout().size(), 2u);
}

TEST_F(RoomRules, TwoCopiesOfACarrierEachGetTheirOwnRidersBack) {
    EnterWithBag({{"lace-table", 2}, {"little-lamp", 1}, {"blue-teapot", 1}});
    // The tables stand far apart, so a rider restored to the wrong copy would be off by much more
    // than the pixel allowed below.
    PlaceFromBag("lace-table", {2, 2});
    PlaceFromBag("lace-table", {8, 8});
    const std::vector<SaveManager::IsoPlacedFurniture> tables = Layout();
    ASSERT_EQ(tables.size(), 2u);
    PlaceOnTop("little-lamp", tables[0], {0, 0});
    PlaceOnTop("blue-teapot", tables[1], {1, 1});
    ASSERT_EQ(Layout().size(), 4u);
    // Taken before the kill, to compare with where the restored riders are drawn.
    const Vec2 lamp = CenterOf("Bakery/content/little-lamp"), teapot = CenterOf("Bakery/content/blue-teapot");

    Kill();
    Start();
    WaitForBoot();
    GoIntoBuilding(kBakery, "Bakery");
    Wait(0.3);
    EXPECT_NEAR(glm::distance(CenterOf("Bakery/content/little-lamp"), lamp), 0, 1);
    EXPECT_NEAR(glm::distance(CenterOf("Bakery/content/blue-teapot"), teapot), 0, 1);
    EXPECT_EQ(Layout().size(), 4u);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(RoomRules, AReleaseOverTheControlsOrCutOffByAPauseStillSettlesThePiece) {
    EnterWithBag({{"butter-armchair", 2}});
    Tap("groundTab");
    const Vec2 from = CenterOf("Bakery/slots/butter-armchair");
    const Vec2 over = FingerFor(Plan("butter-armchair"), RoomGrid(GridType::Floor), {0, 0}, {3, 3}, true);
    Game().Down(0, from);
    for (int i = 1; i <= 20; ++i) Game().Move(0, from + (over - from) * float(i) / 20.0f);
    // Leaves the floor for a control before the release, so the drop point itself is no place for
    // the piece.
    Game().Move(0, CenterOf("Bakery/homeButton"));
    Game().Up(0);
    Wait(0.6);
    ASSERT_EQ(Layout().size(), 1u) << "let go over the controls: placed where it last stood";
    EXPECT_EQ((engine::IVec2{Layout()[0].cellX, Layout()[0].cellY}), engine::IVec2(3, 3));
    EXPECT_EQ(InBag("butter-armchair"), 1);

    // Lets go of the first chair, so that the second drag is only about the copy still in the
    // slot.
    TapEmptyFloor();
    Game().Down(0, from);
    for (int i = 1; i <= 20; ++i) Game().Move(0, from + (over - from) * float(i) / 20.0f);
    // No release follows; the pause alone has to end the drag.
    Game().Away(30);
    Wait(0.6);
    // The second chair is aimed at cells the first one holds, so only the total is fixed: it may
    // stand or go back, but there are two.
    EXPECT_EQ(InBag("butter-armchair") + int(Layout().size()), 2) << "a pause ends the drag by the same rules";
    EXPECT_EQ(int(FindAll("Bakery/content/butter-armchair").size()), int(Layout().size()));
}

}  // namespace

namespace {

TEST_F(RoomRules, ThePopUpPutsACarrierAndItsRidersBackTogether) {
    EnterWithBag({{"lace-table", 1}, {"little-lamp", 1}, {"blue-teapot", 1}});
    PlaceFromBag("lace-table", {5, 5});
    // The table was placed first and is taken as record 0, also after the lamp has joined the
    // layout.
    PlaceOnTop("little-lamp", Layout()[0], {0, 0});
    PlaceOnTop("blue-teapot", Layout()[0], {1, 1});
    ASSERT_EQ(Layout().size(), 3u);
    // Aims at the table and not at a rider, since the keep button acts on the selected piece. The
    // piece already stands, so no bag lift applies.
    TapAt(FingerFor(Plan("lace-table"), RoomGrid(GridType::Floor), {0, 0}, {5, 5}, false) - Vec2{0, 20});
    Tap("keepFurniturebutton");
    Wait(0.6);
    EXPECT_TRUE(Layout().empty());
    for (const char* guid : {"lace-table", "little-lamp", "blue-teapot"}) EXPECT_EQ(InBag(guid), 1) << guid;
    EXPECT_FALSE(Has("Bakery/content/little-lamp"));
}

TEST_F(RoomRules, AnotherFingerOnTheKeepButtonSendsAPieceBackFromTheBagWithoutACopy) {
    EnterWithBag({{"butter-armchair", 1}});
    Tap("groundTab");
    const Vec2 from = CenterOf("Bakery/slots/butter-armchair");
    const Vec2 over = FingerFor(Plan("butter-armchair"), RoomGrid(GridType::Floor), {0, 0}, {3, 3}, true);
    Game().Down(0, from);
    for (int i = 1; i <= 20; ++i) Game().Move(0, from + (over - from) * float(i) / 20.0f);
    // Read while finger 0 still holds the chair, as the button shows only for a piece in hand or
    // selected.
    const Vec2 keep = CenterOf("keepFurniturebutton");
    Game().Down(1, keep);
    Game().Up(1);
    Wait(0.6);
    // The first finger lets go after its piece has gone back; this late release must neither place
    // it nor add a second copy.
    Game().Up(0);
    Wait(0.6);
    EXPECT_TRUE(Layout().empty());
    EXPECT_EQ(InBag("butter-armchair"), 1) << "its copy never left the bag";
    EXPECT_FALSE(Has("Bakery/content/butter-armchair"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(RoomRules, APieceWhoseGridIsGoneComesBackToTheBagAndAnUnknownOneIsKept) {
    SaveManager::Data save = ReturningPlayer(4);
    save.townMapUnlocks = {{kHouse, true}, {kBakery, true}};
    save.furnitureBag = {{"heart-chair", 1}};
    // Three cases in one layout: a known piece on a known grid, a rider whose carrier's grid does
    // not exist, and a guid with no plan.
    save.roomLayouts.push_back({"Bakery",
                                {{"butter-armchair", "bakery-floor", 2, 2, false, 0, 0.25f},
                                 {"little-lamp", "a-table-that-was-sold", 0, 0, true, 0, 0},
                                 {"a-piece-of-a-later-version", "bakery-floor", 8, 8, false, 0, 0}}});
    StartAtMenu(save);
    GoIntoBuilding(kBakery, "Bakery");
    Wait(0.3);
    const std::vector<SaveManager::IsoPlacedFurniture> layout = Layout();
    // The lamp has moved to the bag, while the unknown piece keeps its record though nothing can
    // be drawn for it.
    ASSERT_EQ(layout.size(), 2u);
    EXPECT_EQ(layout[0].guid, "butter-armchair");
    EXPECT_EQ(layout[1].guid, "a-piece-of-a-later-version");
    EXPECT_EQ(InBag("little-lamp"), 1);
    EXPECT_TRUE(Has("Bakery/content/butter-armchair"));

    PlaceFromBag("heart-chair", {6, 6});
    // Placing the chair rewrites the layout; the unknown record now comes after the two known
    // pieces instead of being dropped.
    EXPECT_EQ(Layout().back().guid, "a-piece-of-a-later-version") << "kept through later saves";
    EXPECT_EQ(Layout().size(), 3u);
    // Errors logged over this save are taken without a check.
    TakeErrors();
}

}  // namespace

namespace {

TEST_F(RoomRules, TouchesOnTheShopStayOutOfTheRoom) {
    EnterWithBag({{"butter-armchair", 1}});
    PlaceFromBag("butter-armchair", {5, 5});
    const Vec2 chair = CenterOf("Bakery/content/butter-armchair");
    Tap("furnitureShopButton");
    // Touches sent before the shop is up would reach the room and prove nothing.
    WaitFor("furnitureShop/offer0");
    Game().Tap(chair);
    Drag(chair, chair + Vec2{200, 0});
    EXPECT_FALSE(Has("Bakery/content/butter-armchair/selected"));
    CloseShop();
    // An exact match covers both cases, since a pan of the view would shift the chair on the
    // screen too.
    EXPECT_EQ(CenterOf("Bakery/content/butter-armchair"), chair) << "neither moved nor the view panned";
}

TEST_F(RoomRules, TheRandomPieceKeepsToTheLastRowOfOffersOnATallScreen) {
    // Has to be set before EnterWithBag, which starts the game.
    options.screen = {.width = 1080, .height = 2400};
    EnterWithBag({});
    Tap("furnitureShopButton");
    WaitFor("furnitureShop/randomFurnitureButton");
    // The shop has seven offer cells, 0 to 6, so offer6 is in the last row.
    const engine::Rect last = *Find("furnitureShop/offer6").rect, random = *Find("randomFurnitureButton").rect;
    EXPECT_FLOAT_EQ(random.min.y, last.min.y);
    EXPECT_FLOAT_EQ(random.max.y, last.max.y);
}

}  // namespace
