/*
 * Answers whether content is open on a given date or hour. An empty list of requirements passes,
 * while an empty list of hours matches nothing.
 */
#include "shell/utility/Requirement.h"

#include "engine/core/Log.h"

namespace {

// With a window from 15 March to 10 April, 14 March fails on the start day and 11 April on the end
// day. A day in a month strictly between the two skips both day tests.
bool IsWithin(const Requirement::Date& window, int month, int day) {
    if (month < window.monthStart || month > window.monthEnd) return false;
    if (month == window.monthStart && day < window.dayStart) {
        engine::log::Info("lesser than dayStart");
        return false;
    }
    if (month == window.monthEnd && day > window.dayEnd) {
        engine::log::Info("more than dayEnd");
        return false;
    }
    return true;
}

}  // namespace

bool Requirement::RequirementCheck(std::span<const Requirement> requirements, engine::DateTime today) {
    return std::all_of(requirements.begin(), requirements.end(), [&](const Requirement& requirement) {
        return requirement.requirementType != RequirementType::DateCheck ||
               IsWithin(requirement.dates, today.Month(), today.Day());
    });
}

bool TimeRange::CheckTime(std::span<const engine::IVec2> timeRanges, engine::DateTime now) {
    return std::any_of(timeRanges.begin(), timeRanges.end(),
                       [hour = now.Hour()](engine::IVec2 range) { return range.x <= hour && hour < range.y; });
}
