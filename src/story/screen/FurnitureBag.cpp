/*
 * Shows the state of a run on the pouch: its growth in steps with the share of pieces placed, a
 * short bounce when it is pressed, and the crosses for the tries left. It also fills the dropdown
 * that filters the room by layer.
 */
#include "story/screen/FurnitureBag.h"

#include "engine/core/Log.h"
#include "story/screen/Show.h"
#include "story/tools/LayerController.h"

using engine::Ease;

int FurnitureBag::GetPouchTier(int min, int max) {
    if (max == 0) return 0;
    const float share = float(min) / float(max);
    engine::log::Info("min: {}, max: {}, percent: {}", min, max, share);
    // Of 12 pieces, 3 placed still give tier 0, 9 give 1 and 10 give 2.
    if (share <= 0.25f || share > 1) return 0;
    return share <= 0.75f ? 1 : 2;
}

void FurnitureBag::SetPouchVisual(int min, int max) {
    const int tier = GetPouchTier(min, max);
    engine::log::Info("SetPouchVisual, index: {}", tier);
    // The tier only rises, so the same or a lower one plays no animation.
    if (previousTier >= tier) return;
    previousTier = tier;
    engine::CancelTweens(GetObject());
    // A cancelled tween can leave the scale halfway, so it is reset first.
    GetObject().SetLocalScale(1);
    Animate().Scale(1.2f, 0.2f).SetEase(Ease::OutQuad).OnComplete([this] {
        Show(starParticle);
        Animate().Scale(1, 0.1f);
    });
}

void FurnitureBag::BouncePouch() const {
    engine::Object& pouch = pouchTransform->GetObject();
    engine::CancelTweens(pouch);
    pouch.SetLocalScale(1);
    Animate(pouch).Scale(0.9f, 0.1f).SetEase(Ease::OutQuad).OnComplete([this, &pouch] {
        Animate(pouch).Scale(1, 0.1f);
    });
}

void FurnitureBag::SetCross(int index) const {
    // The first `index` crosses are white, the rest inactive.
    for (int i = 0; i < std::ssize(crossObjectList); ++i)
        crossObjectList[size_t(i)]->color = i < index ? engine::kWhite : inactiveColor;
}

void FurnitureBag::SetupLayer() {
    layerDropdown->AddOption("All Layers");
    for (int layer = 1, count = LayerController::CountSets(); layer <= count; ++layer)
        layerDropdown->AddOption(fmt::format("Layer {}", layer));
    layerDropdown->onValueChanged.Add(this, LayerController::FilterRoom);
}
