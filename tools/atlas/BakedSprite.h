#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Drawing.h"
#include "Packing.h"
#include "Tracing.h"

namespace atlas {

/// One SVG as tiles for the packer, and then as lines of the atlas's index.
class BakedSprite {
public:
    explicit BakedSprite(const std::filesystem::path& file);

    std::vector<Tile*> Tiles();
    /// Call it once the tiles are packed. The game reads these lines in engine/render/Atlas.cpp.
    void Describe(std::ostream& index) const;

private:
    void ChoosePadding();
    void AddRim();
    /// What `width` by `height` baked pixels cover, starting `left` and `top` of them outside the sprite's corner.
    Box Covered(int left, int top, int width, int height) const;

    std::string name_;
    Box bounds_;
    std::vector<float> slice_;
    float rimWidth_ = 0;
    Tile picture_, rim_, shadow_;
    std::optional<Tile> repeating_;
    int rimBorder_ = 0;
    std::vector<Path> outline_;
};

}  // namespace atlas
