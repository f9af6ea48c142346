/*
 * Checks how the save is created, read, repaired and written, from single records up to what the
 * menu shows. Tests using Load work on SaveManager alone, while those on damaged or out-of-range
 * saves that must reach the menu boot the whole game. The folder lives on between starts within a
 * test, so a second Load or Start reads what the first one left there.
 */
#include "engine/storage/Preferences.h"
#include "shell/content/Catalogues.h"
#include "support/Journey.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Save : public Journey {
protected:
    /// The save alone, without the game around it.
    SaveManager::Data& Load() {
        // The scene builder is empty, so no game object touches the save before LoadGame is called
        // here. The result refers to the live data and not to a copy.
        StartWith([](engine::Object&) {});
        SaveManager::LoadGame();
        return SaveManager::data;
    }
};

TEST_F(Save, ANewOneTakesTheDevicesLanguageAndIsNotStoredUntilAsked) {
    using enum StringT::Language;
    // Plain "zh" falls back to English and only the traditional script is matched; "ms" falls back
    // too.
    for (auto [tag, language] : {std::pair{"pt-BR", ptBR}, {"zh-Hant", CNTaiwan}, {"zh", EN}, {"ms", EN}}) {
        options.language = tag;
        const SaveManager::Data& data = Load();
        EXPECT_EQ(data.settingData.language, language) << tag;
        EXPECT_EQ(*StringT::language, language) << tag;
        EXPECT_EQ(std::tuple(data.energy, data.adsTicket, data.selectedBookGUID), std::tuple(5, 3, "b1"));
        EXPECT_FALSE(folder.Has("save.json"));
    }
}

TEST_F(Save, ANewPlayersFirstSaveIsReadBackRatherThanSetAside) {
    // The comma operator runs these strictly from left to right: load, store, then read the file.
    const std::string first = (Load(), SaveManager::SaveGame(), folder.Read("save.json"));
    Load();
    EXPECT_FALSE(folder.Has("save.json.damaged-1"));
    EXPECT_EQ(folder.Read("save.json"), first);
}

TEST_F(Save, NestedRecordsComeBackAsStoredWhileAbsentMembersTakeTheirDefaults) {
    // Mixes an unknown member, a null list and records with members left out. None of them may
    // make the file count as damaged.
    WriteSave(R"({"fromALaterVersion": [1], "settingData": {"music": false}, "furnitureBag": null,
        "premiumData": {"transactionLog": [{"productID": "pack", "amount": 2, "dateOA": 47484.75}]},
        "bookData": [{"guid": "b9", "currentLevel": 40, "levelData": [{"guid": "x", "placedID": [4, 2], "star3": 2}]}],
        "furnitureShopTabs": [{"tabID": 3, "ids": [5, -1]}], "townMapUnlocks": [{"ID": "mill", "isUnlocked": true}],
        "roomLayouts": [{"roomName": "Home", "placedFurniture": [{"guid": "bed", "cellY": -2, "pivotOffsetX": 0.1}]}]})");
    Load();
    // Storing and loading again means that the checks below cover writing as well as reading.
    SaveManager::SaveGame();

    const SaveManager::Data& data = Load();
    // Music is stored as false, while sound is absent and takes its default of true.
    EXPECT_TRUE(data.settingData.sound && !data.settingData.music);
    EXPECT_EQ(data.premiumData.goldAds, 3);
    // The fraction .75 of a day is 18:00, and the expected 13:00 is that moment in a time zone
    // five hours behind.
    EXPECT_EQ(data.premiumData.transactionLog.at(0).LocalTime(), "2030-01-01 13:00:00");
    EXPECT_EQ(data.bookData.at(0).currentLevel, 40);
    EXPECT_THAT(SaveManager::GetLevelData("b9", "x")->placedID, ElementsAre(4, 2));
    EXPECT_THAT(data.furnitureShopTabs.at(0).ids, ElementsAre(5, -1));
    EXPECT_EQ(data.furnitureShopTabs.at(0).randomFurnitureId, -1);
    EXPECT_TRUE(data.townMapUnlocks.at(0).isUnlocked);
    EXPECT_EQ(SaveManager::GetOrCreateRoomLayout("Home").placedFurniture.at(0).pivotOffsetX, 0.1f);
}

