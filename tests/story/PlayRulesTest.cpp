/*
 * Pins the numeric rules of story play at their edges: lifting a piece, its pouch size, star
 * tiers, and the texts for times and ranges. The tests call free or static functions with plain
 * values, so they need no scene and no running game.
 */
#include <gtest/gtest.h>

#include "story/pieces/StoryFurnitureListing.h"
#include "story/play/DragRules.h"
#include "story/replay/StarTiers.h"
#include "story/screen/FurnitureBag.h"
#include "story/screen/StoryCanvas.h"

using engine::Vec2;

TEST(PickUp, NeedsTwentyDensityPixelsUpAtLeastAsMuchAsSideways) {
    struct Case {
        float dpi;
        Vec2 drag;
        bool picks;
    };
    // The distance is 20 * dpi / 160 pixels, so 480 dpi asks for 60; a dpi of 0 counts as 160. A
    // drag of 30, 30 is a tie and still picks, while -31 sideways beats 30 up, since the sideways
    // part counts without its sign.
    for (auto [dpi, drag, picks] : {Case{480, {0, 59}, false},
                                    {480, {0, 60}, true},
                                    {0, {0, 20}, true},
                                    {0, {0, 19.9f}, false},
                                    {160, {30, 30}, true},
                                    {160, {-31, 30}, false},
                                    {160, {40, 0}, false},
                                    {160, {0, -40}, false}}) {
        SCOPED_TRACE(testing::Message() << drag.x << ", " << drag.y << " at " << dpi << " dpi");
        EXPECT_EQ(drag::IsPickUp(drag, drag::PickUpDistance(dpi)), picks);
    }
}

TEST(PickUp, APieceTakesItsPouchSizeLateAndFastAsItComesDown) {
    EXPECT_EQ(drag::PouchShare(-600, -375), 1);
    EXPECT_EQ(drag::PouchShare(-900, -375), 1);
    EXPECT_EQ(drag::PouchShare(-375, -375), 0);
    EXPECT_EQ(drag::PouchShare(100, -375), 0);
    // -487.5 lies halfway between -375 and -600, yet the share is 1/32 instead of 1/2: most of the
    // change comes near the end.
    EXPECT_FLOAT_EQ(drag::PouchShare(-487.5f, -375), 0.03125f);
}

TEST(Stars, ATimeAtALimitEarnsItsStar) {
    const LevelData::BookData::Level::GameMode2 race;
    const LevelData::BookData::Level::GameMode3 search;
    // The limits are inclusive: 180 s taken still earns two stars, 180.5 s only one. The race
    // counts time taken, so less is better; the search counts time left, so more is better.
    for (auto [seconds, tier] : {std::pair{120.0f, 3}, {180.0f, 2}, {180.5f, 1}, {240.5f, 0}})
        EXPECT_EQ(TimeTrialTier(race, seconds), tier) << seconds << " s taken";
    for (auto [secondsLeft, tier] : {std::pair{150.0f, 3}, {120.0f, 2}, {119.9f, 1}, {89.0f, 0}})
        EXPECT_EQ(HiddenObjectTier(search, secondsLeft), tier) << secondsLeft << " s left";
}

TEST(LevelScreen, ShowsSecondsThenMinutesUpToAnHour) {
    // Fractions are cut off, not rounded, and times past the hour stay at 59:59.
    for (auto [seconds, text] : {std::pair{0.0f, "0s"},
                                 {59.9f, "59s"},
                                 {60.0f, "01:00"},
                                 {754.2f, "12:34"},
                                 {3599.0f, "59:59"},
                                 {90000.0f, "59:59"}})
        EXPECT_EQ(StoryCanvas::FormatElapsedTime(seconds), text);
}

TEST(Pouch, CelebratesAQuarterAndThreeQuartersFilled) {
    // A share exactly on a limit stays in the lower tier: 1 of 4 gives 0 and 3 of 4 gives 1. No
    // pieces at all, or more placed than exist, also give 0.
    for (auto [placed, all, tier] : {std::tuple{1, 4, 0}, {2, 4, 1}, {3, 4, 1}, {4, 4, 2}, {0, 0, 0}, {5, 4, 0}})
        EXPECT_EQ(FurnitureBag::GetPouchTier(placed, all), tier) << placed << " of " << all;
}

TEST(Listing, DescribesAValueAgainstItsRange) {
    // Inside the range the distance is taken from the centre (5 - 2 = 3), outside it from the
    // nearer bound (12 - 10 = 2).
    for (auto [value, text] : {std::pair{5.0f, "center"},
                               {2.0f, "inside range, left side by 3.00"},
                               {7.5f, "inside range, right side by 2.50"},
                               {12.0f, "above max by 2.00"},
                               {-1.0f, "below min by 1.00"}})
        EXPECT_EQ(StoryFurnitureListing::DescribeRangePosition(value, 0, 10), text);
}
