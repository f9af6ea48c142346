/*
 * Turns the player's age group and consent string into the values that the ad service is given.
 * One table holds the minor's and the adult's columns; it is filtered into four lists, each built
 * on first use and then handed out by reference. The consent and id helpers keep no state of their
 * own.
 */
#include "services/ads/AdPrivacy.h"

#include "engine/core/Strings.h"

namespace VeloFramework::ToolManagers::Ads {
namespace {

/// Each key with its minor's and its adult's value; an adult's empty value is not set at all.
struct Entry {
    const char* key;
    const char* minor;
    const char* adult;
};

constexpr Entry kEntries[] = {
    {"HyprMX_ageRestricted", "true", ""},
    {"is_deviceid_optout", "true", ""},
    {"is_child_directed", "true", "false"},
    {"do_not_sell", "true", "false"},
    {"AdColony_COPPA", "true", "false"},
    {"AdColony_APP_Child_Directed", "true", "false"},
    {"AdMob_TFCD", "true", "false"},
    {"AdMob_TFUA", "true", "false"},
    {"Google_Family_Self_Certified_SDKS", "true", ""},
    {"AppLovin_AgeRestrictedUser", "true", "false"},
    {"Chartboost_Coppa", "true", "false"},
    {"DT_IsChild", "true", "false"},
    {"Meta_Mixed_Audience", "true", "false"},
    {"Mintegral_COPPA", "true", "false"},
    {"Pangle_COPPA", "1", "0"},
    {"wallgate_coppa", "true", "false"},
    {"Wallgate_optOutAdvertisingID", "true", "false"},
    {"EngineAds_coppa", "true", "false"},
    {"Vungle_coppa", "true", "false"},
};

Metadata Column(bool isMinor, bool sharedOnly = false) {
    Metadata column;
    for (const Entry& entry : kEntries) {
        const std::string value = isMinor ? entry.minor : entry.adult;
        // With sharedOnly an empty adult value drops the key for a minor too, so
        // "HyprMX_ageRestricted" is in the minor's full list but not in the minor's shared one.
        // For an adult both lists come out the same.
        if (!value.empty() && (!sharedOnly || *entry.adult)) column.emplace_back(entry.key, value);
    }
    return column;
}

}  // namespace

const Metadata& PrivacyMetadata(bool isMinor) {
    static const Metadata minor = Column(true), adult = Column(false);
    return isMinor ? minor : adult;
}

const Metadata& SharedPrivacyMetadata(bool isMinor) {
    static const Metadata minor = Column(true, true), adult = Column(false, true);
    return isMinor ? minor : adult;
}

std::optional<bool> ConsentFromString(const std::string& additionalConsent) {
    if (additionalConsent.empty()) return std::nullopt;
    const auto parts = engine::Split(additionalConsent, '~');
    // "2~2878.3000" gives true and "2~3000" false, while "3~2878" or a string without "~" gives
    // none.
    if (parts.size() < 2 || (parts[0] != "2" && parts[0] != "1")) return std::nullopt;
    return engine::Contains(parts[1], "2878");
}

std::string RandomUserId(engine::RandomGenerator& random) {
    std::string id;
    // Seven draws make 28 digits, and three dashes bring the id to 31 characters; draws that start
    // at 1000 need no zero padding.
    for (const char* piece : {"n", "-", "n", "-", "n", "n", "n", "-", "n", "n"})
        id += piece[0] == 'n' ? std::to_string(random.Range(1000, 10000)) : piece;
    return id;
}

}  // namespace VeloFramework::ToolManagers::Ads
