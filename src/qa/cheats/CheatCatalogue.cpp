// The registration table of the cheat classes, in the order in which they are declared.
#include "qa/cheats/CheatRegistry.h"
#include "qa/cheats/TestCheatsDefinition.h"
#include "qa/cheats/VeloframeworkCheats.h"
#include "qa/replay/ReplaySystemCheats.h"

namespace VeloFramework::Cheats {

std::vector<CheatClass> RegisteredCheatClasses() {
    return {Velomark::VeloFramework::ReplayInputsSystem::ReplaySystemCheats::Registration(),
            VeloframeworkCheats::Registration(), Tests::TestCheatsDefinition::Registration()};
}

}  // namespace VeloFramework::Cheats
