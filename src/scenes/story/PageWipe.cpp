/*
 * Draws a decorated page across the canvas as an image fills. AddPageWipe builds the image at fill
 * 0 with the page as its child and returns the image, whose fillAmount is the one value that
 * drives the wipe. PageSlide reads it in every LateUpdate, then switches the page off at 0 or
 * moves it to match.
 */
#include "scenes/story/PageWipe.h"

#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

constexpr float kHemWidth = 88;

/// Slides the page so that it lies over the filled part of the image.
class PageSlide : public engine::Component {
public:
    engine::Ref<ui::Image> image;
    engine::Ref<ui::RectTransform> page;

private:
    void LateUpdate() override {
        const bool isShown = image->fillAmount > 0;
        if (page->GetObject().ActiveSelf() != isShown) page->GetObject().SetActive(isShown);
        if (!isShown) return;
        // At width 1000 and fill 0.25 the page stands 750 off its place, to the left for
        // fillOrigin 0 and to the right otherwise; at fill 1 it is in place.
        const float away = (1 - image->fillAmount) * image->Rectangle().Width();
        page->SetAnchoredX(image->fillOrigin == 0 ? -away : away);
    }
};

/// A scalloped edge on the left (-1) or on the right (1).
void AddHem(Node page, float side) {
    constexpr float kLongerThanAnyScreen = 3600;
    // The length runs along x here and is turned upright below. The centre lies 40 inside the
    // page's edge and half the hem is 44, so 4 stick out.
    const Spot spot = At({(side + 1) / 2, 0.5f}, {-side * (kHemWidth / 2 - 4), 0}, {kLongerThanAnyScreen, kHemWidth});
    Tiles(page, "hem", "backdrops/flap", spot).GetObject().SetLocalRotation(-90 * side);
}

}  // namespace

ui::Image& AddPageWipe(Node canvas, engine::Color color) {
    auto& image = Solid(canvas, "wipe", color);
    image.type = ui::Image::Type::Filled;
    image.fillAmount = 0;
    image.raycastTarget = false;

    auto& page = Tiles(image, "page", "backdrops/wallpaper");
    AddHem(page, -1);
    AddHem(page, 1);
    Rays(page, Center({0, 90}, {900, 900}), kButter.WithAlpha(0.6f));
    Character(page, "pemble", kPembleDelighted, Center({0, -90}), 1.6f);
    Ribbon(page, "praise", Text("level.wellDone"), Center({0, -140}, {720, 0}));
    page.GetObject().SetActive(false);

    // Sits on the image and not on the page, because the page is inactive at fill 0 and could not
    // switch itself on again.
    auto& slide = image.GetObject().Add<PageSlide>();
    slide.image = image;
    slide.page = page.Rectangle();
    return image;
}

}  // namespace scenes
