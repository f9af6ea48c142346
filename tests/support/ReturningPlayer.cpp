/*
 * Prepares the stored state of a player who has been here before and brings the game up with it as
 * far as the menu. ReturningPlayer fills a save from the catalogue and level assets, and
 * StartAtMenu writes it next to the consent answers before the game starts.
 */
#include "engine/storage/Assets.h"
#include "shell/boot/QuobStudio.h"
#include "support/Journey.h"

namespace {

using engine::Json;

SaveManager::LevelData CompletedLevel(const std::string& id) {
    const Json level = engine::assets::LoadJson("levels/" + id);
    // currentStage is an index, so a level of three stages is left at 2.
    SaveManager::LevelData record{.guid = level.Get<std::string>("guid"),
                                  .energyPaid = true,
                                  .currentStage = int(level["stages"].Items().size()) - 1,
                                  .completed = true};
    // Placed pieces are recorded by their layer, not by their guid.
    for (const Json& piece : level.Items("pieces")) record.placedID.push_back(piece.Get<int>("layer"));
    return record;
}

/// Leaves the book of the next level selected, passing over books that have no levels yet.
void CompleteLevels(SaveManager::Data& save, int count) {
    const Json catalogue = engine::assets::LoadJson("catalogue/books");
    for (const Json& book : catalogue.Items("books")) {
        save.selectedBookGUID = book.Get<std::string>("guid");
        SaveManager::BookData& record = save.bookData.emplace_back(SaveManager::BookData{save.selectedBookGUID});
        // Reached with 0 when the wanted levels ended exactly with an earlier book: this book is
        // then selected with an empty record. A book without levels also keeps its record, but the
        // search goes on.
        if (count == 0 && !book.Items("levels").empty()) return;
        for (const Json& id : book.Items("levels")) {
            // With a count of 1 the first level passes and is recorded, and the second finds 0 and
            // returns, leaving this book selected.
            if (count-- == 0) return;
            record.levelData.push_back(CompletedLevel(id.AsString()));
            ++record.currentLevel;
        }
    }
}

void CompleteLessons(SaveManager::Data& save) {
    for (bool* flag :
         {&save.tutorialStoryGameMode, &save.tutorialLevel, &save.tutorialLevelHand, &save.tutorialLevelShowHintFTUE,
          &save.tutorialEnergy, &save.tutorialTown, &save.tutorialTownHome, &save.tutorialBedGiven,
          &save.tutorialIsoRoom, &save.tutorialIsoShop, &save.tutorialIsoRandom, &save.tutorialBook})
        *flag = true;
}

}  // namespace

SaveManager::Data Journey::ReturningPlayer(int levelsDone) const {
    const double now = options.now.ToOADate();
    // OA dates count in days, so the save was created a week before options.now.
    SaveManager::Data save{.createdOA = now - 7, .dailyOA = now, .energy = 5, .energyStartOA = now};
    save.language = save.settingData.language = StringT::ForDevice(engine::LanguageOfTag(options.language));
    CompleteLevels(save, levelsDone);
    CompleteLessons(save);
    return save;
}

void Journey::AnswerConsent() const {
    // Starts from the stored values and adds only missing keys, so a test's own answers survive
    // the rewrite.
    Json prefs = ReadPrefs();
    if (!prefs.Has("PlayerAge")) prefs.Set("PlayerAge", 30);
    if (!prefs.Has("HasShownGDPR")) prefs.Set("HasShownGDPR", 1);
    WritePrefs(prefs);
}

void Journey::StartAtMenu(const SaveManager::Data& save) {
    // A running game is ended before the files are written, so that the next one starts from them.
    Kill();
    AnswerConsent();
    WriteSave(save);
    Start();
    WaitForBoot();
}

void Journey::WaitForBoot() {
    // The scene must be seen first: before it has loaded, the wait for its absence would succeed
    // at once.
    WaitForScene(kLoadingScene);
    WaitUntil([&] { return !HasScene(kLoadingScene); }, "the loading screen to leave");
}
