#pragma once

#include "engine/scene/Application.h"
#include "support/Journey.h"

/// A journey through the cash shop and the ads, with the ways an ad can end.
class ServicesJourney : public Journey {
public:
    enum class Ending { Completed, Closed, Failed, NoneReady, Ticket, NoAds };

protected:
    static std::string_view NameOf(Ending ending) {
        constexpr std::string_view kNames[] = {"completed", "closed", "failed", "none ready", "ticket", "no-ads"};
        return kNames[size_t(ending)];
    }
    static bool Pays(Ending ending) {
        return ending == Ending::Completed || ending == Ending::Ticket || ending == Ending::NoAds;
    }

    /// A returning player with three tickets for `Ticket` and the no-ads pack for `NoAds`; each video ends so.
    SaveManager::Data PlayerFor(Ending ending, int levelsDone = 1) const {
        SaveManager::Data save = ReturningPlayer(levelsDone);
        save.gold = 1000;
        save.energy = 3;
        save.adsTicket = ending == Ending::Ticket ? 3 : 0;
        save.premiumData.hasNoAds = ending == Ending::NoAds;
        return save;
    }

    void SetOutcomeFor(Ending ending) {
        using platform::AdOutcome;
        if (ending == Ending::Closed) return Game().SetOutcome(AdOutcome::Closed);
        if (ending == Ending::Failed) return Game().SetOutcome(AdOutcome::Failed);
        Game().SetOutcome(ending == Ending::NoneReady ? AdOutcome::Unavailable : AdOutcome::Completed);
    }

    /// After a press that asks for an ad: spends the ticket, or lets the video run to its end.
    void SeeAdThrough(Ending ending) {
        if (ending == Ending::Ticket) Tap("popUpYesButton");
        if (ending != Ending::NoAds && ending != Ending::Ticket && ending != Ending::NoneReady) WaitFor("TestAd");
        Wait(3);
        EXPECT_FALSE(Has("TestAd"));
        EXPECT_FALSE(Has("adTicketPrompt"));
        EXPECT_EQ(engine::App().targetFrameRate, 60) << "the video gives the frames back";
    }

    void OpenCurrencyShop() {
        Tap("currencyButton");
        WaitForTransition();
        WaitFor("currencyTab");
    }

    /// Drags the open tab's list up until a tap would reach the control.
    void ScrollTo(std::string_view query, std::string_view list = "currencyScroll") {
        for (int i = 0; i < 12 && !CanTap(query); ++i) {
            const engine::Vec2 middle = CenterOf(list);
            Game().Drag(middle - engine::Vec2{0, 300}, middle + engine::Vec2{0, 300}, 0.3);
            Wait(1);
        }
    }

    /// The records of the purchase log with this id.
    int RecordsOf(const SaveManager::Data& save, std::string_view id) const {
        const auto& log = save.premiumData.transactionLog;
        return int(std::count_if(log.begin(), log.end(), [id](const auto& record) { return record.productID == id; }));
    }
};
