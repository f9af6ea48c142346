#include <cstdlib>

#include "journeys/monkey/Monkey.h"

namespace {

enum class From { NewInstall, NewAdult, TownLesson, LateGame };

struct Opening {
    const char* name;
    uint64_t seed;
    From from;
    long steps;
};

void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.name; }

/// A few short games for every check: from a new install (one that meets the notice and the age gate), from the town
/// lesson, which starts the rooms afresh, and from late in the game.
const Opening kShortGames[] = {
    {"NewInstall", 11, From::NewInstall, 400},    {"NewAdult", 12, From::NewAdult, 400},
    {"TownLesson", 13, From::TownLesson, 400},    {"LatePlayer", 21, From::LateGame, 400},
    {"LatePlayerAgain", 22, From::LateGame, 400},
};

class Monkeys : public Monkey, public testing::WithParamInterface<Opening> {
public:
    /// Stores what the game starts from.
    void Prepare(From from) {
        if (from != From::NewInstall) AnswerConsent();
        if (from == From::TownLesson) {
            SaveManager::Data save = ReturningPlayer(4);
            for (bool* flag : {&save.tutorialTown, &save.tutorialTownHome, &save.tutorialBedGiven,
                               &save.tutorialIsoRoom, &save.tutorialIsoShop, &save.tutorialIsoRandom})
                *flag = false;
            WriteSave(save);
        }
        if (from == From::LateGame) WriteSave(LateSave());
    }
};

TEST_P(Monkeys, FindNoErrorNoLostPieceAndAlwaysAWayBack) {
    const Opening& opening = GetParam();
    Prepare(opening.from);
    Play({.seed = opening.seed, .steps = opening.steps});
}

INSTANTIATE_TEST_SUITE_P(Short, Monkeys, testing::ValuesIn(kShortGames),
                         [](const auto& info) { return std::string(info.param.name); });

long EnvironmentNumber(const char* name, long otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : otherwise;
}

/// The long game, run by hand, from a new install (0), the town lesson (1) or late in the game (2):
/// PEMBLE_MONKEY_STEPS=200000 PEMBLE_MONKEY_SEED=5 PEMBLE_MONKEY_FROM=2 journeys_tests --gtest_filter=LongMonkey.*
using LongMonkey = Monkeys;

TEST_F(LongMonkey, Plays) {
    const long steps = EnvironmentNumber("PEMBLE_MONKEY_STEPS", 0);
    if (steps <= 0) GTEST_SKIP() << "PEMBLE_MONKEY_STEPS is not set";
    const long from = std::clamp(EnvironmentNumber("PEMBLE_MONKEY_FROM", 0), 0L, 2L);
    Prepare(std::array{From::NewAdult, From::TownLesson, From::LateGame}[size_t(from)]);
    Play({.seed = uint64_t(EnvironmentNumber("PEMBLE_MONKEY_SEED", 1)), .steps = steps});
}

}  // namespace
