#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Velomark::VeloFramework::ReplayInputsSystem {

/// One stretch of a macro between loop markers ("While n" and "End" lines).
struct LoopChunk {
    int index = 0;  ///< the line of its marker
    int loops = 0, maxLoops = 0;
    /// Absent for the last marker.
    std::optional<std::vector<std::string>> actions;
    bool isLoop = false;
    /// The chunk whose end jumps back to the first.
    bool getBack = false;

    std::string ToString() const;
};

/// Where playback stands in the loop table.
struct LoopCursor {
    int action = -1;  ///< inside the chunk
    int chunk = 0;
    bool paso = false;  ///< stepped from a loop chunk into the loop chunk after it
};

/// The table of a whole macro. Throws std::invalid_argument for a marker whose count is not a whole number.
std::vector<LoopChunk> BuildLoopTable(const std::vector<std::string>& lines);

/// Moves the cursor on and gives the line to play there; nothing when playback ends. A body of count n plays n + 1
/// times; the lines after the last marker play once.
std::optional<std::string> NextLoopAction(std::vector<LoopChunk>& table, LoopCursor& cursor);

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
