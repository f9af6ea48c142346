/*
 * Plays random touches in the bakery and checks after each one that no piece was lost, doubled or
 * stacked where it may not be. Each of 80 steps runs Act, waits for the room to settle, then has
 * CheckWhatIsOwned compare the save with kOwned and with the screen. Act picks among drags, taps
 * and kills, and AimFor steers bag pieces to likely grids so that many of them land. All choices
 * draw on one generator seeded by the test's parameter, so adding or removing a draw changes
 * everything that follows for a seed.
 */
#include <random>

#include "journeys/home/HomeJourney.h"

namespace {

using engine::Vec2;

// Both the starting bag and the expected total: 15 pieces of 10 kinds. Each guid is listed once,
// which the size check in CheckWhatIsOwned relies on.
const std::vector<std::pair<std::string, int>> kOwned{
    {"lace-table", 2}, {"quilted-bed", 1},     {"little-lamp", 2},  {"blue-teapot", 2},  {"plush-elephant", 1},
    {"daisy-rug", 2},  {"butter-armchair", 2}, {"sunny-window", 1}, {"cuckoo-clock", 1}, {"story-books", 1}};

/// A restless player: drags, taps, pauses and kills at random in a room, with a bag of known pieces.
class RandomRoom : public HomeJourney, public testing::WithParamInterface<unsigned> {
protected:
    std::mt19937 random_{GetParam()};
    // The most pieces seen standing at one check, which shows at the end that the run did more
    // than miss.
    size_t mostPlaced_ = 0;

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    // Both bounds are inclusive. The count must be above zero, since 0 - 1 wraps to the largest
    // size_t, so callers test their lists for empty first.
    size_t Index(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random_); }
    Vec2 SomewhereInTheRoom() { return {Uniform(40, 1040), Uniform(420, 1700)}; }
    // Ignores the piece's footprint, so a piece wider than one cell can be aimed partly over the
    // grid's edge.
    Vec2 SomeCell(const scenes::GridPlan& grid) {
        return {float(Index(size_t(grid.cells.x))), float(Index(size_t(grid.cells.y)))};
    }

    /// Mostly a cell of a grid that suits the piece, sometimes anywhere.
    Vec2 AimFor(const std::string& guid) {
        const scenes::DecorationPlan& plan = Plan(guid);
        // One aim in five ignores the grids, so drops in unsuitable places are tried too.
        if (Index(5) == 0) return SomewhereInTheRoom();
        const bool rides = plan.placementFilter == FurniturePlacementFilter::Surface ||
                           plan.placementFilter == FurniturePlacementFilter::Any;
        // Carriers are pieces with a top that stand on the room's own grids; PivotOf would throw
        // for one that rides on another piece.
        std::vector<SaveManager::IsoPlacedFurniture> carriers;
        for (const SaveManager::RoomPlacedFurniture& room : Saved().roomLayouts)
            for (const SaveManager::IsoPlacedFurniture& record : room.placedFurniture)
                if (room.roomName == "Bakery" && Plan(record.guid).top && !record.isOnSurface)
                    carriers.push_back(record);
        // With no carrier in the room, a piece that rides falls through to the floor grid below,
        // even one that takes only surfaces.
        if (rides && !carriers.empty()) {
            const SaveManager::IsoPlacedFurniture& carrier = carriers[Index(carriers.size())];
            const scenes::GridPlan& top = *Plan(carrier.guid).top;
            return FingerFor(plan, top, PivotOf(carrier), SomeCell(top), true);
        }
        const bool onWall = plan.placementFilter == FurniturePlacementFilter::WallLeft ||
                            plan.placementFilter == FurniturePlacementFilter::WallRight;
        const scenes::GridPlan& grid =
            RoomGrid(!onWall                                                      ? GridType::Floor
                     : plan.placementFilter == FurniturePlacementFilter::WallLeft ? GridType::WallLeft
                                                                                  : GridType::WallRight);
        return FingerFor(plan, grid, {0, 0}, SomeCell(grid), true);
    }

