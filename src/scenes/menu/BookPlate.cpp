/*
 * Shows at the foot of a book's cover either a padlock or the progress through its levels.
 * AddBookPlate makes both looks and hands them to a BookPlate component, which reads the save in
 * every LateUpdate and picks between them, so nobody has to tell the plate about a change.
 */
#include "scenes/menu/BookPlate.h"

#include <fmt/format.h>

#include "scenes/theme/Theme.h"
#include "shell/menu/BookManager.h"

namespace scenes {
namespace {

using namespace theme;

// A book without levels counts as cleared, so it can't keep the one after it locked.
bool IsCleared(const LevelData::BookData& book) {
    return book.levels.empty() || BookManager::IsBookFullyCleared(&book, SaveManager::FindBookData(book.guid));
}

// A cleared book shows its full count whatever its record says, and a book without a record shows
// 0. Otherwise the saved number is kept within the book: with 10 levels, a currentLevel of 12
// gives 10.
int LevelsDone(const LevelData::BookData& book) {
    const int count = int(book.levels.size());
    const SaveManager::BookData* record = SaveManager::FindBookData(book.guid);
    if (IsCleared(book)) return count;
    return record ? std::clamp(record->currentLevel, 0, count) : 0;
}

/// Follows the save, whoever changes it.
class BookPlate : public engine::Component {
public:
    const LevelData::BookData *book = nullptr, *previous = nullptr;
    engine::Ref<engine::Object> lock, progress;
    engine::Ref<ui::Image> bar;
    engine::Ref<ui::Text> count;

private:
    void LateUpdate() override {
        const bool isLocked = previous && !IsCleared(*previous);
        lock->SetActive(isLocked);
        // An unlocked book without levels shows neither padlock nor progress.
        progress->SetActive(!isLocked && !book->levels.empty());

        const int done = LevelsDone(*book);
        // The exchange stores the new number and compares the old one, so bar and text are redone
        // only on a change. The start value of -1 is never a real count, which lets the first pass
        // through even at 0 levels done.
        if (std::exchange(shownDone_, done) == done) return;
        // The lower bound of 1 avoids dividing by zero for an empty book. With 3 of 12 done, the
        // bar stands at 0.25 and the text reads "3 / 12".
        bar->fillAmount = float(done) / std::max(float(book->levels.size()), 1.0f);
        count->SetText(fmt::format("{} / {}", done, book->levels.size()));
    }

    int shownDone_ = -1;
};

}  // namespace

void AddBookPlate(Node plate, const LevelData::BookData& book, const LevelData::BookData* previous) {
    auto& status = plate->Add<BookPlate>();
    // Only the addresses of the books are kept, so the catalogue must stay in place for as long as
    // the plate lives.
    status.book = &book;
    status.previous = previous;
    status.lock = Picture(plate, "lock", "icons/lock", Center({0, 14}, {132, 132})).GetObject();

    auto& progress = Box(plate, "progress");
    status.progress = progress;
    status.bar = ProgressBar(progress, "bar", Center({-10, 0}, {360, 56}));
    status.count = Label(progress, "count", "", Center({-16, 0}, {240, 52}), kCaption.Sized(36));
    Picture(progress, "star", "icons/star-gold", Center({166, 2}, {92, 92}));
}

}  // namespace scenes
