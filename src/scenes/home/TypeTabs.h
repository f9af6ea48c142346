#pragma once

#include <array>
#include <string_view>

#include "scenes/theme/Controls.h"
#include "shell/content/IsoFurnitureData.h"

namespace scenes {

/// The look of the tab of one furniture type, the same in the bag and in the shop.
struct TypeTab {
    IsoFurnitureData::Data::FurnitureType type;
    std::string_view icon, words;
};

inline constexpr std::array<TypeTab, 4> kTypeTabs{
    {{IsoFurnitureData::Data::FurnitureType::Ground, "decor/butter-armchair", "home.ground"},
     {IsoFurnitureData::Data::FurnitureType::Surface, "decor/lace-table", "home.surface"},
     {IsoFurnitureData::Data::FurnitureType::Props, "decor/blue-teapot", "home.props"},
     {IsoFurnitureData::Data::FurnitureType::Wall, "decor/sunny-window", "home.wall"}}};

}  // namespace scenes
