// The game without a window: commands on standard input, one line of JSON for each on standard output.
#include <cstdlib>
#include <iostream>

#include "playtest/Commands.h"

int main(int argc, char** argv) {
    try {
        playtest::Playtest game(playtest::ParseOptions({argv + 1, argv + argc}));
        for (std::string line; std::getline(std::cin, line);)
            std::cout << playtest::RunCommand(game, line).Dump() << std::endl;
        std::_Exit(EXIT_SUCCESS);  // as a kill would: nothing more runs
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        return 2;
    }
}
