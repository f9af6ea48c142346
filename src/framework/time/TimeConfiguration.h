#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

enum class eDayPeriods { none, Dawn, Day, Dusk, Night };

std::string_view NameOf(eDayPeriods period);

namespace Velomark::TimeManager {

/// One period of the day: how many blocks it lasts, and its colours.
struct TimeManagementUI {
    engine::Color periodColor = engine::kWhite;
    engine::Color textColor = engine::kBlack;
    int blocksOnDay = 1;
    eDayPeriods ownerPeriod = eDayPeriods::none;
};

}  // namespace Velomark::TimeManager

/// In the order of the day.
using TimeManagementUIDictionary = std::vector<std::pair<eDayPeriods, Velomark::TimeManager::TimeManagementUI>>;

namespace Velomark::TimeManager {

/// The day cycle: a day is cut into blocks, which are grouped into named periods.
struct TimeConfiguration {
    static constexpr std::string_view AssetConfigPath = "Assets/Resources/TimeConfig/";
    static constexpr std::string_view AssetName = "TimeConfig.asset";
    static std::string AssetDef() { return std::string(AssetConfigPath).append(AssetName); }

    /// A missing or malformed asset logs an error and gives the defaults.
    static TimeConfiguration Load(std::string_view resourcePath);

    int minuteDuration = 60;
    int hourDurationInMinutes = 60;
    /// In blocks.
    int dayDuration = 24;
    std::vector<std::string> dayPeriodNames{"Day", "Night"};
    TimeManagementUIDictionary colorByPeriod;

    const std::vector<std::string>& DayPeriodNames() const { return dayPeriodNames; }
    int blockDuration() const { return minuteDuration * hourDurationInMinutes; }
    int dayLenght() const { return dayDuration; }

    int GetBlocksPerPeriod(eDayPeriods period) const;
    eDayPeriods GetPeriobByBlockIndex(int index) const;
    /// One entry for each block, filled up to a whole day.
    std::vector<TimeManagementUI> GetArrangedTimeDay();
    /// The block that a time falls in.
    int GetCurrentTimePeriod(engine::DateTime referenceTime) const;
};

}  // namespace Velomark::TimeManager
