/*
 * Plays the town through taps and the back key, then compares the screen with the stored save. A
 * test begins with StartInTown and a sum of gold, or with StartAtMenu where the save itself has to
 * be prepared, and goes into a room with EnterBuilding. Saved and ReadSave are called again after
 * an action, because a copy taken earlier does not show later changes. A tap that changes the
 * scene is followed by waits for the scene and the transition before the next step.
 */
#include "journeys/home/HomeJourney.h"

namespace {

class Town : public HomeJourney {};

TEST_F(Town, AFirstVisitOpensTheHouseAndPricesTheOthers) {
    // 150 is less than the bakery's price of 200, so the purchase further down has to be refused.
    StartInTown(150);
    const SaveManager::Data save = Saved();
    ASSERT_EQ(save.townMapUnlocks.size(), 5u);
    EXPECT_EQ(save.townMapUnlocks[0].ID, kHouse);
    EXPECT_TRUE(save.townMapUnlocks[0].isUnlocked);
    // Entry 0 is the house, which a first visit opens, so the check for locked buildings starts at
    // 1.
    for (size_t i = 1; i < save.townMapUnlocks.size(); ++i) EXPECT_FALSE(save.townMapUnlocks[i].isUnlocked);
    EXPECT_TRUE(Has("tags Pemble House/enterButton"));
    EXPECT_EQ(TextOf(std::string("tags ") + kBakery + "/priceTMP"), "200");

    // The popup opens and can be confirmed even without enough gold; the refusal shows in the gold
    // and the lock staying as they were.
    Tap(std::string("tags ") + kBakery + "/purchaseButton");
    Tap("townPurchasePopUp/confirmButton");
    Wait(1.5);
    EXPECT_EQ(Saved().gold, 150) << "too little gold buys nothing";
    EXPECT_FALSE(Saved().townMapUnlocks[1].isUnlocked);
}

TEST_F(Town, ABuildingIsPaidForOnceAndEveryCounterShowsWhatIsLeft) {
    StartInTown(500);
    Tap(std::string("tags ") + kBakery + "/purchaseButton");
    // The position is measured while the popup is open. The raw taps below then hit the same spot
    // even when the button is closing or gone, where a tap by name would have to find it first.
    const engine::Vec2 confirm = CenterOf("townPurchasePopUp/confirmButton");
    Game().Tap(confirm);
    Game().Tap(confirm);
    Wait(0.1);
    Game().Tap(confirm);
    Wait(1);
    // Three taps on confirm may charge only once: 500 - 200 = 300. A second charge would leave
    // 100.
    EXPECT_EQ(Saved().gold, 300);
    EXPECT_EQ(TextOf("Town/currencyTMP"), "300");
    Tap("homeButton");
    WaitForScene("Main");
    WaitForTransition();
    EXPECT_EQ(TextOf("goldTMP"), "300");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Town, TheBackKeyLeavesARoomForTheTownAndTheTownForTheMenu) {
    StartInTown(0);
    // The house can be entered with no gold because a first visit opens it.
    EnterBuilding(kHouse, "PembleHouse");
    Tap("furnitureShopButton");
    WaitFor("furnitureShop/offer0");
    Game().Back();
    WaitUntilGone("furnitureShop");
    EXPECT_TRUE(HasScene("PembleHouse")) << "the first press closes the shop";
    Game().Back();
    WaitForScene("Town");
    WaitForTransition();
    Game().Back();
    WaitForScene("Main");
}

TEST_F(Town, TheFurnitureShopClosesWithOneSoundByItsButtonAndByTheBackKey) {
    StartInTown(0);
    EnterBuilding(kHouse, "PembleHouse");
    // Both ways of closing run in the same room, so the second pass also shows that the shop opens
    // again after the first.
    for (bool byButton : {true, false}) {
        Tap("furnitureShopButton");
        WaitFor("furnitureShop/offer0");
        Wait(0.6);
        // Forgetting the calls made so far keeps the sounds of opening out of the count below.
        ForgetCalls();
        if (byButton)
            Tap("furnitureShop/closeButton");
        else
            Game().Back();
        WaitUntilGone("furnitureShop");
        int deselects = 0;
        // Each comparison adds 1 for the deselect clip and 0 for another clip, so different sounds
        // do not disturb the count.
        for (const auto& call : Calls("audio", "play")) deselects += call.args.Get<std::string>("clip") == "deselect";
        EXPECT_EQ(deselects, 1) << (byButton ? "the close button" : "the back key");
    }
}

TEST_F(Town, AKillJustAfterAPurchaseKeepsTheGoldAndThePieceTogether) {
    StartInTown(300);
    EnterBuilding(kHouse, "PembleHouse");
    const std::vector<std::string> offers = Offers("buttonGround");
    ASSERT_FALSE(offers.empty());
    Tap("furnitureShop/" + offers[0] + "/buyButton");
    // There is no wait between the tap and the kill, so gold, piece and bought slot must all be
    // stored by the time the tap returns.
    Kill();
    const SaveManager::Data save = Saved();
    // The price is worked out from the gold that is left, so the test does not depend on which
    // piece is offered: 120 left would mean a price of 180.
    const int price = 300 - save.gold;
    ASSERT_EQ(save.furnitureBag.size(), 1u);
    EXPECT_EQ(save.furnitureBag[0].guid, offers[0]);
    EXPECT_GT(price, 0);
    // The first offer was bought, so slot 0 is the one to be marked.
    EXPECT_EQ(save.furnitureShopTabs[0].boughtSlots, std::vector<int>{0});
}

}  // namespace

