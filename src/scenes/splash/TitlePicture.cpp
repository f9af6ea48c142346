#include "scenes/splash/TitlePicture.h"

#include "scenes/theme/Theme.h"

namespace scenes {

using namespace theme;

engine::Object& AddTitlePicture(Node parent) {
    auto& picture = Box(parent, "titlePicture");
    Backdrop(picture);
    Tiles(picture, "cloudBank", "backdrops/cloud-bank", BottomBand(200, 400));
    Garland(picture, -70);
    Picture(picture, "logo", "ui/logo", Center({0, 400}, {900, 340}));
    Picture(picture, "book", "backdrops/open-book", Center({0, -180}));
    Picture(picture, "shadow", "ui/shadow", Center({70, -350}, {200, 34}));
    Character(picture, "pemble", kPemble, Center({66, -344}), 0.9f);
    Sparkle(picture, Center({-430, 130}, {64, 64}), 2.2f);
    Sparkle(picture, Center({410, 170}, {52, 52}), 2.9f, kButter);
    return picture;
}

}  // namespace scenes
