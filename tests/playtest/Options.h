#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Screen.h"

namespace playtest {

/// The device that a run starts on.
struct Options {
    std::filesystem::path data;
    engine::ScreenInfo screen;
    std::string language = "en";
    engine::DateTime now{2030, 1, 1, 12};  ///< local time
    double utcOffsetHours = -5;
    uint64_t seed = 1;
    bool development = false;
    std::map<std::string, std::string> settings;  ///< overrides of the deployment settings
};

/// Reads the executable's arguments; throws std::invalid_argument.
Options ParseOptions(const std::vector<std::string>& arguments);

}  // namespace playtest