namespace {

TEST_F(Town, EveryTextOfTheTownTheRoomsAndTheShopFitsInEveryLanguage) {
    for (int language = 0; language < StringT::kLanguageCount; ++language) {
        SCOPED_TRACE(StringT::NameOf(StringT::Language(language)));
        SaveManager::Data save = ReturningPlayer(4);
        save.settingData.language = StringT::Language(language);
        save.furnitureBag = {{"daisy-rug", 3}};
        // Five digits make the counters wider than the small sums of the other tests do.
        save.gold = 12345;
        StartAtMenu(save);
        Tap("townButton");
        WaitForScene("Town");
        WaitForTransition();
        Tap(std::string("tags ") + kBakery + "/purchaseButton");
        Wait(0.5);
        // The texts are checked once for each screen: the town with its purchase popup, the room,
        // and the room with the shop open.
        EXPECT_THAT(BrokenTexts(), testing::IsEmpty());
        Tap("townPurchasePopUp/closeButton");
        EnterBuilding(kHouse, "PembleHouse");
        EXPECT_THAT(BrokenTexts(), testing::IsEmpty());
        Tap("furnitureShopButton");
        WaitFor("furnitureShop/offer0");
        Wait(0.5);
        EXPECT_THAT(BrokenTexts(), testing::IsEmpty());
    }
}

}  // namespace

namespace {

TEST_F(Town, BuildingsAddedSinceTheFirstVisitJoinTheSaveLocked) {
    SaveManager::Data save = ReturningPlayer(4);
    // The save knows one building only, and not the house. The town must add the other four behind
    // it, keeping the bakery first and unlocked.
    save.townMapUnlocks = {{kBakery, true}};
    StartAtMenu(save);
    Tap("townButton");
    WaitForScene("Town");
    WaitForTransition();
    const SaveManager::Data after = Saved();
    ASSERT_EQ(after.townMapUnlocks.size(), 5u);
    EXPECT_EQ(after.townMapUnlocks[0].ID, kBakery);
    EXPECT_EQ(after.townMapUnlocks[1].ID, kHouse);
    EXPECT_FALSE(after.townMapUnlocks[1].isUnlocked) << "the house opens by itself only on a first visit";
    EXPECT_TRUE(Has(std::string("tags ") + kBakery + "/enterButton"));
}

TEST_F(Town, APieceThatCostsMoreThanTheGoldLeadsToTheCurrencyShopAndChangesNothing) {
    StartInTown(0);
    EnterBuilding(kHouse, "PembleHouse");
    const std::vector<std::string> offers = Offers("buttonGround");
    ASSERT_FALSE(offers.empty());
    // Read after Offers has opened the shop, so that the comparison covers the tap on the buy
    // button alone.
    const Json before = ReadSave();
    Tap("furnitureShop/" + offers[0] + "/buyButton");
    // The pause gives a late write time to reach the save before it is compared.
    Wait(1);
    EXPECT_TRUE(Logged("GoToCurrencyShop called"));
    EXPECT_EQ(ReadSave()["gold"], before["gold"]);
    EXPECT_EQ(ReadSave()["furnitureBag"], before["furnitureBag"]);
    EXPECT_EQ(ReadSave()["furnitureShopTabs"], before["furnitureShopTabs"]);
}

}  // namespace

namespace {

TEST_F(Town, EveryBuildingCanBeBoughtEnteredAndLeftForTheTown) {
    // Pairs the ID of each building with the name of its room's scene. The house stands last and
    // adds nothing to the sum below, since it is open from the start.
    const std::vector<std::pair<std::string, std::string>> buildings{
        {kBakery, "Bakery"},
        {"27e9a6b1-c3d8-4f05-8b74-19d5e0c2a6f8", "TeaHouse"},
        {"b54f1c92-7a6e-4d3b-a0e8-52c7d9f41e60", "Library"},
        {"f1a83d47-09ce-4b96-b2f5-c84e6a1d7053", "Lighthouse"},
        {kHouse, "PembleHouse"}};
    // The sum is the four prices added up, 2150 in all. The final check for 0 gold therefore fails
    // if a building is charged twice, left out or priced differently.
    StartInTown(200 + 400 + 650 + 900);
    for (const auto& [guid, scene] : buildings) {
        SCOPED_TRACE(scene);
        // The loop has no purchase step of its own: EnterBuilding has to buy a building that is
        // still locked.
        EnterBuilding(guid, scene);
        EXPECT_TRUE(Has(scene + "/bagObject"));
        Tap(scene + "/homeButton");
        WaitForScene("Town");
        WaitForTransition();
        // The town can be up while the room is still being removed, so the next building waits
        // until that scene has gone.
        WaitUntil([&] { return !HasScene(scene); }, "the room to go");
    }
    EXPECT_EQ(Saved().gold, 0);
    for (const SaveManager::TownUnlockSave& building : Saved().townMapUnlocks) EXPECT_TRUE(building.isUnlocked);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
