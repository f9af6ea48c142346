#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "shell/content/Lookup.h"
#include "shell/text/StringT.h"

/// The catalogue of decoration pieces. Saved shop offers are positions in it, so entries are only ever appended.
struct IsoFurnitureData {
    struct Data {
        /// Its tab in the shop and in the bag.
        enum class FurnitureType { Ground, Surface, Props, Wall };

        std::string guid;
        StringT name;
        engine::Sprite icon;
        /// What is placed in a room. The scenes supply it.
        engine::Template prefab;
        int price = 9999;
        int versionId = 1;
        FurnitureType furnitureType = FurnitureType::Ground;

        std::string Label() const { return name.Get() + " [" + guid + "]"; }
    };

    std::vector<Data> data;

    const Data* GetByGuid(std::string_view guid) const { return FindByGuid(data, guid); }
};