    void Enter() {
        GoIntoBuilding(kBakery, "Bakery");
        Wait(0.3);
    }

    /// A drag that now and then is cut off halfway: by a pause, or by the game being killed.
    void Stroke(Vec2 from, Vec2 to, bool cutOff) {
        Game().Down(0, from);
        // From 6 to 25 moves, so a cut at steps / 2 comes at move 3 to 12 and is always reached.
        const int steps = 6 + int(Index(20));
        // Half of the cut drags end in a kill. The roll is made only for a cut drag, as && stops
        // early.
        const bool killed = cutOff && Index(2) == 0;
        for (int i = 1; i <= steps; ++i) {
            Game().Move(0, from + (to - from) * float(i) / float(steps));
            if (!cutOff || i != steps / 2) continue;
            // Returns with the finger still down: the game that saw the touch is gone, and the new
            // one must not get its release.
            if (killed) return KillAndReturn();
            // After the pause the loop ends, but the release below is still sent, to a game that
            // may already have ended the drag.
            Game().Away(Uniform(1, 120));
            break;
        }
        Game().Up(0);
    }

    void KillAndReturn() {
        // The room has to be entered again through the menu and town, because a new start does not
        // open it.
        Kill();
        Start();
        WaitForBoot();
        Enter();
    }

    void Act() {
        const std::vector<std::string> tabs{"groundTab", "surfaceTab", "propsTab", "wallTab"};
        // Roll 0 kills the game, one step in 20. The other 19 rolls split by remainder: 8 drag
        // from the bag, 3 tap, 4 drag a placed piece, 2 try the controls and 2 change the tab.
        const size_t roll = Index(20);
        if (roll == 0) return KillAndReturn();
        switch (roll % 8) {
            case 0:
            case 1:
            case 2: {
                // Only filled slots of the page now shown can be dragged; an empty slot has an
                // empty id.
                std::vector<ScreenObject> full;
                for (int i = 0; i < 4; ++i)
                    for (const ScreenObject& slot : FindAll("Bakery/slots/slot" + std::to_string(i)))
                        if (!slot.id.empty()) full.push_back(slot);
                if (full.empty()) return TapAt(SomewhereInTheRoom());
                const ScreenObject& slot = full[Index(full.size())];
                return Stroke(slot.rect->Center(), AimFor(slot.id), Index(8) == 0);
            }
            case 3: return TapAt(SomewhereInTheRoom());
            case 4:
            case 5: {
                // Looks pieces up by every owned guid, so copies of one kind each count as a
                // candidate.
                std::vector<ScreenObject> placed;
                for (const auto& [guid, amount] : kOwned)
                    for (const ScreenObject& piece : FindAll("Bakery/content/" + guid)) placed.push_back(piece);
                const Vec2 from = placed.empty() ? SomewhereInTheRoom() : placed[Index(placed.size())].rect->Center();
                return Stroke(from, SomewhereInTheRoom(), Index(6) == 0);
            }
            case 6: {
                // The keep button is on the screen only while a piece is selected; without it the
                // step becomes a tap.
                if (!Has("keepFurniturebutton")) return TapAt(SomewhereInTheRoom());
                if (Index(2) == 0) return Game().Tap(CenterOf("keepFurniturebutton"));
                // Pressed on a control and let go in the room, beside it: the press is the control's alone.
                static const std::vector<std::string> kControls{"keepFurniturebutton", "Bakery/homeButton",
                                                                "Bakery/settingsButton", "Bakery/furnitureShopButton",
                                                                "Bakery/currencyButton"};
                const engine::Rect control = *Find(kControls[Index(kControls.size())]).rect;
                // Drawn again until it lies outside the control, as a release inside would be an
                // ordinary press of it.
                Vec2 to = SomewhereInTheRoom();
                while (control.Contains(to)) to = SomewhereInTheRoom();
                return Stroke(control.Center(), to, Index(6) == 0);
            }
            case 7:
                if (Has("Bakery/bagObject")) return Game().Tap(CenterOf(tabs[Index(tabs.size())]));
                return TapAt(SomewhereInTheRoom());
            default: return TapEmptyFloor();
        }
    }

