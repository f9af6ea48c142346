#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resettable.h"
#include "shell/text/StringT.h"

/// The owner of all the player's progress. Change `SaveManager::data->...`, then call `SaveGame`.
///
/// Dates are OLE Automation dates of local time, 0 for "never". Book, level and room records keep their addresses
/// while their lists grow, and until the next boot even when a load replaces the tree.
class SaveManager {
public:
    static constexpr int kDailyAdRefills = 3;
    static constexpr int kTopStarTier = 3;

    struct SettingData {
        StringT::Language language = StringT::Language::EN;
        bool sound = true, music = true, vibrate = true;
    };

    struct IAPRecord {
        std::string productID, currency;
        int amount = 0;
        double dateOA = 0;  ///< UTC, unlike the other dates

        IAPRecord() = default;
        /// A purchase made now.
        IAPRecord(std::string productID, std::string currency, int amount);

        std::string LocalTime() const;
        void LogLocalTime() const;
    };

    struct PremiumData {
        bool reviewPrompt = false;
        /// Refills for an ad that are left until the daily reset.
        int energyAds = kDailyAdRefills, goldAds = kDailyAdRefills;
        bool hasNoAds = false, hasStarterPack = false, hasInfiniteEnergyPack = false, hasMegaStickerPack = false;
        std::vector<IAPRecord> transactionLog;
    };

    struct LevelData {
        std::string guid;
        bool energyPaid = false;
        int currentStage = 0;
        bool completed = false;
        /// The layer numbers of the pieces placed so far.
        std::vector<int> placedID;
        float accumulatedPlaySeconds = 0, firstCompletionTime = 0;
        /// The tiers of the latest time-trial and hidden-object runs.
        int star2 = 0, star3 = 0;
    };

    struct BookData {
        std::string guid;
        /// The position of the level that Play opens; the level count once the book is finished.
        int currentLevel = 0;
        std::deque<LevelData> levelData;

        /// Whether each of that many levels has been entered, and the last one completed.
        bool HasPlayedThrough(size_t levelCount) const {
            return !levelData.empty() && levelData.size() >= levelCount && levelData.back().completed;
        }
    };

    struct TownUnlockSave {
        std::string ID;
        bool isUnlocked = false;
    };

    struct IsoShopTab {
        int tabID = 0;
        /// Positions in the decoration catalogue; -1 for an empty slot.
        std::vector<int> ids;
        std::vector<int> boughtSlots;
        double lastRefreshOA = 0;
        int randomFurnitureId = -1;
        bool randomFurnitureRedeemed = false;
    };

    struct IsoFurniture {
        std::string guid;
        int amount = 0;
    };

    struct IsoPlacedFurniture {
        std::string guid, gridGuid;
        int cellX = 0, cellY = 0;
        bool isOnSurface = false;
        float pivotOffsetX = 0, pivotOffsetY = 0;
    };

    struct RoomPlacedFurniture {
        std::string roomName;
        std::vector<IsoPlacedFurniture> placedFurniture;
    };

    struct Data {
        /// Only a copy: the game reads `settingData.language`.
        StringT::Language language = StringT::Language::EN;
        double createdOA = 0;
        /// Optional ads refused since the daily reset.
        int adsDenied = 0;
        double dailyOA = 0;
        SettingData settingData;
        int gold = 0, energy = 0;
        /// When the running regeneration period began.
        double energyStartOA = 0;
        int adsTicket = 0;
        PremiumData premiumData;
        std::string selectedBookGUID;
        std::deque<BookData> bookData;
        std::deque<IsoShopTab> furnitureShopTabs;
        std::vector<IsoFurniture> furnitureBag;
        std::deque<RoomPlacedFurniture> roomLayouts;
        bool tutorialStoryGameMode = false, tutorialTimeTrialGameMode = false, tutorialSearchGameMode = false;
        /// The first level has been completed, so the game boots into the menu.
        bool tutorialLevel = false;
        bool tutorialLevelHand = false, tutorialLevelShowHintFTUE = false, tutorialEnergy = false;
        bool tutorialDecoration = false, tutorialTown = false, tutorialTownHome = false, tutorialBedGiven = false;
        bool tutorialIsoRoom = false, tutorialIsoShop = false, tutorialIsoRandom = false;
        bool tutorialBookReady = false, tutorialBook = false;
        /// Support ads in levels are switched on.
        bool adsReady = false;
        std::deque<TownUnlockSave> townMapUnlocks;

        /// Absent members keep their defaults and unknown ones are ignored; one of the wrong kind throws JsonError.
        static Data FromJson(const engine::Json& json);
        engine::Json ToJson() const;
    };

    static engine::Resettable<Data> data;

    /// Writes the whole tree at once.
    static void SaveGame(bool saveLastOnline = false);
    /// Replaces the tree by the stored one, else by its last good copy, else by a new one.
    static void LoadGame();
    /// Replaces the tree by a new player's, without storing it.
    static void NewSave();
    static void CheckLanguage();
    /// The testers' reset: forgets the save and every preference.
    static void DeletePlayerPref();
    /// Frees the records of replaced trees; for the boot, when no scene holds one any more.
    static void ReleaseReplacedTrees();

    // Lookups and small edits. None of them stores the tree.

    /// Appends a missing record; null only for an empty guid.
    static BookData* GetBookData(std::string_view bookGUID);
    /// Null when there is no record.
    static BookData* FindBookData(std::string_view bookGUID);
    /// Null for a level that was never played. Appends a missing book record.
    static LevelData* GetLevelData(std::string_view bookGUID, std::string_view levelGUID);
    static void AddStar2(std::string_view bookGUID, std::string_view levelGUID, int tier);
    static void AddStar3(std::string_view bookGUID, std::string_view levelGUID, int tier);
    static void UnlockBuilding(std::string_view ID);
    static RoomPlacedFurniture& GetOrCreateRoomLayout(std::string_view roomName);
    static void AddIsoFurniture(std::string_view guid, int amount = 1);
    /// False, changing nothing, when the bag holds fewer.
    static bool RemoveIsoFurniture(std::string_view guid, int amount = 1);
    static int GetIsoFurnitureAmount(std::string_view guid);
    static double GetDateTimeNow(int additionalHours = 0);
};
