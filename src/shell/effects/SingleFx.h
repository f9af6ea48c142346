#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"

/// A sprite that hops up and to the right, comes down and vanishes.
class Single_FX : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    std::vector<engine::Sprite> resourceList;

    /// An empty sprite keeps the present one.
    void Init(const engine::Sprite& sprite);
    /// The same hop with one of `resourceList`.
    void InitResource(int index) { Init(resourceList.at(size_t(index))); }
    void DisableObject() const { GetObject().Destroy(); }
};
