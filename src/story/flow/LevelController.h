#pragma once

#include "engine/scene/Component.h"

/// The way out of a gameplay scene: a level, the town or an interior. The hub unloads the scene that holds `instance`.
class LevelController : public engine::Component {
public:
    static inline engine::Ref<LevelController> instance;

    /// An exit has begun; later requests are ignored.
    bool oncePerInstance = false;
    /// An interior, whose exit leads to the town and not to the menu.
    bool forceGoToTown = false;

    /// In Replay, more than half of a support-ad interval is settled with a video first.
    void GoToMain();
    static void GoToSetting();

private:
    void Awake() override { instance = this; }
};
