// Whether the engine's own analytics would be allowed for the stored player.

#include "engine/storage/Preferences.h"
#include "services/analytics/EngineAnalyticsManager.h"
#include "support/Journey.h"

namespace {

class EngineAnalytics : public Journey {};

TEST_F(EngineAnalytics, IsEnabledOnlyForAnAdultWhoRefusedNothing) {
    StartWith([](engine::Object& root) { root.AddChild("Analytics").Add<EngineAnalyticsManager>(); });
    struct Case {
        int age, gdprRefusals, ccpaRefusals;
        bool isEnabled;
    };
    // A refusal of either kind is enough to disable it, but 1 and -1 together leave it enabled, as
    // a sum of 0 would.
    for (auto [age, gdpr, ccpa, isEnabled] :
         {Case{30, 0, 0, true}, {30, 1, 0, false}, {30, 0, 1, false}, {30, 1, -1, true}, {12, 0, 0, false}}) {
        // The preferences change while the game runs, so each answer must come from the values
        // stored at that moment.
        engine::Prefs().SetInt("PlayerAge", age);
        engine::Prefs().SetInt("GDPR_NonConsent", gdpr);
        engine::Prefs().SetInt("CCPA_NonConsent", ccpa);
        EXPECT_EQ(EngineAnalyticsManager::IsEnabled(), isEnabled) << age << " " << gdpr << " " << ccpa;
    }
    // Holds even though some cases above were enabled: being allowed does not start anything.
    EXPECT_FALSE(EngineAnalyticsManager::Initialized());
}

}  // namespace
