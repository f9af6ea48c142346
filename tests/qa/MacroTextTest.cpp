/*
 * Checks how macro lines are written and read back, and in what order the loop table hands out
 * repeated actions. The text tests call MacroText alone; the loop tests split a macro into lines,
 * build a table from them and pull actions through a cursor until none is left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "qa/replay/LoopTable.h"
#include "qa/replay/MacroText.h"

namespace {

using namespace Velomark::VeloFramework::ReplayInputsSystem;
using testing::ElementsAre;

TEST(MacroText, WritesEachActionAsItsLine) {
    struct Case {
        std::string line, expected;
    };
    const Case cases[] = {
        {MacroText::ResolutionLine(1080, 2400, 60), "Resolution 1080 x 2400 @ 60Hz"},
        {MacroText::WaitLine(2.5f), "Wait 2.5"},
        {MacroText::WaitLine(0.1f), "Wait 0.1"},
        {MacroText::TapLine({540, 960.5f}), "Tap 540 960.5"},
        {MacroText::SwipeLine({1, 2}, {3, 4}), "Swipe 1 2 3 4"},
        {MacroText::PinchLine({1, 2}, {3, 4}, {5, 6}, {7, 8}), "Pinch 1 2 3 4 5 6 7 8"},
        {MacroText::FieldLine("a\nb"), "Field a\\nb"},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(line, expected);
}

TEST(MacroText, ReadsNumbersWithEitherSeparatorAndRefusesTheRest) {
    const std::vector<std::string> words = MacroText::Words("Tap 12,5 7.25 x");
    EXPECT_FLOAT_EQ(MacroText::NumberAt(words, 1), 12.5f);
    EXPECT_FLOAT_EQ(MacroText::NumberAt(words, 2), 7.25f);
    // Index 0 is the command itself. Word 3 is a letter and word 4 lies past the end, and both are
    // refused with the same exception.
    EXPECT_THROW(MacroText::NumberAt(words, 3), std::invalid_argument);
    EXPECT_THROW(MacroText::NumberAt(words, 4), std::invalid_argument);
    EXPECT_EQ(MacroText::FieldText(MacroText::Words("Field hello world\\nagain")), "hello world\nagain");
}

TEST(MacroText, OnlyAFirstWordMarksALoop) {
    EXPECT_TRUE(MacroText::IsWhile("While 3"));
    EXPECT_TRUE(MacroText::IsEnd("End"));
    // Field text may hold either keyword, so the whole first word has to match: weekEnd ends in
    // End and Whiled begins with While, yet neither marks a loop.
    EXPECT_FALSE(MacroText::IsEnd("Field see you at the weekEnd"));
    EXPECT_FALSE(MacroText::IsWhile("Field While we wait"));
    EXPECT_FALSE(MacroText::IsWhile("Whiled"));
}

/// Everything that the loop table plays, from the macro's first While line on.
std::vector<std::string> PlayLoops(const std::string& macro) {
    const std::vector<std::string> lines = engine::Split(macro, '\n');
    std::vector<LoopChunk> table = BuildLoopTable(lines);
    LoopCursor cursor;
    std::vector<std::string> played;
    while (auto line = NextLoopAction(table, cursor)) {
        played.push_back(*line);
        // Gives up after 101 actions, so a table that repeats without end fails its comparison
        // instead of hanging the test.
        if (played.size() > 100) break;
    }
    return played;
}

// While 3 plays its body four times, once as it is met and three times for the count. The lines
// before the While are not part of the table.
TEST(LoopTable, PlaysABodyOnceAndThenAsOftenAsItsCount) {
    EXPECT_THAT(
        PlayLoops("Resolution 1080 x 1920 @ 60Hz\nWait 1\nWhile 3\nTap A\nWait 0.5\nEnd\nTap C\n"),
        ElementsAre("Tap A", "Wait 0.5", "Tap A", "Wait 0.5", "Tap A", "Wait 0.5", "Tap A", "Wait 0.5", "Tap C"));
}

TEST(LoopTable, TablesOfOddMacros) {
    struct Case {
        const char* macro;
        std::vector<std::string> played;
    };
    const Case cases[] = {
        {"While 2\nTap A", {}},                                       // no End: nothing after the While
        {"While 1\nEnd\nTap B\n", {"Wait 0", "Wait 0", "Tap B"}},     // an empty body is a zero wait
        {"While 0\nTap A\nEnd\nTap B\n\nTap C", {"Tap A", "Tap B"}},  // an empty line ends the tail
        {"Field it is the weekEnd\nWhile 1\nTap A\nEnd\n", {"Tap A", "Tap A"}},
    };
    for (const auto& [macro, played] : cases) EXPECT_EQ(PlayLoops(macro), played) << macro;
}

TEST(LoopTable, RefusesACountThatIsNoNumber) {
    // The count is read while the table is built, so the error comes before any action is played.
    EXPECT_THROW(BuildLoopTable({"While many", "Tap 1 1", "End"}), std::invalid_argument);
}

}  // namespace
