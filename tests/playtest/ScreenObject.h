#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/storage/Json.h"

namespace playtest {

/// What can be seen of one active object at one moment.
struct ScreenObject {
    std::string path, name;
    std::vector<std::string> components;
    std::optional<engine::Rect> rect;
    std::optional<float> alpha;
    /// A graphic's: whether a screen drawn in front lays an opaque colour over all of its canvas.
    bool hidden = false;
    std::optional<bool> tappable;
    /// A control's: where a touch reaches it, with the hit padding of its graphics, on the screen.
    std::optional<engine::Rect> hitRect;
    std::optional<std::string> text;
    bool overflows = false;
    int missingGlyphs = 0;
    std::string id;

    bool IsTappable() const { return tappable.value_or(false); }
    engine::Json ToJson() const;
};

ScreenObject Describe(const engine::Object& object);
/// Every object that is active in its hierarchy, in scene order, parents before their children.
std::vector<const engine::Object*> ActiveObjects();

}  // namespace playtest
