/*
 * Finds books and levels by English name or by guid, with a level always looked up inside its
 * book. The results point into the catalogue's own vectors, so they hold only as long as those are
 * left unchanged.
 */
#include "shell/content/LevelData.h"

#include "engine/core/Strings.h"

namespace {

template <class Entry>
const Entry* FindByEnglishName(const std::vector<Entry>& entries, std::string_view name) {
    // The English text is compared whatever language the player has chosen, and must match
    // exactly.
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.name.EN == name; });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

std::string LevelData::BookData::Label() const {
    constexpr size_t kShownGroup = 4;
    // A guid of five groups shows its last: "a-b-c-d-e" gives "e". One with fewer groups is shown
    // whole.
    const auto groups = engine::Split(guid, '-');
    return name.Get() + " [" + (groups.size() > kShownGroup ? groups[kShownGroup] : guid) + "]";
}

const LevelData::BookData* LevelData::GetBookData(std::string_view book) const {
    return FindByEnglishName(books, book);
}

const LevelData::BookData* LevelData::GetBookDataByGUID(std::string_view guid) const { return FindByGuid(books, guid); }

const LevelData::BookData::Level* LevelData::GetBookLevelData(std::string_view book, std::string_view level) const {
    const BookData* found = GetBookData(book);
    return found ? FindByEnglishName(found->levels, level) : nullptr;
}

const LevelData::BookData::Level* LevelData::GetBookLevelDataByGUID(std::string_view bookGUID,
                                                                    std::string_view levelGUID) const {
    const BookData* found = GetBookDataByGUID(bookGUID);
    // An unknown book gives null, and a level of another book is not found even if its guid
    // exists.
    return found ? FindByGuid(found->levels, levelGUID) : nullptr;
}
