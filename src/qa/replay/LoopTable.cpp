/*
 * Turns the lines of a macro into a table of chunks, cut at the "While" and "End" markers, and
 * steps a cursor through it. BuildLoopTable comes first; NextLoopAction then changes both the
 * table's remaining counts and the cursor on its calls, so one playback must keep the same pair,
 * and a fresh run needs a fresh pair.
 */
#include "qa/replay/LoopTable.h"

#include "engine/core/Strings.h"
#include "qa/replay/MacroText.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {
namespace {

bool IsMarker(const std::string& line) { return MacroText::IsWhile(line) || MacroText::IsEnd(line); }

// Trimming keeps leading blanks from shifting the count out of word 1. "While 3" gives 3 for both
// counts, a bare "End" gives 0.
LoopChunk Marker(const std::vector<std::string>& lines, size_t line) {
    const std::vector<std::string> words = MacroText::Words(engine::Trim(lines[line]));
    const int count = words.size() > 1 ? MacroText::IntegerAt(words, 1) : 0;
    return {.index = int(line), .loops = count, .maxLoops = count, .isLoop = MacroText::IsWhile(lines[line])};
}

// Gives nothing for a cursor outside the table or on a chunk without lines, such as an empty tail,
// and that ends playback.
std::optional<std::string> Play(const std::vector<LoopChunk>& table, const LoopCursor& cursor) {
    if (cursor.chunk < 0 || cursor.chunk >= int(table.size())) return std::nullopt;
    const auto& actions = table[size_t(cursor.chunk)].actions;
    if (!actions || cursor.action < 0 || cursor.action >= int(actions->size())) return std::nullopt;
    return (*actions)[size_t(cursor.action)];
}

}  // namespace

std::string LoopChunk::ToString() const {
    return "index: " + std::to_string(index) + ", actions: " + (actions ? engine::Join(*actions, ", ") : "");
}

std::vector<LoopChunk> BuildLoopTable(const std::vector<std::string>& lines) {
    std::vector<LoopChunk> table;
    std::vector<size_t> markers;
    for (size_t line = 0; line < lines.size(); ++line)
        if (IsMarker(lines[line])) markers.push_back(line);
    if (markers.empty()) return table;

    for (size_t m = 0; m < markers.size(); ++m) {
        LoopChunk chunk = Marker(lines, markers[m]);
        if (m + 1 < markers.size()) {
            chunk.actions.emplace(lines.begin() + std::ptrdiff_t(markers[m] + 1),
                                  lines.begin() + std::ptrdiff_t(markers[m + 1]));
            // A "While 2" directly followed by "End" would otherwise have no line to play, and
            // playback would stop there.
            if (chunk.actions->empty()) chunk.actions->push_back("Wait 0");
        } else {
            // A closing "While" does not loop either: its lines go to the tail.
            chunk.isLoop = false;
        }
        table.push_back(std::move(chunk));
    }
    LoopChunk& tail =
        table.emplace_back(LoopChunk{.index = int(markers.back()) + 1, .actions = std::vector<std::string>{}});
    // The tail stops at the first empty line, so lines after a gap are not played.
    for (size_t line = markers.back() + 1; line < lines.size() && !lines[line].empty(); ++line)
        tail.actions->push_back(lines[line]);

    // The mark goes to the second of the first two neighbours that are not loops. For "While 2",
    // "Tap 1 1", "End", "Tap 2 2" these are the "End" chunk and the tail, so the tail gets it.
    for (size_t i = 0; i + 1 < table.size(); ++i) {
        if (table[i].isLoop || table[i + 1].isLoop) continue;
        table[i + 1].getBack = true;
        break;
    }
    return table;
}

std::optional<std::string> NextLoopAction(std::vector<LoopChunk>& table, LoopCursor& cursor) {
    int& S = cursor.action;
    int& W = cursor.chunk;
    if (W < 0 || W >= int(table.size())) return std::nullopt;
    // A new cursor starts at -1, so the first call lands on action 0.
    ++S;
    if (table[size_t(W)].getBack) {
        const auto& actions = table[size_t(W)].actions;
        if (!actions) return std::nullopt;
        if (S >= int(actions->size())) {
            // Before the jump back, the later chunks get their full counts again; chunk 0 does
            // not, as its count limits the jumps. Once that falls below zero, playback goes on
            // after the marked chunk.
            for (size_t i = 1; i < table.size(); ++i) table[i].loops = table[i].maxLoops;
            const int w0 = W;
            S = 0;
            W = 0;
            cursor.paso = false;
            if (--table[0].loops < 0) {
                W = w0 + 1;
                return Play(table, cursor);
            }
        }
    }
    LoopChunk& chunk = table[size_t(W)];
    if (!chunk.actions) return std::nullopt;
    if (S < int(chunk.actions->size())) return Play(table, cursor);

    S = 0;
    if (chunk.loops >= 1) {
        if (W + 1 >= int(table.size())) return std::nullopt;
        // The next loop chunk is entered early just once per pass, which paso records; after that
        // this chunk repeats in place. A count of 2 is used up over two repeats, which makes three
        // plays.
        if (!table[size_t(W) + 1].isLoop || cursor.paso) {
            --chunk.loops;
        } else {
            cursor.paso = true;
            ++W;
        }
        return Play(table, cursor);
    }
    if (++W >= int(table.size())) return std::nullopt;
    // Steps over the last marker, which has no actions, to reach the tail.
    if (!table[size_t(W)].actions || table[size_t(W)].actions->empty()) ++W;
    return Play(table, cursor);
}

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
