/*
 * Builds a late save by playing: it enters each building in the town's data, drags the listed
 * pieces from the bag onto the room's grids, and goes back to the menu. At the end it counts the
 * placed furniture and writes the save to the path given in the environment. Without that path the
 * test is skipped, so an ordinary run leaves no file behind.
 */
#include <cstdlib>
#include <fstream>

#include "engine/storage/Assets.h"
#include "journeys/home/HomeJourney.h"
#include "journeys/monkey/Monkey.h"

namespace {

using engine::Vec2;

// One piece to place: the tab of the bag that lists it, the grid it goes on and its cell there.
// The tab must be the right one, since the piece is looked for only under that tab.
struct Placement {
    const char* guid;
    const char* tab;
    GridType grid;
    Vec2 cell;
};

/// What each room gets: a carpet, furniture on the floor and a picture on each wall.
const std::vector<std::pair<std::string, std::vector<Placement>>> kRooms{
    {"PembleHouse",
     {{"daisy-rug", "groundTab", GridType::Floor, {1, 1}},
      {"butter-armchair", "groundTab", GridType::Floor, {7, 2}},
      {"lace-table", "surfaceTab", GridType::Floor, {4, 7}},
      {"sunny-window", "wallTab", GridType::WallRight, {2, 1}},
      {"cuckoo-clock", "wallTab", GridType::WallLeft, {3, 1}}}},
    {"Bakery",
     {{"moon-rug", "groundTab", GridType::Floor, {2, 2}},
      {"mint-stove", "groundTab", GridType::Floor, {8, 8}},
      {"kitchen-counter", "surfaceTab", GridType::Floor, {6, 2}},
      {"jam-shelf", "wallTab", GridType::WallRight, {4, 2}},
      {"pan-rack", "wallTab", GridType::WallLeft, {2, 1}}}},
    {"TeaHouse",
     {{"melon-mat", "groundTab", GridType::Floor, {3, 3}},
      {"heart-chair", "groundTab", GridType::Floor, {8, 3}},
      {"gingham-table", "surfaceTab", GridType::Floor, {5, 6}},
      {"flower-wreath", "wallTab", GridType::WallRight, {5, 1}},
      {"daisy-plate", "wallTab", GridType::WallLeft, {6, 2}}}},
    {"Library",
     {{"patchwork-rug", "groundTab", GridType::Floor, {2, 5}},
      {"oak-bookshelf", "groundTab", GridType::Floor, {9, 9}},
      {"writing-desk", "surfaceTab", GridType::Floor, {6, 2}},
      {"sailboat-picture", "wallTab", GridType::WallRight, {3, 1}},
      {"pemble-portrait", "wallTab", GridType::WallLeft, {4, 1}}}},
    {"Lighthouse",
     {{"striped-runner", "groundTab", GridType::Floor, {3, 2}},
      {"leafy-plant", "groundTab", GridType::Floor, {9, 2}},
      {"stump-table", "surfaceTab", GridType::Floor, {5, 7}},
      {"life-ring", "wallTab", GridType::WallRight, {6, 1}},
      {"moonlit-window", "wallTab", GridType::WallLeft, {2, 1}}}},
};

/// Makes the save that the long monkey starts from late in the game, by touch: every building bought, each room
/// furnished from the bag. Run it again when the rooms change:
/// PEMBLE_WRITE_LATE_SAVE=tests/journeys/monkey/late-save.json journeys_tests --gtest_filter=LateSave.*
class LateSave : public HomeJourney {};

TEST_F(LateSave, IsFurnishedByTouch) {
    // Serves as both the switch and the destination. A relative path is taken from the directory
    // the test runs in.
    const char* target = std::getenv("PEMBLE_WRITE_LATE_SAVE");
    if (!target) GTEST_SKIP() << "PEMBLE_WRITE_LATE_SAVE is not set";
    StartAtMenu(Monkey::LateProgress(ReturningPlayer(Monkey::LevelCount() - 2)));
    const engine::Json buildings = engine::assets::LoadJson("town/buildings");
    for (const engine::Json& building : buildings.Items("buildings")) {
        const std::string scene = building.Get<std::string>("interiorScene");
        GoIntoBuilding(building.Get<std::string>("guid"), scene);
        Wait(1);
        // The room is found by its scene's name. A building whose scene is not in the table is
        // entered and left without being furnished.
        for (const auto& [room, placements] : kRooms) {
            if (room != scene) continue;
            for (const Placement& placement : placements) {
                Tap(placement.tab);
                Wait(0.3);
                const std::string slot = scene + "/slots/" + placement.guid;
                // Turns the bag's pages until the piece shows, at most six times, and stops early
                // when there is no next page to press.
                for (int page = 0; page < 6 && !Has(slot) && CanTap(scene + "/nextButton"); ++page) {
                    Tap(scene + "/nextButton");
                    Wait(0.3);
                }
                // A piece that is not in the bag is passed over, so that one missing item does not
                // end the run; the count at the end sets the limit.
                if (!Has(slot)) continue;
                DragFromBag(placement.guid,
                            FingerFor(Plan(placement.guid), RoomGrid(placement.grid), {0, 0}, placement.cell, true));
                TapEmptyFloor();
            }
        }
        Tap(scene + "/homeButton");
        WaitForScene("Town");
        WaitForTransition();
        // Each building is entered from the main menu, so the way back goes through the town to
        // there.
        Tap("Town/homeButton");
        WaitForScene("Main");
        WaitForTransition();
    }
    int placed = 0;
    for (const SaveManager::RoomPlacedFurniture& room : Saved().roomLayouts) placed += int(room.placedFurniture.size());
    // The table lists 25 pieces, five for each of five rooms, and at least 15 pieces must be found
    // in the save.
    EXPECT_GE(placed, 15);
    // The save goes under a key of its own in the file, indented by two, and replaces whatever the
    // file held before.
    std::ofstream(target) << engine::Json().Set("save", ReadSave()).Dump(2) << "\n";
}

}  // namespace