TEST_F(Save, ALevelsRecordOutlivesGrowingListsAndTheTestersReset) {
    Load();
    EXPECT_EQ(SaveManager::GetBookData(""), nullptr);
    EXPECT_EQ(SaveManager::GetLevelData("b1", "first"), nullptr);
    auto& levels = SaveManager::data->bookData.at(0).levelData;
    // A reference is held while both lists are made to grow. Storage that moves its elements when
    // it grows, as a plain vector does, would leave it dangling.
    const SaveManager::LevelData& held = levels.emplace_back(SaveManager::LevelData{.guid = "first", .placedID = {7}});
    for (int i = 0; i < 100; ++i) {
        levels.emplace_back();
        SaveManager::GetBookData(std::to_string(i));
    }
    // Compares addresses, because an equal copy in another place would not be enough for those who
    // hold the record.
    EXPECT_EQ(SaveManager::GetLevelData("b1", "first"), &held);

    SaveManager::SaveGame();
    engine::Prefs().SetInt("PlayerAge", 30);
    SaveManager::DeletePlayerPref();
    SaveManager::LoadGame();
    // The record is gone from the new save, yet whoever still holds it must be able to read it
    // after the reset.
    EXPECT_THAT(held.placedID, ElementsAre(7));
    EXPECT_EQ(SaveManager::FindBookData("b1"), nullptr);
    EXPECT_FALSE(engine::Prefs().HasKey("PlayerAge"));
}

TEST_F(Save, TheBagGivesOnlyWhatItHolds) {
    const SaveManager::Data& data = Load();
    SaveManager::AddIsoFurniture("bed", 1);
    SaveManager::AddIsoFurniture("bed", 2);
    // The bag holds 1 + 2 = 3 beds. Asking for 4 is refused as a whole and takes none; taking
    // exactly 3 also removes the entry, so no piece with a count of zero stays behind.
    EXPECT_FALSE(SaveManager::RemoveIsoFurniture("bed", 4));
    EXPECT_FALSE(SaveManager::RemoveIsoFurniture("rug", 1));
    EXPECT_EQ(SaveManager::GetIsoFurnitureAmount("bed"), 3);
    EXPECT_TRUE(SaveManager::RemoveIsoFurniture("bed", 3));
    EXPECT_TRUE(data.furnitureBag.empty());
}

TEST_F(Save, ADamagedFileIsKeptAsideAndTheLastGoodCopyReachesTheMenu) {
    auto good = ReturningPlayer();
    good.gold = 740;
    AnswerConsent();
    int count = 0;
    for (const char* damage :
         {R"({"save": {"gold": 9)", R"({"save": {"bookData": [3]}})", R"({"save": {"asd": "sdf"}})"}) {
        // The game is killed before the files are replaced, so that it cannot write over them.
        Kill();
        folder.Write("save.json.bak", Json().Set("save", good).Dump());
        folder.Write("save.json", damage);
        Start();
        WaitForBoot();
        EXPECT_EQ(TextOf("currencyButton"), "740");
        // The number rises with each pass, from damaged-1 to damaged-3, since files set aside
        // earlier are kept and not overwritten.
        EXPECT_EQ(folder.Read(fmt::format("save.json.damaged-{}", ++count)), damage);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
    }
}

TEST_F(Save, WithoutAGoodCopyTheGameStartsAfresh) {
    // The text is valid JSON but gold has the wrong type. With no backup in the folder, the
    // defaults apply, such as 5 energy.
    folder.Write("save.json", R"({"save": {"gold": "lots"}})");
    EXPECT_EQ(Load().energy, 5);
    EXPECT_TRUE(folder.Has("save.json.damaged-1"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("gold")));
}

TEST_F(Save, ValuesOutOfRangeAreMendedBeforeTheMenuSeesThem) {
    auto save = ReturningPlayer(2);
    save.settingData.language = StringT::Language(77);
    save.selectedBookGUID = "no such book";
    save.energy = -4;
    save.energyStartOA = -1e300;
    save.dailyOA = 1e300;
    save.bookData[0].currentLevel = 99;
    save.bookData[0].levelData[0].star2 = 12;
    save.bookData[0].levelData[0].star3 = -1;
    save.bookData.push_back({"b2", -8});
    AnswerConsent();
    // Gold is set in the JSON itself, as 1e12 is beyond a 32-bit integer. It must come out as the
    // largest such value, 2147483647, and not wrap round.
    WriteSave(save.ToJson().Set("gold", 1e12));
    Start();
    WaitForBoot();

    EXPECT_EQ(TextOf("townButton"), "Town");
    EXPECT_EQ(TextOf("currencyButton"), "2147483647");
    EXPECT_EQ(TextOf("energyButton"), "5 / 5");
    const SaveManager::Data mended = Saved();
    EXPECT_EQ(mended.settingData.language, StringT::Language::EN);
    EXPECT_EQ(mended.selectedBookGUID, "b1");
    // 99 is cut to the number of levels in the book, which is also the value of a finished book.
    EXPECT_EQ(mended.bookData[0].currentLevel, std::ssize(Catalogues::Get().levelData.books[0].levels));
    // Stars are kept between 0 and 3, so 12 becomes 3 and -1 becomes 0.
    EXPECT_EQ(mended.bookData[0].levelData[0].star2, 3);
    EXPECT_EQ(mended.bookData[0].levelData[0].star3, 0);
    EXPECT_EQ(mended.bookData[1].currentLevel, 0);
}

}  // namespace
