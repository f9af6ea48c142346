#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class StoryFurnitureListing;

/// Shows the held piece in a pair of tweezers. The controller moves and sizes it.
class StoryHand : public engine::Component {
public:
    engine::Ref<ui::RectTransform> rectTransform;
    /// The picture's own.
    engine::Material* material = nullptr;
    engine::Ref<ui::RectTransform> visualTransform;
    engine::Ref<ui::Image> furnitureImage;
    engine::Ref<StoryFurnitureListing> furnitureListing;
    float tweezorFlyOffset = 60;
    float tweezorFlyDuration = 0.22f;
    engine::Ref<ui::CanvasGroup> tweezorCanvasGroup;

    /// Takes the piece out of the pouch.
    void Hold(StoryFurnitureListing& listing);
    /// Empties the hand; the piece is back in the pouch.
    void Release();
    /// Empties the hand; the piece stays in the room.
    void Place();
    void ShowTweezer();
    void TweezorFlyOut();
    void DismissTweezer() { TweezorFlyOut(); }
    /// Fades the held piece's rim and shadow.
    void UpdateEffect(float t) const;

    /// The guid of the piece in the hand, or nothing.
    std::string ContentId() const override;

private:
    void Awake() override;
    void Start() override;
};
