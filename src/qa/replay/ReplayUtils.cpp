/*
 * Reads positions and times out of a macro line already split into words, and fits the positions
 * to the current screen. Word 0 is the action, so points start at word 1 and take two words each,
 * x then y. Callers pass the size of the recording screen, which must not be 0.
 */
#include "qa/replay/ReplayUtils.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/Screen.h"
#include "qa/replay/MacroText.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {
namespace {

engine::Vec2 PointAt(const std::vector<std::string>& words, size_t first, int widthSaved, int heightSaved) {
    const float x = MacroText::NumberAt(words, first), y = MacroText::NumberAt(words, first + 1);
    return ReplayUtils::ConvertToAbsolute(x, y, widthSaved, heightSaved);
}

}  // namespace

engine::Vec2 ReplayUtils::ConvertToAbsolute(float x, float y, int widthSaved, int heightSaved) {
    // Each axis scales on its own: an x of 540 recorded at width 1080 becomes 360 on a screen 720
    // wide. Another aspect ratio therefore stretches the path.
    const engine::Vec2 point{x / float(widthSaved) * float(engine::Screen().width),
                             y / float(heightSaved) * float(engine::Screen().height)};
    // A saved size of 0 divides to infinity or NaN, which is stopped here before it can reach a
    // touch.
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
        throw std::invalid_argument("a position is not finite: a macro starts with its Resolution line");
    return point;
}

engine::Vec2 ReplayUtils::GetFirstVector2FromFile(const std::vector<std::string>& words, int widthSaved,
                                                  int heightSaved) {
    return PointAt(words, 1, widthSaved, heightSaved);
}

engine::Vec2 ReplayUtils::GetSecondVector2FromFile(const std::vector<std::string>& words, int widthSaved,
                                                   int heightSaved) {
    return PointAt(words, 3, widthSaved, heightSaved);
}

std::array<engine::Vec2, 4> ReplayUtils::GetVector2Pinch(const std::vector<std::string>& words, int widthSaved,
                                                         int heightSaved) {
    // Four points fill words 1 to 8; a shorter line throws from NumberAt.
    return {PointAt(words, 1, widthSaved, heightSaved), PointAt(words, 3, widthSaved, heightSaved),
            PointAt(words, 5, widthSaved, heightSaved), PointAt(words, 7, widthSaved, heightSaved)};
}

float ReplayUtils::GetFloatTime(const std::vector<std::string>& words) { return MacroText::NumberAt(words, 1); }

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
