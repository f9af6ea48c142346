/*
 * Buys the shop's products through the test store and checks what is granted, what is recorded and
 * that a purchase is delivered once, also across a kill or a restart. Buyer gives fixed balances
 * and PressBuy opens the right tab and presses the price. WaitForStore then waits for the store's
 * sheet and the spinner to go, after which Saved can be read. PressBuy starts from the menu, so a
 * second purchase in a shop that is still open is tapped directly.
 */
#include "journeys/services/ServicesJourney.h"
#include "services/shop/IAPManager.h"

namespace {

using platform::PurchaseOutcome;

class Purchases : public ServicesJourney {
protected:
    static constexpr int kGold = 1000, kEnergy = 3;

    SaveManager::Data Buyer() const {
        SaveManager::Data save = PlayerFor(Ending::Completed);
        save.gold = kGold;
        save.energy = kEnergy;
        return save;
    }

    /// Opens the shop on the tab that holds the product and presses its price.
    void PressBuy(std::string_view button, bool isPack) {
        // Packs and currencies sit on separate tabs, each with its own scroll area, so the same
        // flag picks the menu button here and the scroll area below.
        Tap(isPack ? "cashShopButton" : "currencyButton");
        WaitForTransition();
        const std::string press = std::string(button) + "/button";
        ScrollTo(press, isPack ? "promoScroll" : "currencyScroll");
        Tap(press);
    }

    void WaitForStore() {
        // The sheet goes first and the spinner after it. Waiting for the spinner alone could pass
        // before the purchase is answered.
        WaitUntilGone("TestPurchase");
        WaitUntilGone("purchasedLoading");
        Wait(1);
    }

