// What the adapter keeps about the player: sessions, install date, purchases and spend.

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Store.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Preferences.h"
#include "services/analytics/AnalyticsRules.h"
#include "services/analytics/AppAnalyticsManager.h"
#include "services/analytics/VMAnalyticsAdapter.h"

using engine::AnalyticsParameter;
using engine::Prefs;

namespace {

// Throws instead of returning a default. A stored install stamp that is no whole number therefore
// ends SessionStart in its catch block, before any user property is set.
int64_t ParseWhole(const std::string& text) {
    const auto number = engine::ParseInt64(text);
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not a time stamp", text));
    return *number;
}

/// The listing's price is the product's price in US dollars.
double UsdPriceOf(const std::string& productId) {
    const engine::Json listing = engine::assets::LoadJson("store");
    const engine::Json& products = listing["products"];
    if (!products.Has(productId)) {
        engine::log::Warning("Analytics. {} is missing from the store catalogue: no correct USD price can be reported",
                             productId);
        // A product without a listing counts as 0 dollars. TrackPurchasedProductEvent still goes
        // on: the number of purchases rises by one, while the total spend stays as it was.
        return 0;
    }
    return RoundedPrice(products[productId].Get<double>("price"));
}

}  // namespace

void VMAnalyticsAdapter::SessionStart(const AnalyticsData& gameSpecificUserProperties) {
    try {
        // The raised count is stored before the install stamp is parsed, so a session counts even
        // when a bad stamp stops the rest.
        const int sessions = Prefs().GetInt(TotalSessionsProp) + 1;
        Prefs().SetInt(TotalSessionsProp, sessions);
        const int64_t now = engine::UtcNow().ToUnixSeconds();
        std::string install = Prefs().GetString(InstallTimeStampProp);
        // The first session stores the current time as the install time; later ones only read it.
        // The assignment inside the call also fills `install`, so the line below can parse the
        // stamp just written.
        if (install.empty()) Prefs().SetString(InstallTimeStampProp, install = std::to_string(now));
        const int64_t installed = ParseWhole(install);
        SetUserProperty("user_total_sessions", std::to_string(sessions));
        // Full spans of 86400 seconds, not calendar days: an install 200000 seconds ago gives
        // 200000 / 86400 = 2.
        SetUserProperty("user_install_days", std::to_string((now - installed) / 86400));
        SetUserProperty("user_install_date", engine::DateTime::FromUnixSeconds(installed).Format("yyyyMMdd"));
        SetUserProperty("user_total_ads_watched", std::to_string(Prefs().GetInt(TotalAdsWatchedProp)));
        SetUserProperty("user_total_purchases", std::to_string(Prefs().GetInt(TotalPurchasesProp)));
        SetUserProperty("user_total_spend", Prefs().GetString(TotalSpendProp, "0"));
        for (const auto& [name, value] : gameSpecificUserProperties) SetUserProperty(name, value);
    } catch (const std::exception& failure) {
        engine::log::Error("Analytics. SessionStart: {}", failure.what());
    }
}

// Reports two prices: `usd_revenue` comes from the catalogue, `cost` and `currency_code` from the
// product as the store describes it. Only the dollar figure is added to the total spend, so
// amounts in different currencies are never summed. Exceptions derived from std::exception are
// logged here and don't reach the caller.
void VMAnalyticsAdapter::TrackPurchasedProductEvent(const engine::StoreProduct& product) {
    try {
        const double revenue = UsdPriceOf(product.id);
        std::vector<AnalyticsParameter> parameters{{"usd_revenue", revenue},
                                                   {"sku", product.id},
                                                   {"transaction_id", ShortTransactionId(product.transactionId)},
                                                   {"currency_code", product.isoCurrencyCode},
                                                   {"cost", RoundedPrice(product.localizedPrice)}};
        // A receipt without an order id costs only this one parameter: the lookup logs an error
        // and gives "", and the event keeps its other five.
        if (const std::string order = GetOrderIdFromGoogleReceipt(product.receipt); !order.empty())
            parameters.push_back({"order_id", order});
        engine::log::Info("Analytics. {}:{}", IAPPurchaseEvent, ParameterText(parameters));
        Prefs().SetInt(TotalPurchasesProp, Prefs().GetInt(TotalPurchasesProp) + 1);
        // The total is kept as text. A stored "1.5" and a revenue of 2.25 give "3.75"; text that
        // is no number counts as 0, so the total starts again from this purchase.
        const double spent = engine::ParseDouble(Prefs().GetString(TotalSpendProp, "0")).value_or(0);
        Prefs().SetString(TotalSpendProp, engine::ShortestText(spent + revenue));
        if (UsesAppAnalytics())
            Velomark::Runtime::Analitycs::AppAnalyticsManager::SendEvents(IAPPurchaseEvent, parameters);
    } catch (const std::exception& failure) {
        engine::log::Error("Analytics. TrackPurchasedProductEvent: {}", failure.what());
    }
}

double VMAnalyticsAdapter::GetPriceByApplePriceTier(int applePriceTier) {
    constexpr double kUpperTiers[] = {54.99,  59.99,  64.99,  69.99,  74.99,  79.99,  84.99,  89.99,
                                      94.99,  99.99,  109.99, 119.99, 124.99, 129.99, 139.99, 149.99,
                                      159.99, 169.99, 174.99, 179.99, 189.99, 199.99};
    // These tiers lie one dollar apart, each a cent below the whole dollar: tier 5 gives 4.99 and
    // tier 50 gives 49.99.
    if (applePriceTier >= 1 && applePriceTier <= 50) return applePriceTier - 0.01;
    // The table begins at tier 51 and has 22 entries, so tier 60 reads index 9, which is 99.99,
    // and tier 72 reads the last, index 21. The bounds and the table must change together, or the
    // index leaves the array.
    if (applePriceTier >= 51 && applePriceTier <= 72) return kUpperTiers[applePriceTier - 51];
    return 0;
}

// The receipt is JSON wrapped in text twice over: "Payload" is a string that holds JSON, and its
// "json" is again a string that holds JSON, where "orderId" stands. Each layer needs its own
// parse, and an exception from any of them leads to the empty result.
std::string VMAnalyticsAdapter::GetOrderIdFromGoogleReceipt(const std::string& receipt) {
    try {
        const engine::Json outer = engine::Json::Parse(receipt, "receipt");
        const engine::Json payload = engine::Json::Parse(outer.Get<std::string>("Payload"), "receipt payload");
        return engine::Json::Parse(payload.Get<std::string>("json"), "receipt json").Get<std::string>("orderId");
    } catch (const std::exception& failure) {
        engine::log::Error("Analytics. GetOrderIdFromGoogleReceipt: {}", failure.what());
        return "";
    }
}
