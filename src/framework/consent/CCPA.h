#pragma once

#include "engine/scene/Component.h"

/// The player's age and opt-outs, read from the preferences at every call. Whatever collects or shares anything asks
/// `isMinor` first.
class CCPA : public engine::Component {
public:
    static constexpr const char* kAgeKey = "PlayerAge";
    static constexpr int kAgeNeverAsked = 999;
    static constexpr int kAgeOfConsent = 16;

    static bool isCCPA();
    static bool isGDPR();
    static bool isGDPRorCCPAOut() { return isGDPR() || isCCPA(); }
    /// Also true for an adult who has opted out; false for a player who was never asked.
    static bool isMinor();
    static bool CanReceiveNotifications() { return HasAge(); }

    static bool HasAge();
    /// Keeps the age within the range of the slider gate, 1 to 65.
    static void StoreClampedAge(int age);

    static void GDPROptOut(bool value);
    static void CCPAOptOut(bool value);
    static void SetEngineAnalytics();
};
