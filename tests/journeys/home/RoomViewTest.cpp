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
    engine::Rect Room() const { return *Find("PembleHouse/room").rect; }
};

TEST_F(RoomView, OneFingerMovesTheViewWithinItsBoundsAndTwoZoomIt) {
    EnterWithBag({{"butter-armchair", 1}});
    const engine::Rect start = Room();
    const Vec2 floor = RoomToScreen({0, -300});
    Drag(floor, floor + Vec2{100, 0});
    EXPECT_NEAR(Room().min.x - start.min.x, 100 - 12, 2) << "the first 12 pixels only tell a pan from a tap";
    Drag(floor, floor + Vec2{600, 0});
    const float pixelsPerUnit = 1920 / (2 * 5.75f);
    EXPECT_NEAR(Room().min.x - start.min.x, 1.25f * pixelsPerUnit, 2) << "no further than the bound";

    const engine::Rect before = Room();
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
    for (int i = 1; i <= 10; ++i) Game().Move(0, from + Vec2{0, 60.0f * float(i)});
    Wait(0.3);
    EXPECT_EQ(FindAll("PembleHouse/pemble-house-floor/GridLine").size(), 26u) << "12 by 12 cells: 13 lines each way";
    EXPECT_TRUE(FindAll("PembleHouse/pemble-house-left-wall/GridLine").empty());
    Game().Up(0);
    Wait(0.5);
    EXPECT_TRUE(FindAll("PembleHouse/pemble-house-floor/GridLine").empty()) << "faded out after the drop";

    TapEmptyFloor();
    Tap("wallTab");
    const Vec2 clock = CenterOf("PembleHouse/slots/cuckoo-clock");
    Game().Down(0, clock);
    for (int i = 1; i <= 10; ++i) Game().Move(0, clock + Vec2{0, 60.0f * float(i)});
    Wait(0.3);
    EXPECT_EQ(FindAll("PembleHouse/pemble-house-left-wall/GridLine").size(), 19u) << "12 by 5 cells";
    EXPECT_TRUE(FindAll("PembleHouse/pemble-house-floor/GridLine").empty());
    Game().Up(0);
}

TEST_F(RoomView, ASelectedPieceKeepsTheViewStill) {
    EnterWithBag({{"butter-armchair", 1}});
    Tap("groundTab");
    DragFromBag("butter-armchair", FingerFor(Plan("butter-armchair"), RoomGrid(GridType::Floor), {0, 0}, {6, 2}, true));
    ASSERT_TRUE(Has("PembleHouse/content/butter-armchair/selected"));
    const engine::Rect before = Room();
    Drag(RoomToScreen({0, 300}), RoomToScreen({0, 300}) + Vec2{150, 0});
    EXPECT_EQ(Room().min, before.min);
}

TEST_F(RoomView, TheBagShowsItsPiecesPageByPageInTheOrderTheyCame) {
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
    EXPECT_EQ(TextOf("PembleHouse/slot1/Quantity"), "2");
    EXPECT_FALSE(Has("PembleHouse/slot0/Quantity")) << "one of a kind has no badge";
    EXPECT_NE(Find("PembleHouse/slots/slot2").id, "lace-table") << "a table has a tab of its own";
    Tap("PembleHouse/nextButton");
    Tap("PembleHouse/nextButton");
    EXPECT_EQ(TextOf("PembleHouse/page"), "3 / 3");
    EXPECT_FALSE(Has("PembleHouse/nextButton"));
    EXPECT_EQ(Find("PembleHouse/slots/slot0").id, "mint-stove");
    EXPECT_TRUE(Find("PembleHouse/slots/slot1").id.empty());
    Tap("surfaceTab");
    EXPECT_EQ(TextOf("PembleHouse/page"), "1 / 1");
    EXPECT_EQ(Find("PembleHouse/slots/slot0").id, "lace-table");
}

}  // namespace
