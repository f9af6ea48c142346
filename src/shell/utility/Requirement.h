#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/ports/Clock.h"

/// A condition on content. Only the date window is ever checked; the other kinds always pass.
struct Requirement {
    enum class RequirementType { ItemCheck, Friendship, FishCheck, DateCheck, LevelCheck };
    enum class Multiply { BiggerOrEqual, Lesser };

    /// Both ends count. A window cannot run across the end of the year.
    struct Date {
        int dayStart = 0, monthStart = 0, dayEnd = 0, monthEnd = 0;
    };

    RequirementType requirementType = RequirementType::ItemCheck;
    Date dates;
    int itemNum = 0;
    std::string _friendName;
    int friendshipAmount = 0;
    Multiply multiply = Multiply::BiggerOrEqual;
    int levelNum = 0;

    static bool RequirementCheck(std::span<const Requirement> requirements, engine::DateTime today = engine::Now());
};

/// Hours of the day, each pair from x up to but not including y.
struct TimeRange {
    std::vector<engine::IVec2> time;

    static bool CheckTime(std::span<const engine::IVec2> timeRanges, engine::DateTime now = engine::Now());
};
