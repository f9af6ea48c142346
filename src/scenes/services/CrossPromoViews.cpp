#include "scenes/services/CrossPromoViews.h"

#include "engine/ui/CanvasGroup.h"
#include "scenes/theme/Theme.h"
#include "services/crosspromo/CrossPromoItem.h"

namespace scenes {
namespace {

using namespace theme;
using VelomarkCrossPromo::CrossPromoItem;
using VelomarkCrossPromo::CrossPromoManager;

constexpr float kEnterSeconds = 0.32f, kExitSeconds = 0.2f;

/// The states that a view's triggers lead to: "Top" drops it in from above, "Pop" springs it up, "Exit" shrinks it
/// away. It rests when shown plainly.
void AddMotion(engine::Object& root, engine::Object& slide) {
    auto& group = root.GetOrAdd<ui::CanvasGroup>();
    auto& animator = root.Add<engine::Animator>();
    animator.AddState("Rest").Alpha(group, {{0, 1}}).Scale(slide, {{0, 1}}).PositionY(slide, {{0, 0}});
    animator.AddState("Top")
        .Alpha(group, {{0, 0}, {kEnterSeconds / 2, 1}})
        .Scale(slide, {{0, 1}})
        .PositionY(slide, {{0, 420}, {kEnterSeconds, 0, engine::Ease::OutBack}});
    animator.AddState("Pop")
        .Alpha(group, {{0, 0}, {kEnterSeconds / 2, 1}})
        .PositionY(slide, {{0, 0}})
        .Scale(slide, {{0, 0.6f}, {kEnterSeconds, 1, engine::Ease::OutBack}});
    animator.AddState(CrossPromoItem::Exit)
        .Alpha(group, {{0, 1}, {kExitSeconds, 0, engine::Ease::InQuad}})
        .Scale(slide, {{0, 1}, {kExitSeconds, 0.85f, engine::Ease::InBack}});
    animator.defaultState = "Rest";
    animator.ignoreTimeScale = true;
}

/// A view of `size` at `spot`: a stitched frame round the promotion's picture, which opens the store when tapped,
/// with a small "Ad" tag and a cross to close it.
void BuildView(engine::Object& object, Spot spot, Vec2 size, bool dims, float frame = 24) {
    Place(object, spot.OrSize(size));
    if (dims) Dimmer(object);
    auto& item = object.Add<CrossPromoItem>();
    auto& slide = Box(object, "slide");
    auto& card = Panel(slide, "frame", Fill(-frame), kCream);
    auto& picture = Picture(card, "promoImage", "", Fill(frame));
    picture.preserveAspect = true;
    item.promoImage = picture;
    MakeButton(picture).onClick.Add(item, [&item] { item.GoToGame(); });
    if (size.x > 400) Pill(card, "adTag", "Ad", BottomLeft({84, 46}, {128, 76}), Light(kButter));
    CloseButton(card).onClick.Add(item, [&item] { item.HideItem(); });
    AddMotion(object, slide);
}

/// Banners and icons sit beside the game; the larger views dim what is behind them.
engine::Template ViewTemplate(std::string name, Spot spot, Vec2 size, bool dims = true, float frame = 24) {
    return {std::move(name),
            [spot, size, dims, frame](engine::Object& object) { BuildView(object, spot, size, dims, frame); }};
}

}  // namespace

void AddCrossPromotion(engine::Object& root) {
    auto& canvas = ui::AddOverlayCanvas(root, "CrossPromoManager", sorting::kAdOffer);
    auto& manager = canvas.GetObject().Add<CrossPromoManager>();
    auto& safe = SafeArea(canvas);
    manager.bannerPositionTransform = Box(safe, "bannerPosition", Top({0, -330}, {10, 10}));
    manager.iconPositionTransform = Box(safe, "iconPosition", Right({-190, 300}, {10, 10}));
    manager.largeBannerPrefab = ViewTemplate("largeBanner", Center({0, 0}), {900, 281}, false);
    manager.iconPrefab = ViewTemplate("icon", Center({0, 0}), {220, 220}, false, 18);
    manager.rectanglePrefab = ViewTemplate("rectangle", Center({0, 40}), {800, 800});
    manager.popupPrefab = ViewTemplate("popup", Center({0, 40}), {840, 700});
    manager.fullscreenPrefabPortrait = ViewTemplate("fullscreenPortrait", Center({0, -20}), {960, 1280});
    manager.fullscreenPrefabLandscape = ViewTemplate("fullscreenLandscape", Center({0, -20}), {960, 720});
}

}  // namespace scenes
