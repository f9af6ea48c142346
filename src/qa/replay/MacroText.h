#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// The macro text: one action a line, words split by single blanks, the first word the action. Positions are pixels
// of the recording screen from its bottom-left corner; numbers use "." and readers take "," too.
namespace Velomark::VeloFramework::ReplayInputsSystem::MacroText {

std::string Number(float value);

std::string ResolutionLine(int width, int height, int refreshRate);
std::string WaitLine(float seconds);
std::string TapLine(engine::Vec2 at);
std::string SwipeLine(engine::Vec2 from, engine::Vec2 to);
std::string PinchLine(engine::Vec2 zeroFrom, engine::Vec2 zeroTo, engine::Vec2 oneFrom, engine::Vec2 oneTo);
/// Line feeds in the text become backslash and n.
std::string FieldLine(std::string_view text);

/// The words of a line, at every blank.
std::vector<std::string> Words(std::string_view line);
/// The text after the action word, words joined by single blanks, with backslash-n turned back into line feeds.
std::string FieldText(const std::vector<std::string>& words);
/// Throws std::invalid_argument when the word is missing or is not a number; "," may stand for ".".
float NumberAt(const std::vector<std::string>& words, size_t index);
int IntegerAt(const std::vector<std::string>& words, size_t index);

/// Only a line whose first word is one of these is a loop marker.
bool IsWhile(std::string_view line);
bool IsEnd(std::string_view line);

}  // namespace Velomark::VeloFramework::ReplayInputsSystem::MacroText
