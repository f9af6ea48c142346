#pragma once

#include <string>
#include <vector>

#include "story/pieces/StoryFurnitureListing.h"
#include "story/pieces/StoryFurnitureWorld.h"

class DialogTextController;

using SlotList = std::vector<engine::Ref<StoryFurnitureWorld>>;
using ListingList = std::vector<engine::Ref<StoryFurnitureListing>>;

/// What a level is made of: its stages in play order, and the sets that group consecutive stages.
struct LevelLayout {
    /// A stage.
    struct GroupWorld {
        int set = 0;
        SlotList worldSet;
    };
    /// A set.
    struct GroupListing {
        ListingList listingSet;
    };

    std::vector<GroupWorld> levelList;
    std::vector<GroupListing> levelSet;
    SlotList allWorld;
    ListingList allListing;
    /// One box for each dialog block of the level.
    std::vector<engine::Ref<DialogTextController>> dialog;

    int StageCount() const { return int(levelList.size()); }
    bool HasStage(int stage) const { return stage >= 0 && stage < StageCount(); }
    /// Empty for a stage that does not exist.
    const SlotList& SlotsOf(int stage) const;
    /// -1 for a stage that does not exist.
    int SetOf(int stage) const { return HasStage(stage) ? levelList[size_t(stage)].set : -1; }
    /// How many slots of a set, over all its stages, pass a test.
    template <class Test>
    int CountInSet(int set, Test test) const {
        int count = 0;
        for (const GroupWorld& stage : levelList)
            for (const auto& slot : stage.worldSet) count += stage.set == set && test(*slot);
        return count;
    }
    /// Takes the slots and listings with these guids out of every list.
    void Strip(const std::vector<std::string>& guids);
};

/// The first slot or listing with that guid, or null.
template <class Piece>
Piece* FindPiece(const std::vector<engine::Ref<Piece>>& pieces, std::string_view guid) {
    for (const auto& piece : pieces)
        if (piece && piece->guid == guid) return piece.Get();
    return nullptr;
}
