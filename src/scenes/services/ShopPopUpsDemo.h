#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

inline constexpr std::string_view kShopPopUpsDemoScene = "ShopPopUpsDemo";

/// For testers: the cash shop's two popups that nothing in the shop opens yet, the offerwall's gold and an
/// information card. No screen of the game opens it.
engine::SceneDefinition ShopPopUpsDemoScene();

}  // namespace scenes
