#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The game's readers of what comes from outside it: the files that a player, a tester or another version may have
/// left in the data folder, the replies of the web services, and macros. Each function hands the bytes to the game's
/// own reader as the game would, and throws std::logic_error when the reader breaks a promise (a value out of range,
/// a tree that does not survive its own writing). A crash, a sanitizer report or an escaping exception of any other
/// kind is a fault too. Every function needs a running `ReaderBench`.
namespace readers {

/// An application without scenes whose data folder lies in memory.
class ReaderBench {
public:
    ReaderBench();
    ~ReaderBench();
    ReaderBench(const ReaderBench&) = delete;
    ReaderBench& operator=(const ReaderBench&) = delete;

    /// The error lines logged since the last call.
    std::vector<std::string> TakeErrors();

    struct State;
    State& state() { return *state_; }

private:
    std::unique_ptr<State> state_;
};

void Save(ReaderBench& bench, std::string_view bytes);
void Preferences(ReaderBench& bench, std::string_view bytes);
/// The first byte chooses the reply: the cheat server's answers, the rewards service's, the cross-promotion's.
void ServerReply(ReaderBench& bench, std::string_view bytes);
void Macro(ReaderBench& bench, std::string_view bytes);
void SnapshotIndex(ReaderBench& bench, std::string_view bytes);

}  // namespace readers