    /// The bag and the layouts hold exactly what the player owns, and no two pieces share cells they may not share.
    void CheckWhatIsOwned(int step) {
        const SaveManager::Data save = Saved();
        // Pieces in the bag and in the layouts are added together: one lace-table in each makes
        // the two that are owned.
        std::map<std::string, int> count;
        for (const SaveManager::IsoFurniture& record : save.furnitureBag) count[record.guid] += record.amount;
        // Keyed by grid and by whether the piece is a carpet: a rug and a chair may share cells,
        // two rugs may not.
        std::map<std::pair<std::string, bool>, std::set<std::pair<int, int>>> taken;
        // A piece that does not ride on another must name one of these grids.
        std::set<std::string> grids{"bakery-floor", "bakery-left-wall", "bakery-right-wall"};
        std::vector<SaveManager::IsoPlacedFurniture> placed;
        for (const SaveManager::RoomPlacedFurniture& room : save.roomLayouts)
            for (const SaveManager::IsoPlacedFurniture& record : room.placedFurniture) placed.push_back(record);
        for (const SaveManager::IsoPlacedFurniture& record : placed) {
            ++count[record.guid];
            const scenes::DecorationPlan& plan = Plan(record.guid);
            const bool isCarpet = plan.placementFilter == FurniturePlacementFilter::Carpet;
            auto& cells = taken[{record.gridGuid, isCarpet}];
            for (int x = 0; x < plan.footprint.cells.x; ++x) {
                for (int y = 0; y < plan.footprint.cells.y; ++y) {
                    // The insert reports false when an earlier record already holds the cell.
                    const bool isFree = cells.insert({record.cellX + x, record.cellY + y}).second;
                    EXPECT_TRUE(isFree) << "step " << step << ": " << record.guid << " overlaps on " << record.gridGuid;
                }
            }
            EXPECT_TRUE(record.isOnSurface || grids.contains(record.gridGuid)) << step << " " << record.gridGuid;
        }
        mostPlaced_ = std::max(mostPlaced_, placed.size());
        // Reading count[guid] adds a zero for a missing piece, so afterwards every owned guid has
        // an entry, and a larger size below can only mean a guid the player never had.
        for (const auto& [guid, amount] : kOwned) EXPECT_EQ(count[guid], amount) << "step " << step << ": " << guid;
        EXPECT_EQ(count.size(), kOwned.size()) << "step " << step;
        // The checks of the save hold in any scene; those that follow need the room on the screen.
        if (!HasScene("Bakery")) return;
        EXPECT_EQ(FindAll("Bakery/GridLine").size(), 0u) << "step " << step << ": no drag is under way";
        size_t shown = 0;
        for (const auto& [guid, amount] : kOwned) shown += FindAll("Bakery/content/" + guid).size();
        EXPECT_EQ(shown, placed.size()) << "step " << step << ": the room shows what its layout holds";
    }
};

TEST_P(RandomRoom, WhateverThePlayerDoesTheBagAndTheRoomHoldWhatTheyOwn) {
    SaveManager::Data save = ReturningPlayer(4);
    for (const auto& [guid, amount] : kOwned) save.furnitureBag.push_back({guid, amount});
    // With both buildings unlocked, Enter finds the enter button and does not go through a
    // purchase.
    save.townMapUnlocks = {{kHouse, true}, {kBakery, true}};
    StartAtMenu(save);
    Enter();
    // Stops at the first failure, so the reported step is the one that broke the rule and not a
    // later result of it.
    for (int step = 0; step < 80 && !HasFailure(); ++step) {
        Act();
        // Lets a drop settle and the grid lines fade before they are counted.
        Wait(0.7);
        CheckWhatIsOwned(step);
    }
    EXPECT_GE(mostPlaced_, 4u) << "the player got some pieces into the room";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// Each seed is a test of its own with a fresh game.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomRoom, testing::Values(20261229u, 7u, 1234567u));

}  // namespace
