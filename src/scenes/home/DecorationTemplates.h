#pragma once

#include "engine/scene/Template.h"
#include "scenes/home/HomePlan.h"
#include "shell/content/IsoFurnitureData.h"

namespace scenes {

/// Pieces are picked by their outline; their footprints lie on a layer of their own, which picking leaves out.
inline constexpr int kFootprintPhysicsLayer = 7;
/// Carpets lie under every other piece, whatever their depths.
inline constexpr int kCarpetSortingOrder = -10, kFootprintOverlayOrder = -5;

/// What a room places for a piece: its picture, outline, footprint, top, highlight and popup.
engine::Template DecorationTemplate(const DecorationPlan& plan);
/// Gives every catalogue entry that has none the template of its plan.
void SupplyDecorationTemplates(IsoFurnitureData& catalogue);

}  // namespace scenes
