#pragma once

#include <vector>

#include "engine/render/Sprite.h"

namespace scenes {

/// The stars by tier, from none to the best.
inline std::vector<engine::Sprite> StarSprites() {
    return {engine::LoadSprite("icons/star-empty"), engine::LoadSprite("icons/star-silver"),
            engine::LoadSprite("icons/star-gold"), engine::LoadSprite("icons/star-iridium")};
}

}  // namespace scenes
