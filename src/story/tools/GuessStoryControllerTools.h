#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class GuessStoryController;
class StoryFurnitureListing;
class StoryFurnitureWorld;

/// What all levels share in the guess play. Sizes are world units.
struct GuessStoryToolsSettings {
    engine::Vec2 defaultColliderSize{1, 1}, expandedColliderSize{2, 2};
    /// The camera of the QA test mode.
    engine::Template cameraPrefab;

    /// The controller does the sizing.
    void ApplyColliderSizes() const {}
};

/// Aids for level design, beside the guess controller.
class GuessStoryControllerTools : public engine::Component {
public:
    engine::Ref<GuessStoryController> controller;
    const GuessStoryToolsSettings* toolsSettings = nullptr;
    /// Slots that stand in the room as finished decoration, and take no part in the play.
    std::vector<engine::Ref<StoryFurnitureWorld>> archivedWorlds;
    std::vector<engine::Ref<StoryFurnitureListing>> archivedListings;

    void ActivateArchivedFurniture() const;
    void ApplyColliderSizesFromToolsSettings() const;
    void ApplyListingVisualSettings() const;

private:
    void Awake() override;
    void Start() override { ActivateArchivedFurniture(); }
};
