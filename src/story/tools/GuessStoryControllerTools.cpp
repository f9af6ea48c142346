/*
 * Readies a guess room for design work: finished decoration is placed at the start, and collider
 * sizes and listing visuals are applied on request. Awake looks for the controller with Get when
 * none was assigned, and both Apply methods do nothing without one.
 */
#include "story/tools/GuessStoryControllerTools.h"

#include <set>

#include "engine/core/Log.h"
#include "story/guess/GuessStoryController.h"

void GuessStoryControllerTools::Awake() {
    if (!controller) controller = Get<GuessStoryController>();
}

void GuessStoryControllerTools::ActivateArchivedFurniture() const {
    for (const auto& slot : archivedWorlds) {
        if (!slot) continue;
        slot->GetObject().SetActive(true);
        slot->ForcePlace();
        // With its collider off, a decoration slot cannot be hit in play.
        if (auto* box = slot->Get<engine::BoxCollider>()) box->SetEnabled(false);
    }
}

void GuessStoryControllerTools::ApplyColliderSizesFromToolsSettings() const {
    if (controller) controller->ApplyColliderSizes();
}

void GuessStoryControllerTools::ApplyListingVisualSettings() const {
    if (!toolsSettings || !controller) return;
    // A listing that stands in both lists is styled, and counted, once.
    std::set<const StoryFurnitureListing*> done;
    for (const ListingList* list : {&controller->gameMode1.allListing, &controller->spawnedFurnitureList})
        for (const auto& listing : *list)
            if (listing && done.insert(listing.Get()).second) listing->ApplyToolsSettingsVisuals(toolsSettings);
    engine::log::Info("[GuessStoryTools] Applied listing visual settings to {} listing(s).", done.size());
}
