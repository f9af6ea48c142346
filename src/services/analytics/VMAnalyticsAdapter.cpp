/*
 * Carries events from the game to AppAnalyticsManager. The SendEvent overloads turn minors away,
 * the SendAppAnalytics overloads ask UsesAppAnalytics, and AppAnalyticsManager::SendEvents has the
 * final say. Ad impressions go through the main queue first and also raise a stored count. Awake
 * keeps a single adapter across scenes, and that adapter creates the manager without which
 * SendEvents drops everything.
 */
#include "services/analytics/VMAnalyticsAdapter.h"

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/MainQueue.h"
#include "engine/storage/Deployment.h"
#include "engine/storage/Preferences.h"
#include "framework/consent/CCPA.h"
#include "services/analytics/AnalyticsRules.h"
#include "services/analytics/AppAnalyticsManager.h"

using engine::AnalyticsParameter;
using engine::Prefs;
using Velomark::Runtime::Analitycs::AppAnalyticsManager;

VMAnalyticsAdapter::VMAnalyticsAdapter() = default;
// Destroying the owned manager needs its complete type, which this file includes.
VMAnalyticsAdapter::~VMAnalyticsAdapter() = default;

void VMAnalyticsAdapter::Awake() {
    // A second adapter, for example from a scene loaded again, removes its object and returns
    // before making another AppAnalyticsManager, which would take over the instance and start a
    // second dependency check.
    if (_instance && _instance != this) return GetObject().Destroy();
    _instance = this;
    GetObject().KeepAcrossScenes();
    appAnalyticsManager = std::make_unique<AppAnalyticsManager>();
}

void VMAnalyticsAdapter::SendEvent(const std::string& eventName, const AnalyticsData& data) {
    if (!CCPA::isMinor()) SendAppAnalytics(eventName, data);
}

void VMAnalyticsAdapter::SendEvent(const std::string& eventName) {
    if (!CCPA::isMinor()) SendAppAnalytics(eventName);
}

void VMAnalyticsAdapter::SendEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    if (!CCPA::isMinor()) SendAppAnalytics(eventName, parameters);
}

// Also called directly, as ToolAdsManager does, so it cannot count on the minor check in
// SendEvent; SendEvents makes that check again.
void VMAnalyticsAdapter::SendAppAnalytics(const std::string& eventName, const AnalyticsData& data) {
    if (!UsesAppAnalytics()) return;
    std::vector<AnalyticsParameter> parameters;
    // Entries with an empty key are left out, since a parameter needs a name. Values are not
    // checked.
    for (const auto& [key, value] : data)
        if (!key.empty()) parameters.push_back({key, value});
    AppAnalyticsManager::SendEvents(eventName, parameters);
}

void VMAnalyticsAdapter::SendAppAnalytics(const std::string& eventName) {
    if (UsesAppAnalytics()) AppAnalyticsManager::SendEvents(eventName, {});
}

void VMAnalyticsAdapter::SendAppAnalytics(const std::string& eventName,
                                          const std::vector<AnalyticsParameter>& parameters) {
    if (UsesAppAnalytics()) AppAnalyticsManager::SendEvents(eventName, parameters);
}

void VMAnalyticsAdapter::TrackAdImpressionEvent(std::string adSource, std::string placementName, std::string adFormat,
                                                double revenue, std::string adName) {
    // The currency is fixed and nothing is converted, so the caller must pass revenue in US
    // dollars.
    std::vector<AnalyticsParameter> parameters{{"ad_platform", MediationPlatformName()},
                                               {"ad_source", std::move(adSource)},
                                               {"placement_name", std::move(placementName)},
                                               {"ad_format", std::move(adFormat)},
                                               {"currency", "USD"},
                                               {"value", revenue},
                                               {"ad_name", std::move(adName)}};
    // A failure to queue is logged and goes no further, so losing an impression does not break the
    // ad code that reported it. That impression is then neither counted nor sent. The try covers
    // only the queueing, not the work done later.
    try {
        // The parameters move into the task, because it may run after this call has returned.
        engine::App().Queue()->Post([parameters = std::move(parameters)] { TrackAdImpressionNow(parameters); });
    } catch (const std::exception& failure) {
        engine::log::Error("Analytics. The ad impression was dropped: {}", failure.what());
    }
}

