#include <cstdlib>

#include "journeys/monkey/Monkey.h"

namespace {

struct Opening {
    const char* name;
    uint64_t seed;
    bool late;
    bool consentAnswered;
    long steps;
};

void PrintTo(const Opening& start, std::ostream* out) { *out << start.name; }

/// A few short games for every check: from a new install (one that meets the notice and the age gate) and from late
/// in the game.
const Opening kShortGames[] = {
    {"NewInstall", 11, false, false, 400},
    {"NewAdult", 12, false, true, 400},
    {"LatePlayer", 21, true, true, 400},
    {"LatePlayerAgain", 22, true, true, 400},
};

class Monkeys : public Monkey, public testing::WithParamInterface<Opening> {
protected:
    void Prepare(bool late, bool consentAnswered) {
        if (consentAnswered) AnswerConsent();
        if (late) WriteSave(LateSave());
    }
};

TEST_P(Monkeys, FindNoErrorNoLostPieceAndAlwaysAWayBack) {
    const Opening& opening = GetParam();
    Prepare(opening.late, opening.consentAnswered);
    Play({.seed = opening.seed, .steps = opening.steps});
}

INSTANTIATE_TEST_SUITE_P(Short, Monkeys, testing::ValuesIn(kShortGames),
                         [](const auto& info) { return std::string(info.param.name); });

long EnvironmentNumber(const char* name, long otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : otherwise;
}

/// The long game, run by hand: PEMBLE_MONKEY_STEPS=200000 PEMBLE_MONKEY_SEED=5 PEMBLE_MONKEY_LATE=1
/// journeys_tests --gtest_filter=LongMonkey.*
using LongMonkey = Monkey;

TEST_F(LongMonkey, Plays) {
    const long steps = EnvironmentNumber("PEMBLE_MONKEY_STEPS", 0);
    if (steps <= 0) GTEST_SKIP() << "PEMBLE_MONKEY_STEPS is not set";
    const bool late = EnvironmentNumber("PEMBLE_MONKEY_LATE", 0) != 0;
    AnswerConsent();
    if (late) WriteSave(LateSave());
    Play({.seed = uint64_t(EnvironmentNumber("PEMBLE_MONKEY_SEED", 1)), .steps = steps});
}

}  // namespace
