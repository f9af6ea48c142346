/*
 * Writes and reads the text of macro lines: an action word followed by its values, separated by
 * single spaces. The line writers and the index-based readers must agree on word positions, so a
 * change to one format needs a matching change where its words are read. NumberAt and IntegerAt
 * throw std::invalid_argument for a word that is absent or cannot be parsed.
 */
#include "qa/replay/MacroText.h"

#include <stdexcept>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"

namespace Velomark::VeloFramework::ReplayInputsSystem::MacroText {
namespace {

// Without a further space, find gives npos and the whole rest is the word.
std::string_view FirstWord(std::string_view line) {
    while (line.starts_with(' ')) line.remove_prefix(1);
    return line.substr(0, line.find(' '));
}

const std::string& WordAt(const std::vector<std::string>& words, size_t index) {
    if (index >= words.size()) throw std::invalid_argument("a macro line lacks a word");
    return words[index];
}

}  // namespace

std::string Number(float value) { return engine::ShortestText(value); }

// The spaces around "x" and "@" matter: they put the width at word 1 and the height at word 3.
std::string ResolutionLine(int width, int height, int refreshRate) {
    return "Resolution " + std::to_string(width) + " x " + std::to_string(height) + " @ " +
           std::to_string(refreshRate) + "Hz";
}

std::string WaitLine(float seconds) { return "Wait " + Number(seconds); }

std::string TapLine(engine::Vec2 at) { return "Tap " + Number(at.x) + " " + Number(at.y); }

std::string SwipeLine(engine::Vec2 from, engine::Vec2 to) {
    return "Swipe " + Number(from.x) + " " + Number(from.y) + " " + Number(to.x) + " " + Number(to.y);
}

std::string PinchLine(engine::Vec2 zeroFrom, engine::Vec2 zeroTo, engine::Vec2 oneFrom, engine::Vec2 oneTo) {
    std::string line = "Pinch";
    for (const engine::Vec2& point : {zeroFrom, zeroTo, oneFrom, oneTo})
        line += " " + Number(point.x) + " " + Number(point.y);
    return line;
}

// A line break in the text would split the macro line, so it is written as a backslash and an "n";
// FieldText turns it back.
std::string FieldLine(std::string_view text) { return "Field " + engine::ReplaceAll(text, "\n", "\\n"); }

std::vector<std::string> Words(std::string_view line) { return engine::Split(line, ' '); }

std::string FieldText(const std::vector<std::string>& words) {
    // The minimum keeps the start within an empty list, which then gives empty text.
    const std::vector<std::string> rest(words.begin() + std::min<std::ptrdiff_t>(1, std::ssize(words)), words.end());
    return engine::ReplaceAll(engine::Join(rest, " "), "\\n", "\n");
}

float NumberAt(const std::vector<std::string>& words, size_t index) {
    const std::string& word = WordAt(words, index);
    // A decimal comma is accepted: "1,5" is read as 1.5.
    const std::optional<float> value = engine::ParseFloat(engine::ReplaceAll(word, ",", "."));
    if (!value) throw std::invalid_argument("not a number in a macro: " + word);
    return *value;
}

int IntegerAt(const std::vector<std::string>& words, size_t index) {
    const std::string& word = WordAt(words, index);
    const std::optional<int> value = engine::ParseInt(word);
    if (!value) throw std::invalid_argument("not a whole number in a macro: " + word);
    return *value;
}

// The whole first word must match, so "Whiles 2" is no marker, while "  While 2" is.
bool IsWhile(std::string_view line) { return FirstWord(line) == "While"; }
bool IsEnd(std::string_view line) { return FirstWord(line) == "End"; }

}  // namespace Velomark::VeloFramework::ReplayInputsSystem::MacroText
