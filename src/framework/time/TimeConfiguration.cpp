/*
 * Loads the day cycle from a JSON asset and answers questions about its blocks and periods.
 * GetCurrentTimePeriod turns a time into a block index, and GetPeriobByBlockIndex turns that index
 * into a period by walking colorByPeriod, whose order therefore decides the result.
 * GetArrangedTimeDay lays the same periods out block by block.
 */
#include "framework/time/TimeConfiguration.h"

#include <algorithm>
#include <array>

#include "engine/core/Guard.h"
#include "engine/storage/Assets.h"

std::string_view NameOf(eDayPeriods period) {
    // Must stay in the order of the enum; at() throws for a value beyond the last name.
    constexpr std::array<std::string_view, 5> kNames{"none", "Dawn", "Day", "Dusk", "Night"};
    return kNames.at(size_t(period));
}

namespace Velomark::TimeManager {
namespace {

engine::Color ReadColor(const engine::Json& json, std::string_view name, engine::Color fallback) {
    const engine::Vec4 channels = json.Get(name, engine::Vec4{fallback.r, fallback.g, fallback.b, fallback.a});
    return {channels.r, channels.g, channels.b, channels.a};
}

TimeManagementUI ReadPeriod(const engine::Json& json) {
    TimeManagementUI period;
    period.periodColor = ReadColor(json, "periodColor", period.periodColor);
    period.textColor = ReadColor(json, "textColor", period.textColor);
    json.Read("blocksOnDay", period.blocksOnDay);
    return period;
}

}  // namespace

TimeConfiguration TimeConfiguration::Load(std::string_view resourcePath) {
    TimeConfiguration config;
    const bool isWhole = engine::Guard([&] {
        const engine::Json json = engine::assets::LoadJson(resourcePath);
        json.Read("minuteDuration", config.minuteDuration);
        json.Read("hourDurationInMinutes", config.hourDurationInMinutes);
        json.Read("dayDuration", config.dayDuration);
        json.Read("dayPeriodNames", config.dayPeriodNames);
        for (const engine::Json& entry : json.Items("colorByPeriod"))
            config.colorByPeriod.emplace_back(entry.Get<eDayPeriods>("period"), ReadPeriod(entry));
    });
    // A failure halfway leaves config partly filled, so fresh defaults are returned instead.
    return isWhole ? config : TimeConfiguration();
}

int TimeConfiguration::GetBlocksPerPeriod(eDayPeriods period) const {
    for (const auto& [key, entry] : colorByPeriod)
        if (key == period) return entry.blocksOnDay;
    return 0;
}

eDayPeriods TimeConfiguration::GetPeriobByBlockIndex(int index) const {
    if (index < 0 || index > dayDuration) return eDayPeriods::none;
    int end = 0;
    for (const auto& [period, entry] : colorByPeriod) {
        end += std::max(entry.blocksOnDay, 0);
        // With Dawn 4 and Day 10, index 3 is Dawn, 4 to 13 are Day, and 14 belongs to whatever
        // follows, or to none.
        if (index < end) return period;
    }
    return eDayPeriods::none;
}

std::vector<TimeManagementUI> TimeConfiguration::GetArrangedTimeDay() {
    constexpr TimeManagementUI kFiller{.textColor = {0.5f, 0.5f, 0.5f, 1}};
    std::vector<TimeManagementUI> blocks;
    int sum = 0;
    for (auto& [period, entry] : colorByPeriod) {
        // ReadPeriod does not fill in the owner, so it is written here into the configuration
        // itself, which is why this method is not const.
        entry.ownerPeriod = period;
        blocks.insert(blocks.end(), std::max(entry.blocksOnDay, 0), entry);
        sum += entry.blocksOnDay;
    }
    // Periods of 14 blocks in a day of 24 get 10 grey-text fillers, whose owner is none.
    blocks.insert(blocks.end(), std::max(dayDuration - sum, 0), kFiller);
    return blocks;
}

int TimeConfiguration::GetCurrentTimePeriod(engine::DateTime referenceTime) const {
    const double minutes = (referenceTime - engine::DateTime(2000, 1, 1)).TotalMinutes();
    // Counts from 2000-01-01 00:00: with 60-minute blocks, 2000-01-02 05:30 is 1770 minutes, so
    // block 29, and 29 % 24 gives 5. A zero duration skips the division it would break.
    const auto blocks = hourDurationInMinutes == 0 ? 0 : int64_t(minutes / hourDurationInMinutes);
    return int(dayDuration == 0 ? blocks : blocks % dayDuration);
}

}  // namespace Velomark::TimeManager
