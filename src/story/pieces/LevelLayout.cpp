/*
 * Finds the slots of a stage, and takes pieces out of the flat lists, the stages and the sets
 * together so that these keep agreeing.
 */
#include "story/pieces/LevelLayout.h"

#include <algorithm>

const SlotList& LevelLayout::SlotsOf(int stage) const {
    static const SlotList kNone;
    return HasStage(stage) ? levelList[size_t(stage)].worldSet : kNone;
}

void LevelLayout::Strip(const std::vector<std::string>& guids) {
    const auto isNamed = [&](const auto& piece) { return std::ranges::count(guids, piece->guid) > 0; };
    std::erase_if(allWorld, isNamed);
    std::erase_if(allListing, isNamed);
    // A stage left empty keeps its entry, so stage numbers do not shift.
    for (GroupWorld& stage : levelList) std::erase_if(stage.worldSet, isNamed);
    for (GroupListing& set : levelSet) std::erase_if(set.listingSet, isNamed);
}
