/*
 * Works the development cheat list by touch inside the bakery and checks its effect on the room,
 * the bag and the furniture shop. One test fills the bag and then compares the shop's offers with
 * the forced catalogue version. The other compares the control flags of the cameras before the
 * list opens, while it is open and after it closes. Both must start in the town and enter the
 * building first.
 */
#include "home/room/IsoDragCamera.h"
#include "journeys/home/HomeJourney.h"
#include "shell/content/Catalogues.h"

namespace {

/// A development build in a room of the town.
class CheatPanelRoomTest : public HomeJourney {
protected:
    // Set in the constructor, so it is in place before a test body starts the game.
    CheatPanelRoomTest() { options.development = true; }

    // The button is a toggle, so it is tapped first only if the list is closed. The list is closed
    // again at the end, which leaves the room free for the next touch.
    void PressInList(std::string_view method) {
        if (!Has("debugScrollView")) Tap("toggleScrollViewButton");
        Wait(0.3);
        Tap(std::string(method) + "/button");
        Tap("toggleScrollViewButton");
        WaitUntilGone("debugScrollView");
    }
    static std::vector<bool> CameraControls() {
        std::vector<bool> flags;
        for (const IsoDragCamera* camera : engine::FindComponents<IsoDragCamera>(true))
            flags.push_back(camera->control);
        return flags;
    }
    // A stored version below 1 counts as 1: for 0 the result is max(0, 1) = 1.
    static int VersionOf(const std::string& guid) {
        return std::max(Catalogues::Get().isoFurnitureData.GetByGuid(guid)->versionId, 1);
    }
};

TEST_F(CheatPanelRoomTest, TheBagGetsEveryPieceAndTheShopKeepsToTheForcedVersion) {
    StartInTown(1000);
    EnterBuilding(kBakery, "Bakery");
    const size_t pieces = Catalogues::Get().isoFurnitureData.data.size();
    const size_t held = SaveManager::data->furnitureBag.size();
    PressInList("AddFurnitureToBag");
    // Only the pieces not yet held are added: with 100 in the catalogue and 3 in the bag, the log
    // must say 97.
    EXPECT_TRUE(Logged(fmt::format("[Cheat] AddFurnitureToBag, added: {}", pieces - held)));
    EXPECT_EQ(SaveManager::data->furnitureBag.size(), pieces);

    for (const int version : {1, 2}) {
        SCOPED_TRACE(version);
        PressInList(version == 1 ? "ForceIsoShopVersion1" : "ForceIsoShopVersion2");
        size_t offered = 0;
        for (const char* tab : {"buttonGround", "buttonSurface", "buttonProps", "buttonWall"})
            for (const std::string& offer : Offers(tab)) {
                EXPECT_EQ(VersionOf(offer), version) << offer;
                ++offered;
            }
        // Without this lower bound, a shop with no offers would pass the loops above untested.
        EXPECT_GT(offered, 8u);
        CloseShop();
    }
}

TEST_F(CheatPanelRoomTest, TheOpenListHoldsTheRoomStillAndClosingItGivesBackEachCamera) {
    StartInTown(1000);
    EnterBuilding(kBakery, "Bakery");
    const std::vector<bool> free = CameraControls();
    // With no camera found, both comparisons below would hold for two empty lists.
    ASSERT_FALSE(free.empty());
    Tap("toggleScrollViewButton");
    EXPECT_EQ(CameraControls(), std::vector<bool>(free.size(), false));
    Tap("toggleScrollViewButton");
    EXPECT_EQ(CameraControls(), free);
}

}  // namespace
