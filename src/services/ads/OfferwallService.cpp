/*
 * Passes the offerwall port's events on to the game and leads a show from request to screen.
 * Enabling registers the handlers and, if needed, starts a delayed connect, after which the
 * balance is asked for. ShowOfferwall only requests content; the answer comes back through
 * OnPlacementRequest, which raises the loaded event and puts the wall on screen. Handlers are
 * registered under this component, so whatever OnEnable adds, directly or through
 * AddCurrencyHandlers, OnDisable has to remove.
 */
#include "services/ads/OfferwallService.h"

#include "engine/core/Log.h"
#include "engine/ports/Offerwall.h"
#include "engine/scene/Application.h"
#include "engine/storage/Deployment.h"
#include "engine/storage/Preferences.h"
#include "framework/consent/CCPA.h"

namespace {

engine::Offerwall& Wall() { return engine::App().Port<engine::Offerwall>(); }

}  // namespace

void OfferwallService::OnEnable() {
    engine::Offerwall& wall = Wall();
    wall.onConnected.Add(this, [] {
        engine::log::Info("Wallgate. Connect Success");
        Wall().AskCurrencyBalance();
    });
    wall.onConnectFailed.Add(this, [](int code, const std::string& message) {
        engine::log::Info("Wallgate. HandleConnectFailed, code: {}, message: {}", code, message);
    });
    wall.onPlacementRequest.Add(this, [this](const std::string& placement, bool hasContent, const std::string& why) {
        OnPlacementRequest(placement, hasContent, why);
    });
    wall.onContentReady.Add(this, [](const std::string& placement, bool hasContent) {
        engine::log::Info("WGPlacement. HandlePlacementContentReady for placement: {}", placement);
        if (!hasContent) engine::log::Info("WGPlacement. no content");
    });
    // The request is completed at once and nothing is granted for it here; reward requests below
    // are treated the same way.
    wall.onPurchaseRequest.Add(this, [](const std::string& placement) {
        engine::log::Info("WGPlacement. HandleOnPurchaseRequest");
        Wall().CompleteActionRequest(placement);
    });
    wall.onRewardRequest.Add(this, [](const std::string& placement) {
        engine::log::Info("WGPlacement. HandleOnRewardRequest");
        Wall().CompleteActionRequest(placement);
    });
    wall.onContentShown.Add(this,
                            [](const std::string&) { engine::log::Info("WGPlacement. HandlePlacementContentShow"); });
    wall.onContentDismissed.Add(
        this, [](const std::string&) { engine::log::Info("WGPlacement. HandlePlacementContentDismiss"); });
    wall.onBalance.Add(this, [](const std::string& currency, int balance) {
        engine::log::Info("Wallgate. HandleGetCurrencyBalanceResponse: currencyName: {}, balance: {}", currency,
                          balance);
        // Overwrites the stored balance with the reported total instead of adding to it, so a
        // repeated answer changes nothing.
        engine::Prefs().SetInt("currentEarnedCurrencyBalance", balance);
    });
    AddCurrencyHandlers(wall);
    wall.onEarnedCurrency.Add(this, [this](const std::string& currency, int amount) {
        engine::log::Info("Wallgate. HandleEarnedCurrency: currencyName: {}, amount: {}", currency, amount);
        onOfferwallCreditAvaible.Invoke(amount);
    });
    // A wall that is still connected from an earlier enable skips the delay and the connect.
    if (!wall.IsConnected() && !CCPA::isMinor()) StartRoutine(WaitToInitializeWallgate());
}

// A handler added on enable needs its Remove here, or it would go on running for a disabled
// component.
void OfferwallService::OnDisable() {
    engine::Offerwall& wall = Wall();
    wall.onConnected.Remove(this);
    wall.onConnectFailed.Remove(this);
    wall.onPlacementRequest.Remove(this);
    wall.onContentReady.Remove(this);
    wall.onPurchaseRequest.Remove(this);
    wall.onRewardRequest.Remove(this);
    wall.onContentShown.Remove(this);
    wall.onContentDismissed.Remove(this);
    wall.onBalance.Remove(this);
    wall.onAwarded.Remove(this);
    wall.onSpent.Remove(this);
    wall.onAwardFailed.Remove(this);
    wall.onSpendFailed.Remove(this);
    wall.onBalanceFailed.Remove(this);
    wall.onEarnedCurrency.Remove(this);
}

