/*
 * Finds, appends and edits records in the live save tree by guid, ID or room name. The book
 * lookups share `FindBookData` and `AppendBook`, while both star setters go through `StarRecord`,
 * which logs a miss and appends nothing. Furniture counts live in one bag entry per guid, which is
 * created by the first addition and erased when its count reaches zero.
 */
#include "engine/core/Log.h"
#include "engine/ports/Clock.h"
#include "shell/content/Lookup.h"
#include "shell/save/SaveManager.h"
#include "shell/save/SaveRanges.h"

namespace {

// Doesn't look for a duplicate, so callers search first. Growing the deque at its end leaves
// references to the older records valid.
SaveManager::BookData& AppendBook(std::string_view guid) {
    return SaveManager::data->bookData.emplace_back(SaveManager::BookData{std::string(guid)});
}

struct StarWarnings {
    std::string_view missingBook, missingLevel;
};

/// The record that a star goes to; a warning that names the missing guid when there is none.
SaveManager::LevelData* StarRecord(const StarWarnings& warnings, std::string_view bookGUID,
                                   std::string_view levelGUID) {
    // `FindBookData` rather than `GetBookData`, so a star for an unknown book logs a warning
    // instead of creating a record.
    SaveManager::BookData* book = SaveManager::FindBookData(bookGUID);
    if (!book) {
        engine::log::Warning("{}{}", warnings.missingBook, bookGUID);
        return nullptr;
    }
    SaveManager::LevelData* level = FindByGuid(book->levelData, levelGUID);
    if (!level) engine::log::Warning("{}{}", warnings.missingLevel, levelGUID);
    return level;
}

}  // namespace

SaveManager::IAPRecord::IAPRecord(std::string product, std::string currencyName, int count)
    : productID(std::move(product)),
      currency(std::move(currencyName)),
      amount(count),
      dateOA(engine::UtcNow().ToOADate()) {}

std::string SaveManager::IAPRecord::LocalTime() const {
    // A default-constructed record has no date, so it shows a dash rather than the zero day of OLE
    // dates.
    if (dateOA == 0) return "—";
    return engine::DeviceClock().ToLocal(engine::DateTime::FromOADate(dateOA)).Format("yyyy-MM-dd HH:mm:ss");
}

void SaveManager::IAPRecord::LogLocalTime() const {
    engine::log::Info("[IAPRecord] {} | {} x{} | {} (local)", productID, currency, amount, LocalTime());
}

SaveManager::BookData* SaveManager::FindBookData(std::string_view bookGUID) {
    return FindByGuid(data->bookData, bookGUID);
}

SaveManager::BookData* SaveManager::GetBookData(std::string_view bookGUID) {
    if (bookGUID.empty()) return nullptr;
    if (BookData* book = FindBookData(bookGUID)) return book;
    engine::log::Info("GetBookData, added new bookGUID: {}", bookGUID);
    return &AppendBook(bookGUID);
}

SaveManager::LevelData* SaveManager::GetLevelData(std::string_view bookGUID, std::string_view levelGUID) {
    if (bookGUID.empty() || levelGUID.empty()) return nullptr;
    BookData* book = FindBookData(bookGUID);
    // A book appended here has no levels yet, so the call returns null although it has changed the
    // tree.
    return FindByGuid((book ? *book : AppendBook(bookGUID)).levelData, levelGUID);
}

void SaveManager::AddStar2(std::string_view bookGUID, std::string_view levelGUID, int tier) {
    if (LevelData* level = StarRecord(
            {"AddStar2, Book not found, bookGUID: ", "AddStar2, Level not found, levelGUID: "}, bookGUID, levelGUID))
        level->star2 = tier;
}

void SaveManager::AddStar3(std::string_view bookGUID, std::string_view levelGUID, int tier) {
    if (LevelData* level = StarRecord(
            {"AddStar3, Book not found, bookGUID: ", "AddStar3, Level not found, levelGUID: "}, bookGUID, levelGUID))
        level->star3 = tier;
}

void SaveManager::UnlockBuilding(std::string_view ID) {
    // The loop doesn't stop at the first match, and an ID that isn't listed changes nothing.
    for (TownUnlockSave& building : data->townMapUnlocks)
        if (building.ID == ID) building.isUnlocked = true;
}

SaveManager::RoomPlacedFurniture& SaveManager::GetOrCreateRoomLayout(std::string_view roomName) {
    const auto found = std::ranges::find(data->roomLayouts, roomName, &RoomPlacedFurniture::roomName);
    if (found != data->roomLayouts.end()) return *found;
    return data->roomLayouts.emplace_back(RoomPlacedFurniture{std::string(roomName)});
}

void SaveManager::AddIsoFurniture(std::string_view guid, int amount) {
    // The sum stops at the largest int, so adding 1 to a full counter leaves it there instead of
    // making it negative.
    if (IsoFurniture* entry = FindByGuid(data->furnitureBag, guid))
        entry->amount = SaturatedSum(entry->amount, amount);
    else
        data->furnitureBag.push_back({std::string(guid), amount});
}

bool SaveManager::RemoveIsoFurniture(std::string_view guid, int amount) {
    // An iterator rather than a `FindByGuid` pointer, because `erase` needs it.
    const auto entry = std::ranges::find(data->furnitureBag, guid, &IsoFurniture::guid);
    if (entry == data->furnitureBag.end() || entry->amount < amount) return false;
    entry->amount -= amount;
    // Taking 3 of 3 erases the entry, while taking 5 of 3 has already returned false with the 3
    // untouched. Erasing moves the later entries of the vector, so don't keep pointers into the
    // bag across this call.
    if (entry->amount == 0) data->furnitureBag.erase(entry);
    return true;
}

int SaveManager::GetIsoFurnitureAmount(std::string_view guid) {
    const IsoFurniture* entry = FindByGuid(data->furnitureBag, guid);
    return entry ? entry->amount : 0;
}
