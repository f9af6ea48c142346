/*
 * Checks how the house's room is viewed and how its bag bar, grid lines and controls answer
 * touches. Pan and zoom are measured from the rectangle the room fills on the screen: its corner
 * shows the shift and its width the scale. Several tests hold a finger down while they check,
 * because grid lines and drags exist only until the release. A selected piece changes what a drag
 * does, so tests either keep the selection on purpose or clear it with a tap on the empty floor.
 */
#include "journeys/home/HomeJourney.h"

namespace {

using engine::Vec2;

/// The view of a room and its bag bar, in the house.
class RoomView : public HomeJourney {
protected:
    void EnterWithBag(const std::vector<std::pair<std::string, int>>& bag) {
        SaveManager::Data save = ReturningPlayer(4);
        for (const auto& [guid, amount] : bag) save.furnitureBag.push_back({guid, amount});
        StartAtMenu(save);
        GoIntoBuilding(kHouse, "PembleHouse");
    }
    // Read anew on each call, so a rectangle kept earlier can be compared with the current one.
    engine::Rect Room() const { return *Find("PembleHouse/room").rect; }
};

TEST_F(RoomView, OneFingerMovesTheViewWithinItsBoundsAndTwoZoomIt) {
    EnterWithBag({{"butter-armchair", 1}});
    const engine::Rect start = Room();
    const Vec2 floor = RoomToScreen({0, -300});
    Drag(floor, floor + Vec2{100, 0});
    EXPECT_NEAR(Room().min.x - start.min.x, 100 - 12, 2) << "the first 12 pixels only tell a pan from a tap";
    // Would bring the shift to far more than the bound allows, so the view has to stop there.
    Drag(floor, floor + Vec2{600, 0});
    // The view is 2 * 5.75 = 11.5 units high on 1920 pixels, about 167 pixels to a unit; the bound
    // of 1.25 units is then about 209 pixels.
    const float pixelsPerUnit = 1920 / (2 * 5.75f);
    EXPECT_NEAR(Room().min.x - start.min.x, 1.25f * pixelsPerUnit, 2) << "no further than the bound";

    const engine::Rect before = Room();
    // Both fingers are down before either moves, 200 pixels apart, and end 300 apart around the
    // same middle. The half height goes from 5.75 to 5.25, so the room grows by about 1.095.
    Game().Down(0, {440, 900});
    Game().Down(1, {640, 900});
    Game().Move(0, {390, 900});
    Game().Move(1, {690, 900});
    Game().Up(0);
    Game().Up(1);
    EXPECT_NEAR(Room().Width() / before.Width(), 5.75f / 5.25f, 0.01f) << "spread by 100 pixels: half a unit closer";
}

TEST_F(RoomView, TheLinesOfTheGridsThatTakeAPieceShowWhileItIsDragged) {
    EnterWithBag({{"cuckoo-clock", 1}, {"butter-armchair", 1}});
    Tap("groundTab");
    const Vec2 from = CenterOf("PembleHouse/slots/butter-armchair");
    Game().Down(0, from);
    // The finger stays down after 600 pixels, because the lines are shown only during a drag.
    for (int i = 1; i <= 10; ++i) Game().Move(0, from + Vec2{0, 60.0f * float(i)});
    Wait(0.3);
    EXPECT_EQ(FindAll("PembleHouse/pemble-house-floor/GridLine").size(), 26u) << "12 by 12 cells: 13 lines each way";
    // An armchair does not go on walls, so their lines stay hidden.
    EXPECT_TRUE(FindAll("PembleHouse/pemble-house-left-wall/GridLine").empty());
    Game().Up(0);
    Wait(0.5);
    EXPECT_TRUE(FindAll("PembleHouse/pemble-house-floor/GridLine").empty()) << "faded out after the drop";

    // Lets go of the armchair in case the drop left it selected, before the second drag begins.
    TapEmptyFloor();
    Tap("wallTab");
    const Vec2 clock = CenterOf("PembleHouse/slots/cuckoo-clock");
    Game().Down(0, clock);
    for (int i = 1; i <= 10; ++i) Game().Move(0, clock + Vec2{0, 60.0f * float(i)});
    Wait(0.3);
    // 13 lines across the 12 columns and 6 across the 5 rows make 19.
    EXPECT_EQ(FindAll("PembleHouse/pemble-house-left-wall/GridLine").size(), 19u) << "12 by 5 cells";
    EXPECT_TRUE(FindAll("PembleHouse/pemble-house-floor/GridLine").empty());
    Game().Up(0);
}

TEST_F(RoomView, ASelectedPieceKeepsTheViewStill) {
    EnterWithBag({{"butter-armchair", 1}});
    Tap("groundTab");
    // No tap on the floor follows, so the piece is still selected for the drag below.
    DragFromBag("butter-armchair", FingerFor(Plan("butter-armchair"), RoomGrid(GridType::Floor), {0, 0}, {6, 2}, true));
    ASSERT_TRUE(Has("PembleHouse/content/butter-armchair/selected"));
    const engine::Rect before = Room();
    // 150 pixels is well beyond the 12 that tell a pan from a tap, so without the selection the
    // view would move.
    Drag(RoomToScreen({0, 300}), RoomToScreen({0, 300}) + Vec2{150, 0});
    EXPECT_EQ(Room().min, before.min);
}

TEST_F(RoomView, ADragThatBeginsOnAControlLeavesTheSelectedPieceWhereItStands) {
    EnterWithBag({{"butter-armchair", 1}, {"heart-chair", 1}});
    Tap("groundTab");
    const scenes::GridPlan& floor = RoomGrid(GridType::Floor);
    // Looks the record up on each call, so it shows the save at that moment.
    const auto cellOf = [&](const std::string& guid) {
        const SaveManager::IsoPlacedFurniture record = Placed(guid);
        return engine::IVec2{record.cellX, record.cellY};
    };
    DragFromBag("butter-armchair", FingerFor(Plan("butter-armchair"), floor, {0, 0}, {6, 2}, true));
    ASSERT_TRUE(Has("PembleHouse/content/butter-armchair/selected"));
    // Every drag below is compared with this point, without tolerance.
    const Vec2 chair = CenterOf("PembleHouse/content/butter-armchair");

    // Slid onto free cells, and off the floor's front edge.
    const Vec2 onTheFloor = FingerFor(Plan("butter-armchair"), floor, {0, 0}, {8, 8}, false);
    const Vec2 offTheFloor = FingerFor(Plan("butter-armchair"), floor, {0, 0}, {9, -3}, false);
    for (const char* control :
         {"keepFurniturebutton", "homeButton", "settingsButton", "furnitureShopButton", "currencyButton"}) {
        // Each of the five controls is tried with both ends, ten drags in all, on the same
        // selected chair.
        for (const Vec2& to : {onTheFloor, offTheFloor}) {
            const Vec2 from = CenterOf(control);
            Game().Down(0, from);
            for (int i = 1; i <= 12; ++i) Game().Move(0, from + (to - from) * float(i) / 12.0f);
            // Checked before the release as well, since a chair that followed the finger and then
            // sprang back would pass the later checks.
            EXPECT_EQ(CenterOf("PembleHouse/content/butter-armchair"), chair) << control << " while the finger moves";
            EXPECT_TRUE(FindAll("PembleHouse/GridLine").empty()) << control;
            Game().Up(0);
            // Time for a wrongly started drop to settle and show itself.
            Wait(0.6);
            EXPECT_EQ(CenterOf("PembleHouse/content/butter-armchair"), chair) << control;
            EXPECT_TRUE(FindAll("PembleHouse/GridLine").empty()) << control;
            EXPECT_TRUE(Has("PembleHouse/content/butter-armchair/selected")) << control;
        }
    }
    EXPECT_EQ(cellOf("butter-armchair"), engine::IVec2(6, 2));

    // The room's own drag still moves it, from where it stands.
    Drag(chair, chair + (onTheFloor - FingerFor(Plan("butter-armchair"), floor, {0, 0}, {6, 2}, false)));
    // That drag began at the chair's centre, not its pivot, so it went by the difference between
    // the finger points of {6, 2} and {8, 8}.
    EXPECT_EQ(cellOf("butter-armchair"), engine::IVec2(8, 8));
    TapEmptyFloor();
    Tap("groundTab");
    // Well away from the armchair at {8, 8}, so both can stand.
    DragFromBag("heart-chair", FingerFor(Plan("heart-chair"), floor, {0, 0}, {2, 8}, true));
    TapEmptyFloor();

    Kill();
    Start();
    WaitForBoot();
    GoIntoBuilding(kHouse, "PembleHouse");
    Wait(0.3);
    EXPECT_EQ(cellOf("butter-armchair"), engine::IVec2(8, 8));
    EXPECT_EQ(cellOf("heart-chair"), engine::IVec2(2, 8));
    // Both pieces stand in the room, so anything left in the bag would be a second copy.
    int inTheBag = 0;
    for (const SaveManager::IsoFurniture& record : Saved().furnitureBag) inTheBag += record.amount;
    EXPECT_EQ(inTheBag, 0);
    EXPECT_EQ(FindAll("PembleHouse/content/butter-armchair").size(), 1u);
}

TEST_F(RoomView, TheBagShowsItsPiecesPageByPageInTheOrderTheyCame) {
    // Nine of the ten kinds belong to the ground tab. At four slots a page they fill 4, 4 and 1,
    // which makes three pages with the stove alone on the last.
    EnterWithBag({{"daisy-rug", 1},
                  {"striped-runner", 2},
                  {"lace-table", 1},
                  {"butter-armchair", 1},
                  {"heart-chair", 1},
                  {"fringed-lamp", 1},
                  {"leafy-plant", 1},
                  {"tulip-wardrobe", 1},
                  {"oak-bookshelf", 1},
                  {"mint-stove", 1}});
    Tap("groundTab");
    EXPECT_EQ(TextOf("PembleHouse/page"), "1 / 3");
    EXPECT_FALSE(Has("PembleHouse/prevButton"));
    EXPECT_EQ(Find("PembleHouse/slots/slot0").id, "daisy-rug");
    EXPECT_EQ(Find("PembleHouse/slots/slot1").id, "striped-runner");
    // Two of a kind share one slot, so the runner does not push the others along.
    EXPECT_EQ(TextOf("PembleHouse/slot1/Quantity"), "2");
    EXPECT_FALSE(Has("PembleHouse/slot0/Quantity")) << "one of a kind has no badge";
    EXPECT_NE(Find("PembleHouse/slots/slot2").id, "lace-table") << "a table has a tab of its own";
    Tap("PembleHouse/nextButton");
    Tap("PembleHouse/nextButton");
    EXPECT_EQ(TextOf("PembleHouse/page"), "3 / 3");
    EXPECT_FALSE(Has("PembleHouse/nextButton"));
    EXPECT_EQ(Find("PembleHouse/slots/slot0").id, "mint-stove");
    // A slot without a piece is still there, with an empty id.
    EXPECT_TRUE(Find("PembleHouse/slots/slot1").id.empty());
    Tap("surfaceTab");
    // The other tab counts its own pages and starts at the first.
    EXPECT_EQ(TextOf("PembleHouse/page"), "1 / 1");
    EXPECT_EQ(Find("PembleHouse/slots/slot0").id, "lace-table");
}

}  // namespace
