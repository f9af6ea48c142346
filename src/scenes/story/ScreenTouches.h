#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ParticleImage.h"
#include "scenes/theme/Layout.h"

// Small pieces that several parts of a level's screen share.
namespace scenes {

/// Keeps touches on this graphic away from the room.
void Shield(theme::Node graphic, std::string id = "");
/// A shielded icon button.
ui::Button& AddRoundButton(theme::Node parent, std::string name, std::string_view icon, theme::Spot spot);

/// Switches `other` off when `node` is switched on.
void Displace(theme::Node node, engine::Object& other);
/// Springs up from nothing, `delay` seconds after it is switched on.
void SpringUp(theme::Node node, float delay = 0);

/// Many-coloured copies of a white sprite that burst out and flutter down, whenever it is switched on.
ui::ParticleImage& AddBurst(theme::Node parent, std::string name, std::string_view sprite, theme::Spot spot);

}  // namespace scenes
