/*
 * Checks that a story level's JSON reads into a LevelPlan and that a faulty layout is refused with
 * a message naming the fault. A small valid level is kept as loose JSON parts, so that a test can
 * alter one of them before ToJson puts the tree together. ProblemWith turns the thrown JsonError
 * into text, which the cases compare with a fragment of the expected message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scenes/story/LevelPlan.h"

namespace {

using engine::Json;

// The guid doubles as the name, so a message reads the same whichever of the two it quotes.
// `layer` also fills `order`; a later Set("layer", ...) leaves `order` as it was.
Json Piece(std::string guid, int layer, int stage) {
    return Json::Object({{"guid", guid},
                         {"name", guid},
                         {"sprite", "levels/test/" + guid},
                         {"position", Json::Array({0, 0})},
                         {"order", layer},
                         {"layer", layer},
                         {"stage", stage},
                         {"silhouette", false},
                         {"allowed", Json::Array()},
                         {"collider", "Default"},
                         {"placement", "Furniture"},
                         {"flip", false},
                         {"extras", Json::Array()}});
}

/// Two stages of one set; the lamps are look-alikes.
struct SmallLevel {
    std::vector<Json> stages{Json::Object({{"set", 0}}), Json::Object({{"set", 0}})};
    // The lamps name each other and share stage 1. The look-alike cases below break one of these
    // two conditions at a time.
    std::vector<Json> pieces{Piece("bed", 1, 0), Piece("lampA", 2, 1).Set("allowed", Json::Array({"lampB"})),
                             Piece("lampB", 3, 1).Set("allowed", Json::Array({"lampA"}))};
    std::vector<std::string> disabled;

    Json ToJson() const {
        return Json::Object(
            {{"room", Json::Object({{"sprite", "levels/test/room"}, {"position", Json::Array({0, 0})}})},
             {"stages", stages},
             {"autoNextLevel", false},
             {"disabled", disabled},
             {"pieces", pieces}});
    }
};

// An empty result means that the plan was accepted. Other exceptions than JsonError pass through
// and fail the test.
std::string ProblemWith(const Json& level) {
    try {
        level.As<scenes::LevelPlan>();
    } catch (const engine::JsonError& error) {
        return error.what();
    }
    return "";
}

}  // namespace

TEST(LevelPlan, ReadsTheStagesAndTheLookAlikes) {
    const auto plan = SmallLevel().ToJson().As<scenes::LevelPlan>();
    EXPECT_EQ(plan.sets, (std::vector{0, 0}));
    ASSERT_EQ(plan.pieces.size(), 3u);
    EXPECT_EQ(plan.pieces[1].allowed, std::vector<std::string>{"lampB"});
}

TEST(LevelPlan, NamesWhatBreaksTheLayout) {
    using testing::HasSubstr;
    struct Case {
        std::function<void(SmallLevel&)> breakIt;
        std::string_view problem;
    };
    const Case cases[] = {
        {[](SmallLevel& level) {
             // The sets become 0, 0, 2, so 1 is missing.
             level.stages.push_back(Json::Object({{"set", 2}}));
         },
         "leave no number out"},
        {[](SmallLevel& level) {
             // The sets become 0, 1, 0: no number is missing, so only their order is wrong.
             level.stages[1].Set("set", 1);
             level.stages.push_back(Json::Object({{"set", 0}}));
         },
         "never decrease"},
        {[](SmallLevel& level) { level.pieces.push_back(Piece("bed", 4, 0)); }, "bed has the guid of bed"},
        {[](SmallLevel& level) { level.pieces[2].Set("layer", 1); }, "lampB has the layer of bed"},
        {[](SmallLevel& level) { level.pieces[0].Set("stage", 4); }, "bed is in no stage"},
        {[](SmallLevel& level) { level.pieces[2].Set("stage", 0); }, "lampA and lampB are interchangeable, but do not"},
        {[](SmallLevel& level) { level.pieces[2].Set("allowed", Json::Array()); }, "does not all name each other"},
        {[](SmallLevel& level) { level.pieces[0].Set("allowed", Json::Array({"sofa"})); }, "bed allows sofa"},
        {[](SmallLevel& level) { level.disabled = {"bed"}; }, "no piece to place"},
    };
    for (const Case& broken : cases) {
        // Each case gets a fresh level, so its message can come from its own change alone.
        SmallLevel level;
        broken.breakIt(level);
        EXPECT_THAT(ProblemWith(level.ToJson()), HasSubstr(broken.problem));
    }
}
