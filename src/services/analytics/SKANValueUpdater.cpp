/*
 * Keeps two running totals in the preferences and turns each into a bucket index. Both update
 * methods store the new total first and then call SendSKAN, which reads the totals back from
 * there.
 */
#include "services/analytics/SKANValueUpdater.h"

#include "engine/scene/Application.h"
#include "engine/scene/MainQueue.h"
#include "engine/storage/Preferences.h"

using engine::Prefs;

namespace {

constexpr const char* kAdsWatchedKey = "AdsWatched";
constexpr const char* kRevenueKey = "SKANIAPRev";
constexpr const char* kMinPriceKey = "MinIAPPrice";

}  // namespace

void SKANValueUpdater::AdWatched() {
    engine::App().Queue()->Post([] {
        Prefs().SetInt(kAdsWatchedKey, Prefs().GetInt(kAdsWatchedKey) + 1);
        SendSKAN();
    });
}

void SKANValueUpdater::IAPPurchased(float value) {
    // With a cheapest price of 2, a purchase of 5 adds 2.5 units. SetMinPrice has to have supplied
    // a price by then.
    Prefs().SetFloat(kRevenueKey, Prefs().GetFloat(kRevenueKey) + value / GetMinPrice());
    SendSKAN();
}

void SKANValueUpdater::SetMinPrice(float value) {
    // The minimum can only fall, also across sessions: with 1.99 stored, a new 4.99 leaves it at
    // 1.99.
    minIAP = std::min(Prefs().GetFloat(kMinPriceKey, kPriceUnknown), value);
    Prefs().SetFloat(kMinPriceKey, minIAP);
}

float SKANValueUpdater::GetMinPrice() {
    if (minIAP == kPriceUnknown) minIAP = Prefs().GetFloat(kMinPriceKey, kPriceUnknown);
    return minIAP;
}

void SKANValueUpdater::SendSKAN() {
    [[maybe_unused]] const int adsBucket = GetPosition(float(Prefs().GetInt(kAdsWatchedKey)), adsSKANValue);
    [[maybe_unused]] const int revenueBucket = GetPosition(Prefs().GetFloat(kRevenueKey), iapsValue);
}

int SKANValueUpdater::GetPosition(float value, std::span<const int> positionArray) {
    // A value of 15 in adsSKANValue first meets a larger threshold at index 3, which is 20, and so
    // gives 2.
    for (size_t i = 0; i < positionArray.size(); ++i)
        if (value < float(positionArray[i])) return int(i) - 1;
    return int(positionArray.size()) - 1;
}
