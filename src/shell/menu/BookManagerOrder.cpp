// The order of the books, and the lock that opens each one after the one before it.

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "shell/hub/GameManager.h"
#include "shell/menu/BookManager.h"
#include "shell/popups/RequirementPopUp.h"

namespace {

using engine::IsBlank;
using engine::log::Warning;

// Logs and gives the answer in one expression, for requests that cannot be judged: no catalogue, a
// blank id or an id without a book.
bool Refuse(std::string_view warning) {
    Warning(warning);
    return false;
}

/// A gap in the order must not lock the player out.
bool Allow(std::string_view warning) {
    Warning(warning);
    return true;
}

}  // namespace

// Without a carousel, or with one that has no panels yet, the length of `allBookGroup` stands in,
// so the order of the books can still be asked for.
int BookManager::GetPanelCount() const {
    const int panels = simpleScrollSnap ? simpleScrollSnap->PanelCount() : 0;
    return panels > 0 ? panels : int(allBookGroup.size());
}

BookGroup* BookManager::GetBookGroupFromTransform(const engine::Object* transform) {
    return transform ? transform->GetInChildren<BookGroup>(true) : nullptr;
}

// Null for an index outside the list, and also for an empty entry, so callers have one case to
// test.
BookGroup* BookManager::ListedGroup(int index) const {
    return index >= 0 && index < std::ssize(allBookGroup) ? allBookGroup[size_t(index)].Get() : nullptr;
}

// The panel decides first. If it does not exist or holds no group, the entry of `allBookGroup` at
// the same index is used, so the two orders should agree.
BookGroup* BookManager::GetBookGroupByPanelIndex(int index) const {
    const bool hasPanel = simpleScrollSnap && index >= 0 && index < simpleScrollSnap->PanelCount();
    BookGroup* group = hasPanel ? GetBookGroupFromTransform(&simpleScrollSnap->Panel(index).GetObject()) : nullptr;
    return group ? group : ListedGroup(index);
}

// A group with a blank id counts as a failure here and is logged, while
// `GetConfiguredBookGUIDByOrderIndex` first tries the list.
std::string BookManager::GetBookGUIDByIndex(int index) const {
    const BookGroup* group = GetBookGroupByPanelIndex(index);
    if (group && !IsBlank(group->guid)) return group->guid;
    Warning("[BookManager] GetBookGUIDByIndex failed for index {}.", index);
    return {};
}

int BookManager::GetBookIndexByGUID(std::string_view guid) const {
    // Without this test a blank id would match a group whose own id was never filled in.
    if (IsBlank(guid)) return -1;
    const auto matches = [guid](const BookGroup* group) { return group && group->guid == guid; };
    for (int i = 0; i < GetPanelCount(); ++i)
        if (matches(GetBookGroupByPanelIndex(i))) return i;
    // The second pass finds listed books that the panels do not show. With 3 panels and 5 listed
    // books, the fifth is found here, at index 4.
    for (int i = 0; i < std::ssize(allBookGroup); ++i)
        if (matches(ListedGroup(i))) return i;
    return -1;
}

std::string BookManager::GetConfiguredBookGUIDByOrderIndex(int index) const {
    const BookGroup* group = GetBookGroupByPanelIndex(index);
    // A panel whose group has no id must not hide the listed one, so the list is asked again at
    // the same index. The result may still be "", which callers have to test.
    if (!group || IsBlank(group->guid)) group = ListedGroup(index);
    return group ? group->guid : "";
}

std::string BookManager::GetBookGUIDByLevelDataIndex(int index) {
    const LevelData* catalogue = Catalogue();
    if (!catalogue)
        Warning("[BookManager] GetBookGUIDByLevelDataIndex failed because LevelData is missing.");
    else if (index < 0 || index >= std::ssize(catalogue->books))
        Warning("[BookManager] GetBookGUIDByLevelDataIndex failed for index {}.", index);
    else
        return catalogue->books[size_t(index)].guid;
    return {};
}

// Without a record nothing is cleared, not even an empty book. With one, either sign is enough:
// for 10 levels, `currentLevel` at 10 or more, or a record that counts as played through for 10.
bool BookManager::IsBookFullyCleared(const LevelData::BookData* book, const SaveManager::BookData* record) {
    if (!book || !record) return false;
    return book->levels.empty() || record->currentLevel >= std::ssize(book->levels) ||
           record->HasPlayedThrough(book->levels.size());
}

// Bad requests are refused, while gaps in the configured order let the player in. Only the book
// directly before this one is examined: position 2 depends on position 1, and position 0 is always
// open once its book is found.
bool BookManager::IsBookAvailableByConfiguredOrder(const std::string& guid,
                                                   const LevelData::BookData*& requiredPreviousBookData) const {
    // Reset first, so each early return leaves null and the caller can tell that no earlier book
    // was determined.
    requiredPreviousBookData = nullptr;
    if (!Catalogue())
        return Refuse("[BookManager] IsBookAvailableByConfiguredOrder failed because LevelData is missing.");
    if (IsBlank(guid))
        return Refuse("[BookManager] IsBookAvailableByConfiguredOrder failed because bookGUID is empty.");
    if (!FindBook(guid))
        return Refuse("[BookManager] IsBookAvailableByConfiguredOrder could not find LevelData for guid " + guid + ".");

    const int position = GetConfiguredBookOrderIndexByGUID(guid);
    if (position < 0)
        return Allow("[BookManager] Book guid " + guid + " was not found in allBookGroup. Allowing access.");
    if (position == 0) return true;

    const std::string previous = GetConfiguredBookGUIDByOrderIndex(position - 1);
    if (IsBlank(previous))
        return Allow(fmt::format(
            "[BookManager] Missing previous configured book for guid {} at order index {}. Allowing access.", guid,
            position));
    // From here on the caller can name the book to finish, because it is set before the answer is
    // known.
    requiredPreviousBookData = FindBook(previous);
    if (!requiredPreviousBookData)
        return Allow("[BookManager] Previous configured book guid " + previous +
                     " is missing from LevelData. Allowing access.");

    const bool isCleared = IsBookFullyCleared(requiredPreviousBookData, SaveManager::GetBookData(previous));
    engine::log::Info(
        "[BookManager] Configured order lock check — target: {}, orderIndex: {}, previous: {}, fullyCleared: {}", guid,
        position, previous, engine::BoolText(isCleared));
    return isCleared;
}

// `GoToPlay` and `OnBookPressed` both pass through here, so the lock and its message are the same
// for each. If the refusal came before an earlier book was found, the pop-up uses the general
// words.
bool BookManager::Admits(const std::string& guid) const {
    const Book* previous = nullptr;
    if (IsBookAvailableByConfiguredOrder(guid, previous)) return true;
    RequirementPopUp& popUp = *GameManager::instance->requirementPopUp;
    popUp.SetupBookRequirement(previous ? previous->name.Get() : "previous book");
    popUp.Open();
    return false;
}
