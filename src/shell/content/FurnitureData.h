#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "shell/content/Lookup.h"
#include "shell/text/StringT.h"

/// The catalogue of every story piece.
struct FurnitureData {
    /// The game reads `guid` and `name`; the rest is for authoring, and a level's scene has the piece's real place.
    struct Data {
        enum class Region { Floor, Wall };
        enum class Direction { None, Left, Right };

        /// The positions of its book and its level.
        engine::IVec2 level{0};
        std::string guid, guidNew;
        StringT name, description;
        engine::Sprite icon;
        int layer = 0;
        std::vector<std::string> additionalFurnitureName;
        engine::Vec2 worldPosition{0}, localPosition{0}, listingSize{0}, uiSize{0};
        engine::Vec2 worldScale{0}, worldSize{0}, handPosition{0}, originalSizeDelta{0};
        Region region = Region::Floor;
        Direction direction = Direction::None;

        std::string Label() const { return name.EN + " [" + guid + "]"; }
    };

    struct LevelGroup {
        engine::IVec2 level{0};
        std::vector<Data> furnitures;
    };

    std::vector<Data> storyModeFurniture;
    std::vector<LevelGroup> levelGroups;

    const Data* GetByGuid(std::string_view guid) const { return FindByGuid(storyModeFurniture, guid); }
};
