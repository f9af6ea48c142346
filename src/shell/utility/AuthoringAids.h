#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Element.h"

// Aids for whoever makes content. Nothing in play depends on them.

/// One square of a tiled ground.
struct Tile {
    std::string name;
    engine::Sprite sprite;
};

/// Gives each tile the sprite that has its name; of several, the last.
class TileSwapper : public engine::Component {
public:
    std::vector<engine::Sprite> tilemapList;
    std::vector<std::shared_ptr<Tile>> tiles;

    void CompareAndSwapSpriteTile() const {
        for (const auto& tile : tiles)
            for (const engine::Sprite& sprite : tilemapList)
                if (tile->name == sprite.Name()) tile->sprite = sprite;
    }
};

class SpriteRenamer : public engine::Component {
public:
    std::vector<engine::Sprite> sprites;
};

class QuobEnum : public engine::Component {
public:
    enum class SceneEnum { Level, Shop, Home, Farm, NonLevelLocation };
};

// Markers for authoring tools to find.
class SetNightMaterialEditor : public engine::Component {};
class PivotCenterKeeper : public engine::Component {};
class FindObjectAndModify : public engine::Component {};
class FindTypeInScenes : public engine::Component {};
class SetObjectByZ : public engine::Component {};
class RaycastPaddingHelper : public ui::Element {};
