#pragma once

#include "engine/scene/Template.h"
#include "scenes/story/LevelPlan.h"
#include "story/pieces/LevelLayout.h"

class StoryCanvas;
class StoryHand;

// A level's pieces outside the room: in the pouch, in the hand, and the effects of a drop.
namespace scenes {

/// An empty listing, for pouch copies.
engine::Template ListingTemplate();
/// One authored listing for each piece of the plan, in its order and out of sight.
ListingList AddListings(engine::Object& root, const LevelPlan& plan);
/// `layer` has its bottom edge on the pouch's.
StoryHand& AddHand(ui::RectTransform& layer);
/// The sparkle, the cross and the mark.
void AddFeedbackEffects(engine::Object& root, StoryCanvas& canvas);

}  // namespace scenes
