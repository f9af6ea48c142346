#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "story/pieces/StoryFurnitureWorld.h"

namespace scenes {

/// What a level's file says of its room; docs/content.md has the format. Lengths are design pixels.
struct LevelPlan {
    struct Picture {
        std::string sprite;
        engine::Vec2 position{0};
        int order = 0;
    };

    /// How a piece comes alive, about a point that is measured from its middle.
    struct Motion {
        enum class Kind { Sway, Swing, Rock, Bob, Pulse };
        Kind kind = Kind::Sway;
        engine::Vec2 pivot{0};
    };

    struct Piece {
        std::string guid, name;
        Picture picture;
        int layer = 0, stage = 0;
        bool hasSilhouette = false, isFlipped = false;
        /// The guids of its look-alikes.
        std::vector<std::string> allowed;
        StoryFurnitureWorld::ColliderSize collider{};
        StoryFurnitureWorld::PlacementType placement{};
        std::vector<Picture> extras;
        std::optional<Motion> motion;
    };

    Picture room;
    /// The set of each stage.
    std::vector<int> sets;
    std::vector<Piece> pieces;
    bool autoNextLevel = false;

    /// Throws a JsonError that names the stage or the piece which breaks a rule of the layout, and the rule.
    static LevelPlan FromJson(const engine::Json& json);
};

}  // namespace scenes
