/*
 * Composes the title picture from a sky and a book, which can also be used apart, as the splash
 * does when it animates a book without a sky.
 */
#include "scenes/splash/TitlePicture.h"

#include "scenes/theme/Theme.h"

namespace scenes {

using namespace theme;

engine::Object& AddTitlePicture(Node parent) {
    auto& picture = Box(parent, "titlePicture");
    AddTitleSky(picture);
    AddTitleBook(picture);
    return picture;
}

engine::Object& AddTitleSky(Node parent) {
    auto& sky = Box(parent, "sky");
    Backdrop(sky);
    Tiles(sky, "cloudBank", "backdrops/cloud-bank", BottomBand(200, 400));
    Garland(sky, -70);
    return sky;
}

ui::Image& AddTitleBook(Node parent) {
    auto& book = Picture(parent, "book", "backdrops/open-book", Center({0, -180}));
    // A child of the book, so it moves and scales with it: 580 above a book at -180 puts it 400
    // above the parent's centre.
    Picture(book, "logo", "ui/logo", Center({0, 580}, {900, 340}));
    Picture(book, "shadow", "ui/shadow", Center({70, -170}, {200, 34}));
    Character(book, "pemble", kPemble, Center({66, -164}), 0.9f);
    Sparkle(book, Center({-430, 310}, {64, 64}), 2.2f);
    Sparkle(book, Center({410, 350}, {52, 52}), 2.9f, kButter);
    return book;
}

}  // namespace scenes
