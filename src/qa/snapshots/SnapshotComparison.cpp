/*
 * Turns the differences between two saved states into JSON and switches whole groups of them on or
 * off.
 */
#include "qa/snapshots/SnapshotComparison.h"

#include <algorithm>

namespace VeloFramework::Cheats {

// A missing overValue is written as null, which keeps it distinct from an empty string.
engine::Json varList::ToJson() const {
    return engine::Json::Object({{"idVar", idVar},
                                 {"name", name},
                                 {"val1", val1},
                                 {"val2", val2},
                                 {"overValue", overValue ? engine::Json(*overValue) : engine::Json(nullptr)},
                                 {"included", included}});
}

// One included variable is enough; an empty group counts as not included.
bool snapComparison::GroupIncluded() const { return std::ranges::any_of(variables, &varList::included); }

void snapComparison::GroupIncluded(bool included) {
    for (varList& variable : variables) variable.included = included;
}

engine::Json snapComparison::ToJson() const {
    return engine::Json::Object(
        {{"collection", collection}, {"variables", variables}, {"GroupIncluded", GroupIncluded()}});
}

}  // namespace VeloFramework::Cheats
