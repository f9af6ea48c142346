#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

// What the ad service is told about the player, as plain rules.
namespace VeloFramework::ToolManagers::Ads {

using Metadata = std::vector<std::pair<std::string, std::string>>;

/// The child-directed metadata for a minor, or the adult's, in the order the service is given them. The consent is
/// set right after "is_child_directed".
const Metadata& PrivacyMetadata(bool isMinor);

/// The shorter block of the older ad manager: the keys that both columns set, with the minor's or the adult's value.
const Metadata& SharedPrivacyMetadata(bool isMinor);

/// The consent that the additional-consent string grants the ad service: none when the string does not say.
std::optional<bool> ConsentFromString(const std::string& additionalConsent);

/// Ten draws from 1000 to 9999 shaped as 4-4-12-8 digits: a fresh id for each start, never stored.
std::string RandomUserId(engine::RandomGenerator& random);

/// The wait before the next try: the last one doubled, starting from 1 s, so 2, 4, 8 ... s.
constexpr float NextRetryWait(float lastWait) { return lastWait * 2; }

}  // namespace VeloFramework::ToolManagers::Ads