    int Pieces(const SaveManager::Data& save) const {
        int pieces = 0;
        for (const auto& piece : save.furnitureBag) pieces += piece.amount;
        return pieces;
    }
};

TEST_F(Purchases, TheShopsWordsFitInEveryLanguage) {
    for (int language = 0; language < StringT::kLanguageCount; ++language) {
        SCOPED_TRACE(StringT::NameOf(StringT::Language(language)));
        SaveManager::Data save = Buyer();
        save.settingData.language = StringT::Language(language);
        StartAtMenu(save);
        Tap("cashShopButton");
        WaitForTransition();
        EXPECT_THAT(BrokenTexts(), testing::IsEmpty());
        Tap("currencyTabButton");
        Wait(1);
        EXPECT_THAT(BrokenTexts(), testing::IsEmpty());
        ScrollTo("goldAdsButton/button");
        EXPECT_THAT(BrokenTexts(), testing::IsEmpty());
    }
}

TEST_F(Purchases, EachProductIsGrantedAndRecordedAndOutlivesAKill) {
    struct Product {
        const char* button;
        bool isPack;
        const char* id;
        const char* currency;
        int amount;
        int energy, gold, tickets;
    };
    // The last three numbers are what is added: the starter pack takes energy from 3 to 18, gold
    // from 1000 to 4000 and tickets from 0 to 10. The amount is what the record must say, and -1
    // marks the one pack whose record holds the number of furniture pieces delivered.
    for (const Product& product : {
             Product{"starterPack", true, "starterpack", "pack", 0, 15, 3000, 10},
             {"infiniteEnergyPack", true, "energypass", "pack", 9999, 0, 0, 0},
             {"megaStickerPack", true, "megastickerpack", "pack", -1, 0, 0, 0},
             {"noAdsPack", true, "noads", "pack", 0, 0, 0, 0},
             {"energyShop1", false, "energy_5", "energy", 5, 5, 0, 0},
             {"energyShop2", false, "energy_15", "energy", 15, 15, 0, 0},
             {"energyShop3", false, "energy_30", "energy", 30, 30, 0, 0},
             {"goldShop1", false, "gold_1500", "gold", 1500, 0, 1500, 0},
             {"goldShop2", false, "gold_5000", "gold", 5000, 0, 5000, 0},
             {"goldShop3", false, "gold_12000", "gold", 12000, 0, 12000, 0},
             {"adsSkipShop1", false, "adskip_10", "adsskip", 10, 0, 0, 10},
             {"adsSkipShop2", false, "adskip_25", "adsskip", 25, 0, 0, 25},
             {"adsSkipShop3", false, "adskip_50", "adsskip", 50, 0, 0, 50},
         }) {
        SCOPED_TRACE(product.id);
        StartAtMenu(Buyer());
        ForgetCalls();
        PressBuy(product.button, product.isPack);
        WaitFor("TestPurchase");
        EXPECT_TRUE(Has("purchasedLoading"));
        WaitForStore();
        // The checks below read the state after a new start, so a grant that had lived only in
        // memory would be missed here.
        Kill();
        Start();
        WaitForBoot();

        const SaveManager::Data saved = Saved();
        EXPECT_EQ(saved.energy, kEnergy + product.energy);
        EXPECT_EQ(saved.gold, kGold + product.gold);
        EXPECT_EQ(saved.adsTicket, product.tickets);
        // Must hold before front() is used, which is undefined on an empty log.
        ASSERT_EQ(saved.premiumData.transactionLog.size(), 1u);
        const SaveManager::IAPRecord& record = saved.premiumData.transactionLog.front();
        EXPECT_EQ(record.productID, product.id);
        EXPECT_EQ(record.currency, product.currency);
        EXPECT_EQ(record.amount, product.amount < 0 ? Pieces(saved) : product.amount);
        // The clock's local time is turned into UTC by taking the offset away. These dates count
        // in days, so 0.01 allows about 14 minutes, while an offset forgotten by one hour would be
        // off by about 0.04.
        EXPECT_NEAR(record.dateOA, options.now.AddHours(-options.utcOffsetHours).ToOADate(), 0.01) << "in UTC";
        const SaveManager::PremiumData& premium = saved.premiumData;
        // Each flag is compared with its own product, so a purchase must set its flag and leave
        // the other three unset.
        EXPECT_EQ(premium.hasStarterPack, product.id == std::string_view("starterpack"));
        EXPECT_EQ(premium.hasInfiniteEnergyPack, product.id == std::string_view("energypass"));
        EXPECT_EQ(premium.hasMegaStickerPack, product.id == std::string_view("megastickerpack"));
        EXPECT_EQ(premium.hasNoAds, product.id == std::string_view("noads"));
        // The calls were last forgotten before the purchase, so a second confirmation at the new
        // start would be counted too.
        EXPECT_EQ(Calls("store", "confirm").size(), 1u) << "told once that it is delivered";
    }
}

TEST_F(Purchases, ACancelledOrFailedPurchaseChangesNothingAndTheSpinnerGoes) {
    for (const PurchaseOutcome outcome : {PurchaseOutcome::Cancelled, PurchaseOutcome::Failed}) {
        StartAtMenu(Buyer());
        Game().SetOutcome(outcome);
        PressBuy("goldShop2", false);
        WaitForStore();
        EXPECT_FALSE(Has("purchasedLoading"));
        EXPECT_TRUE(CanTap("goldShop2/button"));
        const SaveManager::Data saved = Saved();
        EXPECT_EQ(saved.gold, kGold);
        EXPECT_TRUE(saved.premiumData.transactionLog.empty());
    }
}

TEST_F(Purchases, TheTestSheetsButtonsAnswerAtOnce) {
    StartAtMenu(Buyer());
    PressBuy("adsSkipShop1", false);
    Tap("cancelButton");
    WaitForStore();
    EXPECT_EQ(Saved().adsTicket, 0);
    // The shop is still open after the cancelled purchase, so the price is pressed again directly.
    Tap("adsSkipShop1/button");
    Tap("confirmButton");
    WaitForStore();
    EXPECT_EQ(Saved().adsTicket, 10);
    // The cancelled attempt leaves no record; the one entry belongs to the confirmed purchase.
    EXPECT_EQ(Saved().premiumData.transactionLog.size(), 1u);
    EXPECT_EQ(TextOf("ticketPanel"), "10");
}

TEST_F(Purchases, TheBackKeyClosesTheShopBehindTheTransition) {
    StartAtMenu(Buyer());
    Tap("cashShopButton");
    WaitForTransition();
    Game().Back();
    EXPECT_TRUE(Has("cashShop")) << "until the screen is covered";
    WaitForTransition();
    EXPECT_FALSE(Has("cashShop"));
    EXPECT_TRUE(CanTap("playButton"));
    // One press must close the shop and go no further, or the menu behind it would ask about
    // leaving the game.
    EXPECT_FALSE(Has("exitPopUp"));
}

TEST_F(Purchases, APaidPurchaseThatAKillCutsOffIsDeliveredAtTheNextStart) {
    StartAtMenu(Buyer());
    ForgetCalls();
    PressBuy("goldShop1", false);
    // The kill has to fall between the store's answer and the grant. The unchanged gold after it
    // proves that the purchase was paid but not yet delivered.
    WaitUntil([&] { return !Calls("store", "answer").empty(); }, "the store's answer");
    Kill();
    EXPECT_EQ(Saved().gold, kGold);

    Start();
    WaitForBoot();
    WaitUntil([&] { return !Calls("store", "confirm").empty(); }, "the delivery");
    EXPECT_EQ(Saved().gold, kGold + 1500);
    EXPECT_EQ(Saved().premiumData.transactionLog.size(), 1u);
    // By now the purchase is confirmed, so another start must not bring it again: the gold stays
    // at 2500.
    Restart();
    WaitForBoot();
    Wait(2);
    EXPECT_EQ(Saved().gold, kGold + 1500) << "delivered once";
}

TEST_F(Purchases, APurchaseThatEndsWhileTheGameRestartsIsGrantedOnceItIsBack) {
    StartAtMenu(Buyer());
    PressBuy("goldShop3", false);
    WaitFor("TestPurchase");
    // The purchase is already under way when the game is left for 15 minutes, long enough for it
    // to restart on return. The grant must then reach the new game.
    Game().Away(15 * 60);
    WaitForBoot();
    WaitUntil([&] { return Saved().gold == kGold + 12000; }, "the grant");
    EXPECT_EQ(Saved().premiumData.transactionLog.size(), 1u);
    EXPECT_EQ(engine::FindComponents<IAPManager>(true).size(), 1u) << "one cash shop, the one that heard the store";
    EXPECT_FALSE(Has("purchasedLoading"));
}

TEST_F(Purchases, TheEnergyPassEndsTheSaleOfEnergyAndNoAdsCannotBeBoughtTwice) {
    SaveManager::Data save = Buyer();
    // The pass is set straight in the save, as this part is about what the shop then shows and not
    // about buying it.
    save.premiumData.hasInfiniteEnergyPack = true;
    StartAtMenu(save);
    Tap("currencyButton");
    WaitForTransition();
    for (const char* button : {"energyShop1/button", "energyShop2/button", "energyShop3/button"})
        EXPECT_FALSE(Has(button)) << button;
    EXPECT_TRUE(CanTap("goldShop1/button"));

    StartAtMenu(Buyer());
    PressBuy("noAdsPack", true);
    WaitForStore();
    EXPECT_TRUE(Saved().premiumData.hasNoAds);
    ForgetCalls();
    // The pack's tab is still open after the first purchase. The refusal has to come before the
    // store's sheet does, and it must take the spinner away and add no second record.
    Tap("noAdsPack/button");
    WaitUntil([&] { return !Has("purchasedLoading"); }, "the refusal");
    EXPECT_FALSE(Has("TestPurchase"));
    EXPECT_EQ(Saved().premiumData.transactionLog.size(), 1u);
    EXPECT_TRUE(Logged("OnPurchaseFailed"));
}

}  // namespace
