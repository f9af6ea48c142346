/*
 * Starts the town lesson with a filled bag and a furnished room, once with the mega sticker pack
 * and once without. It stops at the bed's tip to compare the bag and the room, then plays on and
 * counts the beds.
 */
#include "journeys/lessons/LessonJourney.h"

namespace {

/// The lesson starts the rooms afresh, but what the mega sticker pack put into the bag was paid for and stays.
class CleanSlate : public LessonJourney, public testing::WithParamInterface<bool> {};

TEST_P(CleanSlate, KeepsWhatWasPaidFor) {
    const bool hasPack = GetParam();
    SaveManager::Data save = BeforeTheTown(ReturningPlayer(4));
    save.premiumData.hasMegaStickerPack = hasPack;
    save.furnitureBag = {{"butter-armchair", 2}, {"blue-teapot", 1}};
    // A table left in the house from before, which the lesson must clear away in both cases.
    save.roomLayouts.push_back({.roomName = std::string(kHouse), .placedFurniture = {{.guid = "lace-table"}}});
    StartAtMenu(save);
    // Stops before the drag, so the bed the lesson grants is still in the bag and shows in the
    // lists below.
    FollowTownLessonUntil("bedTip");
    const SaveManager::Data staged = Saved();
    // Either no room is recorded, or the first one recorded is empty.
    EXPECT_TRUE(staged.roomLayouts.empty() || staged.roomLayouts.front().placedFurniture.empty());
    std::vector<std::pair<std::string, int>> bag;
    for (const auto& record : staged.furnitureBag) bag.emplace_back(record.guid, record.amount);
    if (hasPack)
        EXPECT_THAT(bag,
                    testing::UnorderedElementsAre(testing::Pair("butter-armchair", 2), testing::Pair("blue-teapot", 1),
                                                  testing::Pair("quilted-bed", 1)));
    else
        EXPECT_THAT(bag, testing::ElementsAre(testing::Pair("quilted-bed", 1)));
    FollowTownLessonUntil();
    // The bed has moved from the bag into the room, and the count covers both, so it stays at 1.
    EXPECT_EQ(Beds(), 1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(MegaStickerPack, CleanSlate, testing::Bool(),
                         [](const auto& info) { return info.param ? "Owned" : "NotOwned"; });

}  // namespace
