#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ports/AppAnalytics.h"
#include "engine/scene/Component.h"

namespace engine {
struct StoreProduct;
}
namespace Velomark::Runtime::Analitycs {
class AppAnalyticsManager;
}

/// Named values of an event, in order; each goes out as text.
using AnalyticsData = std::vector<std::pair<std::string, std::string>>;
enum class AnalyticProviders { Engine = 0, AppAnalytics = 1, Mediator = 2 };

/// The one way to analytics. Lives for the whole process; the first one wins, and a later one destroys its object.
/// Nothing is sent for a minor or an opted-out player; the local counters count for everybody.
class VMAnalyticsAdapter : public engine::Component {
public:
    static constexpr const char* TotalSessionsProp = "Analytics.User.Total_Sessions";
    static constexpr const char* InstallTimeStampProp = "Analytics.User.Install_TimeStamp";
    static constexpr const char* TotalAdsWatchedProp = "Analytics.User.Total_Ads_Watched";
    static constexpr const char* TotalPurchasesProp = "Analytics.User.Total_Purchases";
    static constexpr const char* TotalSpendProp = "Analytics.User.Total_Spend";
    static constexpr const char* IAPPurchaseEvent = "iap_purchase";
    static constexpr const char* AdImpressionEvent = "ad_impression";
    static constexpr const char* CurrencyEarnedEvent = "earn_virtual_currency";
    static constexpr const char* CurrencySpentEvent = "spend_virtual_currency";
    static constexpr const char* VirtualCurrencyNameParam = "virtual_currency_name";
    static constexpr const char* ValueParam = "value";
    static constexpr const char* ItemNameParam = "item_name";

    /// When false nothing reaches the client; the counters and log lines are still written.
    bool usesAppAnalytics = false;

    VMAnalyticsAdapter();
    ~VMAnalyticsAdapter() override;

    static void SendEvent(const std::string& eventName, const AnalyticsData& data);
    static void SendEvent(const std::string& eventName);
    static void SendEvent(const std::string& eventName, const std::vector<engine::AnalyticsParameter>& parameters);
    // These leave the minor's gate to the caller, or to the manager's last check.
    static void SendAppAnalytics(const std::string& eventName, const AnalyticsData& data);
    static void SendAppAnalytics(const std::string& eventName);
    static void SendAppAnalytics(const std::string& eventName,
                                 const std::vector<engine::AnalyticsParameter>& parameters);

    /// Safe from any thread: the work is queued to the main thread.
    static void TrackAdImpressionEvent(std::string adSource, std::string placementName, std::string adFormat,
                                       double revenue, std::string adName);
    static void SetUserProperty(const std::string& property, const std::string& value);
    static bool IsEnabled();
    static bool IsEventNameValid(const std::string& eventName) { return eventName.size() < 40; }

    static void SessionStart(const AnalyticsData& gameSpecificUserProperties = {});
    static void TrackPurchasedProductEvent(const engine::StoreProduct& purchasedProduct);
    static void TrackCurrencyEarnedEvent(const std::string& currencyName, int amount, const std::string& source);
    static void TrackCurrencySpentEvent(const std::string& currencyName, int amount, const std::string& sink);
    static void SendEventTo(const std::string& eventName, const AnalyticsData& data,
                            const std::vector<AnalyticProviders>& providers);
    static void SendEventTo(const std::string& eventName, const std::vector<AnalyticProviders>& providers);
    /// The US price of a price tier of the other platform's store; 0 for an unknown tier.
    static double GetPriceByApplePriceTier(int applePriceTier);
    /// The order id inside a store receipt (its payload's json); "" after a logged error when there is none.
    static std::string GetOrderIdFromGoogleReceipt(const std::string& receipt);
    /// The ad-mediation platform's name, as analytics and attribution know it.
    static std::string MediationPlatformName();

private:
    static inline engine::Ref<VMAnalyticsAdapter> _instance;

    void Awake() override;
    static bool UsesAppAnalytics() { return _instance && _instance->usesAppAnalytics; }
    static void TrackAdImpressionNow(const std::vector<engine::AnalyticsParameter>& parameters);
    static void TrackCurrencyEvent(const char* eventName, const std::string& currencyName, int amount,
                                   const std::string& item);

    std::unique_ptr<Velomark::Runtime::Analitycs::AppAnalyticsManager> appAnalyticsManager;
};