// These five handlers only log. The stored balance does not follow an award or a spend by itself;
// it changes when onBalance next reports.
void OfferwallService::AddCurrencyHandlers(engine::Offerwall& wall) {
    wall.onAwarded.Add(this, [](const std::string& currency, int balance) {
        engine::log::Info("Wallgate. HandleAwardCurrencySucceeded: currencyName: {}, balance: {}", currency, balance);
    });
    wall.onSpent.Add(this, [](const std::string& currency, int balance) {
        engine::log::Info("Wallgate. HandleSpendCurrencyResponse: currencyName: {}, balance: {}", currency, balance);
    });
    wall.onAwardFailed.Add(this, [](const std::string& error) {
        engine::log::Info("Wallgate. HandleAwardCurrencyResponseFailure: {}", error);
    });
    wall.onSpendFailed.Add(this, [](const std::string& error) {
        engine::log::Info("Wallgate. HandleSpendCurrencyResponseFailure: {}", error);
    });
    wall.onBalanceFailed.Add(this, [](const std::string& error) {
        engine::log::Info("Wallgate. HandleGetCurrencyBalanceResponseFailure: {}", error);
    });
}

// Asks again whenever the player returns to the application, so a balance that changed in the
// meantime reaches the preferences through onBalance.
void OfferwallService::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && !CCPA::isMinor()) Wall().AskCurrencyBalance();
}

// Runs as a routine so that the wait does not hold up OnEnable. The outcome is reported through
// onConnected or onConnectFailed, not here.
engine::Routine OfferwallService::WaitToInitializeWallgate() {
    AWAIT(engine::WaitSeconds(kConnectDelaySeconds));
    Wall().Connect(SdkKey());
}

const std::string& OfferwallService::SdkKey() { return engine::Deployment().Get("offerwallKey"); }

void OfferwallService::ShowOfferwall() {
    if (CCPA::isMinor()) return engine::log::Info("Wallgate. Not showing to minors");
    if (!Wall().IsConnected()) return engine::log::Info("Wallgate. Can't show OfferWall, not yet connected");
    // The placement is created once and kept; later shows only request content for it again.
    if (offerWallPlacement) {
        Wall().RequestPlacement(offerWallPlacement->name);
        return engine::log::Info("OPEN OFFER WALL 1");
    }
    // Creation can come back empty. The member then stays empty, so the next show tries to create
    // it again.
    offerWallPlacement = Wall().CreatePlacement(PlacementName);
    if (!offerWallPlacement) return engine::log::Info("CANT CONNECT TO OFFER WALL");
    Wall().RequestPlacement(offerWallPlacement->name);
    engine::log::Info("OPEN OFFER WALL 2");
}

void OfferwallService::OnPlacementRequest(const std::string& placement, bool hasContent, const std::string& failure) {
    if (!failure.empty()) {
        engine::log::Info("WGPlacement: HandlePlacementRequestFailure. Request for {} has failed because: {}",
                          placement, failure);
        // A failed request also raises the loaded event, so that a caller waiting for the wall is
        // released. Failures of other placements are only logged.
        if (placement == PlacementName) onOfferwallLoadedS.Invoke();
        return;
    }
    engine::log::Info("WGPlacement. HandlePlacementRequestSuccess for {}", placement);
    // The answer arrives some time after the request, so the player's status is checked again
    // before anything is shown.
    if (CCPA::isMinor()) return;
    if (!hasContent) return engine::log::Info("WGPlacement. No content available for {}", placement);
    engine::log::Info("WGPlacement. Content available for {}", placement);
    if (placement != PlacementName) return;
    // Listeners hear of the content before the wall is put on screen, so they can clear a waiting
    // state first.
    onOfferwallLoadedS.Invoke();
    engine::log::Info(":::: Show offer wall immediately ::::");
    Wall().ShowPlacement(placement);
}
