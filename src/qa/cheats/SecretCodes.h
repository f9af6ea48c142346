#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Deployment.h"

namespace VeloFramework::Cheats {

/// The codes that unlock QA tools on a device. They are deployment settings and never go into the log.
struct SecretCodes {
    static const std::string& AccessCode() { return engine::Deployment().Get("cheatAccessCode"); }
    static const std::string& GimmeAll() { return engine::Deployment().Get("qaGiveAllCode"); }
    static const std::string& ViewMarkings() { return engine::Deployment().Get("qaViewMarkingsCode"); }
    static const std::string& ViewDoubleMarkers() { return engine::Deployment().Get("qaViewDoubleMarkersCode"); }

    static bool IsSecret(std::string_view code) {
        return code == AccessCode() || code == GimmeAll() || code == ViewMarkings() || code == ViewDoubleMarkers();
    }
    /// The code as a log or a notice may show it.
    static std::string Shown(std::string_view code) { return IsSecret(code) ? "(a QA code)" : std::string(code); }
};

}  // namespace VeloFramework::Cheats
