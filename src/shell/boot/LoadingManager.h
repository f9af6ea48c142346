#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

/// Boots the game part, at the first start and at every restart: loads the save and the hub, and keeps the loading
/// screen up until the hub is ready.
class LoadingManager : public engine::Component {
public:
    static inline engine::Ref<LoadingManager> instance;

    engine::Ref<ui::CanvasGroup> splashCG;
    engine::Ref<engine::Object> slider;
    engine::Ref<ui::Image> fill;
    /// An opening in the cover, which is zoomed until it has swallowed the screen.
    engine::Ref<ui::RectTransform> maskTransform;

private:
    void Awake() override;
    void Start() override;

    engine::Routine Boot();
    engine::Routine LoadHub();
    engine::Routine ZoomAway();
};
