#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

class StoryController;
class StoryFurnitureListing;

// Both hold what an authoring tool works on, and do nothing in the game.

/// For sizing a pouch listing after its piece in the room.
class ConvertFurnitureSize : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> worldSprite;
    engine::Ref<StoryFurnitureListing> listing;
    engine::Ref<ui::Image> uiImage;
    engine::Ref<ui::Canvas> canvas;
    engine::Ref<engine::Camera> camera;
    engine::Ref<StoryController> storyController;
};

/// For giving pictures a clear margin.
class TexturePadder : public engine::Component {
public:
    std::vector<engine::Sprite> sourceTextures, paddedTextures;
    int padding = 50;
};