void VMAnalyticsAdapter::TrackAdImpressionNow(const std::vector<AnalyticsParameter>& parameters) {
    engine::log::Info("Analytics. {}:{}", AdImpressionEvent, ParameterText(parameters));
    // Counted before the gate below, so the total includes impressions that are never sent, a
    // minor's among them. Reading and writing are two steps; running on the queue keeps two
    // impressions from both starting at the same old count.
    Prefs().SetInt(TotalAdsWatchedProp, Prefs().GetInt(TotalAdsWatchedProp) + 1);
    if (UsesAppAnalytics()) AppAnalyticsManager::SendEvents(AdImpressionEvent, parameters);
}

void VMAnalyticsAdapter::SetUserProperty(const std::string& property, const std::string& value) {
    // The property goes straight to the client and not through SendEvents, so the minor check has
    // to be made here.
    if (CCPA::isMinor()) return;
    engine::log::Info("Analytics. SetUserProperty: '{}', value: {}", property, value);
    if (UsesAppAnalytics()) engine::App().Port<engine::AppAnalytics>().SetUserProperty(property, value);
}

bool VMAnalyticsAdapter::IsEnabled() { return !CCPA::isMinor(); }

void VMAnalyticsAdapter::TrackCurrencyEarnedEvent(const std::string& currencyName, int amount,
                                                  const std::string& source) {
    TrackCurrencyEvent(CurrencyEarnedEvent, currencyName, amount, source);
}

void VMAnalyticsAdapter::TrackCurrencySpentEvent(const std::string& currencyName, int amount, const std::string& sink) {
    TrackCurrencyEvent(CurrencySpentEvent, currencyName, amount, sink);
}

// Earning and spending share this path and differ only in the event name. The amount goes out with
// the sign it came with, so a spend is recognised by its event and not by a negative number.
void VMAnalyticsAdapter::TrackCurrencyEvent(const char* eventName, const std::string& currencyName, int amount,
                                            const std::string& item) {
    const std::vector<AnalyticsParameter> parameters{
        {VirtualCurrencyNameParam, currencyName}, {ValueParam, int64_t(amount)}, {ItemNameParam, item}};
    // Logged before the gate, so a line in the log does not prove that the event was sent.
    engine::log::Info("Analytics. {}:{}", eventName, ParameterText(parameters));
    if (UsesAppAnalytics()) AppAnalyticsManager::SendEvents(eventName, parameters);
}

void VMAnalyticsAdapter::SendEventTo(const std::string& eventName, const AnalyticsData& data,
                                     const std::vector<AnalyticProviders>& providers) {
    // Other providers are passed over silently here, while the overload below warns about them. A
    // provider listed twice gets the event twice.
    for (const AnalyticProviders provider : providers)
        if (provider == AnalyticProviders::AppAnalytics) SendAppAnalytics(eventName, data);
}

void VMAnalyticsAdapter::SendEventTo(const std::string& eventName, const std::vector<AnalyticProviders>& providers) {
    for (const AnalyticProviders provider : providers) {
        switch (provider) {
            case AnalyticProviders::Engine:
                engine::log::Warning("Engine Analytics is not supported at the moment");
                break;
            case AnalyticProviders::Mediator:
                engine::log::Warning("Mediator Analytics is not supported at the moment");
                break;
            case AnalyticProviders::AppAnalytics: SendAppAnalytics(eventName); break;
            // An unknown provider ends the whole call, so those listed after it receive nothing.
            // The unsupported ones above only warn, and the loop goes on.
            default: engine::log::Error("Analytics. Unknown provider {}", int(provider)); return;
        }
    }
}

// Read from the deployment settings on each call; ad impressions carry it as ad_platform.
std::string VMAnalyticsAdapter::MediationPlatformName() { return engine::Deployment().Get("mediationPlatformName"); }
