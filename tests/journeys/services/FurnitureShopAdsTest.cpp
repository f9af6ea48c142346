/*
 * Checks the furniture shop's two ads, one that draws new offers and one that gives a random
 * piece, against the six endings. OpenShopInTheHouse starts a new game for each ending, settles
 * the ad's outcome and walks through the town into the house until the first offer is there. The
 * tests then note the saved state, press, let SeeAdThrough end the ad and compare. Pays decides
 * which of the two results is expected.
 */
#include "journeys/home/HomeJourney.h"
#include "journeys/services/ServicesJourney.h"
#include "shell/hub/GameManager.h"

namespace {

using Ending = ServicesJourney::Ending;

/// The furniture shop's two rewarded ads, in the house's room.
class FurnitureShopAds : public HomeJourney {
protected:
    void OpenShopInTheHouse(Ending ending) {
        SaveManager::Data save = ReturningPlayer(4);
        save.adsTicket = ending == Ending::Ticket ? 3 : 0;
        save.premiumData.hasNoAds = ending == Ending::NoAds;
        StartAtMenu(save);
        // The ending's number is the index, so this order has to match that of Ending. The last
        // two are the ticket and the pack.
        const platform::AdOutcome outcomes[] = {platform::AdOutcome::Completed, platform::AdOutcome::Closed,
                                                platform::AdOutcome::Failed,    platform::AdOutcome::Unavailable,
                                                platform::AdOutcome::Completed, platform::AdOutcome::Completed};
        Game().SetOutcome(outcomes[size_t(ending)]);
        Tap("townButton");
        WaitForScene("Town");
        WaitForTransition();
        EnterBuilding(kHouse, "PembleHouse");
        Tap("furnitureShopButton");
        WaitFor("furnitureShop/offer0");
    }

    void SeeAdThrough(Ending ending) {
        // The prompt is answered only for a ticket; in the other endings there is no such button
        // to press.
        if (ending == Ending::Ticket) Tap("popUpYesButton");
        Wait(3);
        EXPECT_FALSE(Has("TestAd"));
    }

    int InBag(const std::string& guid) const {
        // Stops at the first entry with that guid and gives its amount; a piece that is not in the
        // bag counts as 0.
        for (const auto& piece : Saved().furnitureBag)
            if (piece.guid == guid) return piece.amount;
        return 0;
    }

    static bool Pays(Ending ending) {
        return ending == Ending::Completed || ending == Ending::Ticket || ending == Ending::NoAds;
    }
};

constexpr Ending kAllEndings[] = {Ending::Completed, Ending::Closed, Ending::Failed,
                                  Ending::NoneReady, Ending::Ticket, Ending::NoAds};

TEST_F(FurnitureShopAds, TheReRollDrawsNewOffersOnlyForAPaidAdAndKeepsTheRandomPiece) {
    for (const Ending ending : kAllEndings) {
        SCOPED_TRACE(int(ending));
        OpenShopInTheHouse(ending);
        const SaveManager::IsoShopTab before = Saved().furnitureShopTabs.at(0);
        Tap("refreshTabButton");
        SeeAdThrough(ending);
        const SaveManager::IsoShopTab after = Saved().furnitureShopTabs.at(0);
        // Compares two truths: the refresh time must have moved on if the ad paid, and must not
        // have moved on if it did not.
        EXPECT_EQ(after.lastRefreshOA > before.lastRefreshOA, Pays(ending));
        EXPECT_EQ(after.randomFurnitureId, before.randomFurnitureId);
        EXPECT_EQ(std::ranges::count(after.ids, before.randomFurnitureId), 0) << "the random piece is not on offer";
        EXPECT_EQ(Saved().adsTicket, ending == Ending::Ticket ? 2 : 0);
        EXPECT_TRUE(CanTap("refreshTabButton")) << "the shop goes on";
    }
}

TEST_F(FurnitureShopAds, TheRandomPieceGoesIntoTheBagOnlyForAPaidAd) {
    for (const Ending ending : kAllEndings) {
        SCOPED_TRACE(int(ending));
        OpenShopInTheHouse(ending);
        // This id is a position in the furniture list, not a guid. It is asserted to be 0 or more,
        // because a negative number turned into size_t becomes a huge index.
        const int position = Saved().furnitureShopTabs.at(0).randomFurnitureId;
        ASSERT_GE(position, 0);
        const std::string guid = GameManager::instance->isoFurnitureData->data.at(size_t(position)).guid;
        // The piece may already be in the bag, so the check is for one more than before.
        const int had = InBag(guid);
        Tap("randomFurnitureButton");
        SeeAdThrough(ending);
        Wait(2);
        EXPECT_EQ(InBag(guid), had + (Pays(ending) ? 1 : 0));
    }
}

}  // namespace
