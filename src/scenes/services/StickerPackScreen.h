#pragma once

#include "engine/scene/Scenes.h"

class StickerPack;

namespace scenes {

/// The reveal screen of a sticker pack, hidden until someone sets a pack up and opens it.
StickerPack& AddStickerPack(engine::Object& parent);

inline constexpr const char* kStickerPackDemoScene = "StickerPackDemo";
/// For testers, through playtest: opens a pack of a dozen decoration pieces.
engine::SceneDefinition StickerPackDemoScene();

}  // namespace scenes
