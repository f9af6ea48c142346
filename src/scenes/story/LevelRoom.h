#pragma once

#include "scenes/story/LevelPlan.h"
#include "shell/content/Mood.h"
#include "story/pieces/LevelLayout.h"

namespace scenes {

/// Half the height of the design's view in a level, in world units.
inline constexpr float kLevelCameraSize = 5.12f;
/// 187.5. On a phone a unit is about 11 mm: a piece rides a fingertip above the finger, and the smallest drop box is
/// half as large again as a button.
inline constexpr float kPixelsPerLevelUnit = 1920 / (2 * kLevelCameraSize);
inline constexpr int kSlotPhysicsLayer = 6;

/// The sky behind the room, which the controllers move as the parallax layer.
engine::Object& AddLevelBackdrop(engine::Object& root, const Mood& mood);
/// The empty room.
engine::Object& AddRoom(engine::Object& root, const LevelPlan& plan);
/// One slot for each piece of the plan, in its order.
SlotList AddSlots(engine::Object& room, const LevelPlan& plan);

}  // namespace scenes
