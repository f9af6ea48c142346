/*
 * Makes the sheet over which the selected book's levels are spread, and keeps the recipe for a
 * single page. AddLevelPages builds the frame with its title and back button, and leaves the page
 * grid empty; BuildPage is handed over as a template, to be run for a page when one is wanted. The
 * title and the pages both look up the selected book in the save.
 */
#include "scenes/menu/LevelPages.h"

#include "scenes/menu/Stars.h"
#include "scenes/theme/Theme.h"
#include "shell/menu/BookManager.h"
#include "shell/text/LocalisationController.h"

namespace scenes {
namespace {

using namespace theme;

constexpr Vec2 kPageSize{444, 524};

// The result is null when the saved GUID fits no book, so callers have to check it. The save must
// be loaded by then.
const LevelData::BookData* SelectedBook() {
    return Catalogues::Get().levelData.GetBookDataByGUID(SaveManager::data->selectedBookGUID);
}

/// Keeps the selected book's name on its label.
class BookTitle : public engine::Component {
    // The label is compared first, so the text is set and localised only when the name differs.
    // Without a selected book the last name stays.
    void LateUpdate() override {
        const LevelData::BookData* book = SelectedBook();
        ui::Text& label = *Get<ui::Text>();
        if (book && label.GetText() != book->name.Get()) LocalisationController::Apply(label.SetText(book->name.Get()));
    }
};

ui::Image& AddStar(Node card, std::string name, float x, float y) {
    return Picture(card, std::move(name), "icons/star-empty", Bottom({x, y}, {96, 96}));
}

void BuildPage(engine::Object& root) {
    // The book is looked up when the page is built, so the arch keeps that book's colour even if
    // the selection changes later. Without a book it falls back to kLagoon.
    const LevelData::BookData* book = SelectedBook();
    Place(root, Size(kPageSize.x, kPageSize.y));
    auto& card = Card(root, "button");
    auto& arch = Picture(card, "arch", "menu/arch", Center({0, 0}, {282, 348}), book ? book->mood.backdrop : kLagoon);

    auto& page = root.Add<BookPageGroup>();
    page.button = MakeButton(card);
    page.button->disabledTint = {0.9f, 0.86f, 0.88f, 1};
    page.page = Picture(arch, "picture", "", Center({0, -6}, {244, 284}));
    page.nameTMP = Label(card, "nameTMP", "", TopBand(-48, 68, 24)).SetWrap(false);
    page.fill = ProgressBar(card, "fill", Bottom({0, 52}, {380, 52}));
    // The label has the same spot as the bar, so the percentage is written across it.
    page.percentageTMP = Label(card, "percentageTMP", "", Bottom({0, 52}, {200, 48}), kCaption);
    // The three stars are 96 wide and stand 104 apart, which leaves 8 between them.
    page.storyModeStar = AddStar(card, "storyModeStar", -104, 128);
    page.timeTrialModeStar = AddStar(card, "timeTrialModeStar", 0, 128);
    page.searchModeStar = AddStar(card, "searchModeStar", 104, 128);
    page.starList = StarSprites();
}

}  // namespace

void AddLevelPages(BookManager& books, const HubParts& parts) {
    // As high as the room between the top bar and the two doors.
    const Spot spot{{0.5f, 0}, {0.5f, 1}, {0, -56}, {1020, -468}};
    auto& bookLevels = Box(parts.menu.safe, "bookLevels", spot);
    auto& sheet = Panel(bookLevels, "sheet");
    // Two pages of 444 and the gap of 24 take 912 of the 960 that the side insets leave in the
    // sheet.
    auto& pages = ScrollGrid(sheet, "pages", 2, kPageSize, Fill({30, 70, 30, 36}), 24);
    Character(bookLevels, "character", kPemble, TopRight({-104, -36}), 0.52f);
    LabelOf(Ribbon(bookLevels, "title", "", Top({0, 0}, {660, 0}))).GetObject().Add<BookTitle>();
    // The back button goes to the hub, not to the BookManager as the rest does.
    parts.hub.pageBackButton = IconButton(bookLevels, "pageBackButton", "icons/back", TopLeft({84, -2}));

    books.bookLevels = ui::RectOf(bookLevels);
    books.bookPageContent = pages.content;
    books.bookPageTemplate = {"page", BuildPage};
    bookLevels.SetActive(false);
}

}  // namespace scenes
