/*
 * Fills a carousel with one panel per book of the catalogue. Each panel holds a character on a
 * perch, then the cover with its BookGroup, and on the cover the plate with lock or progress. The
 * groups go to the BookManager in the same order as the panels, so an index means the same book in
 * both. While the carousel scrolls, the perches work out their own positions from it.
 */
#include "scenes/menu/Bookshelf.h"

#include "scenes/menu/BookPlate.h"
#include "scenes/menu/MainScene.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

constexpr Vec2 kBookSize{604, 760};
// The pitch is smaller than a book's 604, and it is the side scale that makes room. The middle
// book reaches 302 from its centre and a neighbour at 0.64 about 193, together 495 of the 516,
// which leaves a gap of some 21.
constexpr float kPitch = 516, kSideScale = 0.64f;
/// The spine pushes the middle of the front cover to the right.
constexpr float kFrontX = 14;
// The characters are dealt out in turn, so the fourth book has the first one again.
constexpr std::string_view kCast[] = {kOdile, kPembleDelighted, kBurdock};

/// Climbs on top of its book as that leaves the middle, at the end that stays in sight.
class Perch : public engine::Component {
public:
    engine::Ref<ui::Carousel> carousel;
    engine::Ref<ui::RectTransform> panel;

private:
    void LateUpdate() override {
        constexpr float kInset = 150, kHiddenY = -340;
        // The distance from the middle, counted in books: 0 for the one in front, 1 for its right
        // neighbour. At 0 the character is 340 down behind the cover, at 0.5 it is at (-75, -170),
        // and at 1 it is fully up at (-150, 0). The minus sign puts it at the end that faces the
        // middle, and the clamp keeps it there on books farther out.
        const float place = (carousel->content->AnchoredPosition().x + panel->AnchoredPosition().x) / kPitch;
        const float side = std::clamp(place, -1.0f, 1.0f);
        ui::RectOf(GetObject()).SetAnchoredPosition({-side * kInset, kHiddenY * (1 - std::abs(side))});
    }
};

void AddPerch(ui::Carousel& carousel, engine::Object& panel, std::string_view character) {
    auto& perch = Box(panel, "perch", Top({0, 0}, {100, 100})).Add<Perch>();
    perch.carousel = carousel;
    perch.panel = ui::RectOf(panel);
    Character(perch, "character", character, Center({0, -8}));
}

// The group sits on the boards themselves, so the whole cover is the button and the group's object
// also has the boards' image, which the book lesson relies on.
BookGroup& AddCover(Node panel, const LevelData::BookData& book) {
    auto& boards = Picture(panel, "book", "menu/book-boards", Center({0, 0}, kBookSize), Shade(book.mood.cover));
    Picture(boards, "front", "menu/book-front", Fill(), book.mood.cover);
    Picture(boards, "trim", "menu/book-trim", Fill());
    auto& arch = Picture(boards, "arch", "menu/arch", Center({kFrontX, -10}), book.mood.backdrop);

    auto& group = boards.GetObject().Add<BookGroup>();
    group.guid = book.guid;
    group.button = MakeButton(boards);
    group.button->pressedScale = 0.98f;
    group.bookImage = Picture(arch, "bookImage", "", Center({0, -22}, {356, 420}));
    group.bookImage->SetSprite(book.cover);
    group.bookTitleTMP = Label(boards, "bookTitleTMP", "", Center({kFrontX, 298}, {432, 104}), kTitle.Sized(54));
    return group;
}

engine::Object& AddPanel(ui::Carousel& carousel) {
    auto& panel = Box(carousel.content, "panel", Bottom({0, 0}, kBookSize));
    ui::RectOf(panel).SetPivot(ui::anchor::kBottom).SetAnchoredY(0);  // so that a small book stays on the shelf
    return panel;
}

/// What fills the shelf before the first book and after the last.
void AddBookends(ui::Carousel& carousel) {
    // Both bookends hang on panels and so scroll along with them. With a single book, both are on
    // the same panel, one at each side.
    auto& stack = Picture(carousel.Panel(0), "stack", "menu/book-stack", Bottom({-422, 103}));
    Character(stack, "character", kOdile, Top({0, -6}), 0.66f);
    Picture(carousel.Panel(carousel.PanelCount() - 1), "plant", "menu/plant", Bottom({424, 142}, {220, 300}));
}

}  // namespace

void AddBookshelf(BookManager& books, Node parent, const LevelData& catalogue) {
    constexpr float kHeight = 860;
    // The band's middle is at -312 - 4 + 430 = 114, so it runs from -316 to 544, with its foot 4
    // below the top of the shelf.
    auto& carousel =
        Carousel(parent, "simpleScrollSnap", MiddleBand(kShelfY - 4 + kHeight / 2, kHeight), kPitch, kSideScale);
    books.simpleScrollSnap = carousel;

    for (size_t i = 0; i < catalogue.books.size(); ++i) {
        auto& panel = AddPanel(carousel);
        // The perch must come before the cover, which then is drawn over it and hides the
        // character while it is down.
        AddPerch(carousel, panel, kCast[i % std::size(kCast)]);
        BookGroup& group = AddCover(panel, catalogue.books[i]);
        AddBookPlate(Box(group, "plate", Center({kFrontX, -308}, {400, 80})), catalogue.books[i],
                     i > 0 ? &catalogue.books[i - 1] : nullptr);
        books.allBookGroup.emplace_back(group);
    }
    // The bookends ask for the first and the last panel, and an empty catalogue has neither.
    if (carousel.PanelCount() > 0) AddBookends(carousel);
    PageDots(parent, carousel, Center({0, kShelfY - 102}));
}

}  // namespace scenes
