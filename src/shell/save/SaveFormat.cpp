// The stored form of the save tree. Each record lists its members once, for reading and for writing.

#include <limits>

#include "engine/storage/Json.h"
#include "shell/save/SaveManager.h"

namespace {

using engine::Json;

// Lets one ForEachMember overload serve both a const record, for writing, and a mutable one, for
// reading.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The pattern for all records below: `visit` gets a key and a reference to the member. The key is
// what the save holds, so changing the string leaves values stored under the old one unread. A
// member missing from the list is neither written nor read.
void ForEachMember(Is<SaveManager::SettingData> auto& record, auto visit) {
    visit("language", record.language);
    visit("sound", record.sound);
    visit("music", record.music);
    visit("vibrate", record.vibrate);
}

void ForEachMember(Is<SaveManager::IAPRecord> auto& record, auto visit) {
    visit("productID", record.productID);
    visit("currency", record.currency);
    visit("amount", record.amount);
    visit("dateOA", record.dateOA);
}

void ForEachMember(Is<SaveManager::PremiumData> auto& record, auto visit) {
    visit("reviewPrompt", record.reviewPrompt);
    visit("energyAds", record.energyAds);
    visit("goldAds", record.goldAds);
    visit("hasNoAds", record.hasNoAds);
    visit("hasStarterPack", record.hasStarterPack);
    visit("hasInfiniteEnergyPack", record.hasInfiniteEnergyPack);
    visit("hasMegaStickerPack", record.hasMegaStickerPack);
    visit("transactionLog", record.transactionLog);
}

void ForEachMember(Is<SaveManager::LevelData> auto& record, auto visit) {
    visit("guid", record.guid);
    visit("energyPaid", record.energyPaid);
    visit("currentStage", record.currentStage);
    visit("completed", record.completed);
    visit("placedID", record.placedID);
    visit("accumulatedPlaySeconds", record.accumulatedPlaySeconds);
    visit("firstCompletionTime", record.firstCompletionTime);
    visit("star2", record.star2);
    visit("star3", record.star3);
}

void ForEachMember(Is<SaveManager::BookData> auto& record, auto visit) {
    visit("guid", record.guid);
    visit("currentLevel", record.currentLevel);
    // Nested data needs no care here: Write and Read choose by a member's type whether to go down
    // into it.
    visit("levelData", record.levelData);
}

void ForEachMember(Is<SaveManager::TownUnlockSave> auto& record, auto visit) {
    visit("ID", record.ID);
    visit("isUnlocked", record.isUnlocked);
}

void ForEachMember(Is<SaveManager::IsoShopTab> auto& record, auto visit) {
    visit("tabID", record.tabID);
    visit("ids", record.ids);
    visit("boughtSlots", record.boughtSlots);
    visit("lastRefreshOA", record.lastRefreshOA);
    visit("randomFurnitureId", record.randomFurnitureId);
    visit("randomFurnitureRedeemed", record.randomFurnitureRedeemed);
}

void ForEachMember(Is<SaveManager::IsoFurniture> auto& record, auto visit) {
    visit("guid", record.guid);
    visit("amount", record.amount);
}

void ForEachMember(Is<SaveManager::IsoPlacedFurniture> auto& record, auto visit) {
    visit("guid", record.guid);
    visit("gridGuid", record.gridGuid);
    visit("cellX", record.cellX);
    visit("cellY", record.cellY);
    visit("isOnSurface", record.isOnSurface);
    visit("pivotOffsetX", record.pivotOffsetX);
    visit("pivotOffsetY", record.pivotOffsetY);
}

void ForEachMember(Is<SaveManager::RoomPlacedFurniture> auto& record, auto visit) {
    visit("roomName", record.roomName);
    visit("placedFurniture", record.placedFurniture);
}

// The root of the tree. FromJson also uses this list to tell a save from other JSON, so a key
// added here counts in that test too.
void ForEachMember(Is<SaveManager::Data> auto& record, auto visit) {
    // Separate from settingData.language, which is the one that LoadGame applies to StringT.
    visit("language", record.language);
    visit("createdOA", record.createdOA);
    visit("adsDenied", record.adsDenied);
    visit("dailyOA", record.dailyOA);
    visit("settingData", record.settingData);
    visit("gold", record.gold);
    visit("energy", record.energy);
    visit("energyStartOA", record.energyStartOA);
    visit("adsTicket", record.adsTicket);
    visit("premiumData", record.premiumData);
    visit("selectedBookGUID", record.selectedBookGUID);
    visit("bookData", record.bookData);
    visit("furnitureShopTabs", record.furnitureShopTabs);
    visit("furnitureBag", record.furnitureBag);
    visit("roomLayouts", record.roomLayouts);
    visit("tutorialStoryGameMode", record.tutorialStoryGameMode);
    visit("tutorialTimeTrialGameMode", record.tutorialTimeTrialGameMode);
    visit("tutorialSearchGameMode", record.tutorialSearchGameMode);
    visit("tutorialLevel", record.tutorialLevel);
    visit("tutorialLevelHand", record.tutorialLevelHand);
    visit("tutorialLevelShowHintFTUE", record.tutorialLevelShowHintFTUE);
    visit("tutorialEnergy", record.tutorialEnergy);
    visit("tutorialDecoration", record.tutorialDecoration);
    visit("tutorialTown", record.tutorialTown);
    visit("tutorialTownHome", record.tutorialTownHome);
    visit("tutorialBedGiven", record.tutorialBedGiven);
    visit("tutorialIsoRoom", record.tutorialIsoRoom);
    visit("tutorialIsoShop", record.tutorialIsoShop);
    visit("tutorialIsoRandom", record.tutorialIsoRandom);
    visit("tutorialBookReady", record.tutorialBookReady);
    visit("tutorialBook", record.tutorialBook);
    visit("adsReady", record.adsReady);
    visit("townMapUnlocks", record.townMapUnlocks);
}

// Whatever has a ForEachMember overload counts as a record. The empty visitor only completes the
// expression and is never run.
template <class T>
concept Record = requires(T& value) {
    ForEachMember(value, [](const char*, auto&) {});
};

// A type that can append a default element. std::string has no emplace_back, so it is handled as a
// single value.
template <class T>
concept List = requires(T& value) {
    value.emplace_back();
};

// Chooses by type: a record becomes an object, a list an array, and anything else converts to Json
// directly. It calls itself for members and items, so one call writes the whole tree.
template <class T>
Json Write(const T& value) {
    if constexpr (Record<T>) {
        Json object = Json::Object();
        ForEachMember(value, [&](const char* name, const auto& member) { object.Set(name, Write(member)); });
        return object;
    } else if constexpr (List<T>) {
        Json array = Json::Array();
        for (const auto& item : value) array.Add(Write(item));
        return array;
    } else {
        return value;
    }
}

/// A number that is too large for its member does not make the whole save unreadable.
template <class T>
T ReadClamped(const Json& json) {
    // Clamps as a double, before the cast, since casting a value out of range is undefined:
    // 3000000000 read into an int gives 2147483647. It needs lowest() because a float's min() is
    // its smallest positive normal number. A fraction read into an int is cut, 2.9 to 2.
    return T(std::clamp<double>(json.As<double>(), std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

// The mirror of Write, filling `value` in place. What the JSON lacks stays as it was, so the
// caller should pass a freshly made object.
template <class T>
void Read(const Json& json, T& value) {
    if constexpr (Record<T>) {
        if (!json.IsObject()) json.Fail("expected an object");
        ForEachMember(value, [&](const char* name, auto& member) {
            // The lookup goes by member, so keys in the JSON that no member names are ignored.
            if (const Json* stored = json.Find(name)) Read(*stored, member);
        });
    } else if constexpr (List<T>) {
        // Items are added to what the list already holds. A null leaves no gap: [4, null, 6] is
        // read as 4 and 6, and later items move up one place.
        for (const Json& item : json.Items())
            if (!item.IsNull()) Read(item, value.emplace_back());
    } else if constexpr (std::is_enum_v<T>) {
        value = T(ReadClamped<int>(json));
    } else if constexpr (std::same_as<T, int> || std::same_as<T, float>) {
        value = ReadClamped<T>(json);
    } else {
        // A double comes here too, as it is already the type in which ReadClamped works.
        value = json.As<T>();
    }
}

}  // namespace

SaveManager::Data SaveManager::Data::FromJson(const Json& json) {
    Data tree;
    // A tree of an earlier version may lack members, but one from which nothing at all would be read is no save:
    // taken as one, it would start the player afresh.
    bool namesAMember = false;
    // Looks only at the names and reads no values yet. {"gold": 5} passes, with defaults for the
    // rest, while {"other": 5} names no member and fails.
    ForEachMember(tree, [&](const char* name, auto&) { namesAMember = namesAMember || json.Find(name); });
    if (!namesAMember) json.Fail("none of the save's members is there");
    Read(json, tree);
    return tree;
}

Json SaveManager::Data::ToJson() const { return Write(*this); }
