#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

/// The sprites of one folder of data/art, and the pages that the build packed them into.
struct Atlas {
    std::vector<std::shared_ptr<const Texture>> pages;
    std::map<std::string, Sprite, std::less<>> sprites;  ///< by their full names

    /// The path of an atlas's index within the data folder.
    static std::string IndexFile(std::string_view name);
    /// Reads an index written by tools/atlas. A malformed one throws an error that names the file and the line.
    static Atlas Parse(std::string_view name, const std::string& index);
};

}  // namespace engine
