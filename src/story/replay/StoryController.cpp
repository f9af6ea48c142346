// What the three modes share: the start, the touches, the end screen and the analytics.
#include "story/replay/StoryController.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/HapticManager.h"
#include "shell/effects/FeedbackEffects.h"
#include "shell/hub/GameManager.h"
#include "shell/menu/BookManager.h"
#include "shell/pointer/CheckInputUI.h"
#include "story/pieces/ListExtensions.h"
#include "story/screen/FurnitureBag.h"
#include "story/screen/StoryCanvas.h"

namespace {

// These words also go out in the analytics parameters, so a change here changes the events.
std::string LabelOf(StoryController::GameMode mode) {
    if (mode == StoryController::GameMode::Replay) return "Replay";
    return mode == StoryController::GameMode::TimeTrial ? "TimeTrial" : "HiddenObject";
}

}  // namespace

StoryController::StoryController() : StageController("[StoryController]", StoryFurnitureWorld::kSilhouetteAlpha) {
    inputOffset = {0, 2};
}

// Publishes the instance that the dialogue box looks for, and finds the level before Initialize
// needs it.
void StoryController::Awake() {
    instance = this;
    gameplayCanvas->GetObject().SetActive(true);
    FindLevelData();
}

void StoryController::Start() {
    StageController::Start();
    // Mixes the pieces within each set; the sets keep their order, which the stages rely on.
    if (shuffleListing)
        for (auto& set : gameMode1.levelSet) ListExtensions::Shuffle(set.listingSet);
    for (const auto& slot : gameMode1.allWorld)
        if (auto* box = slot->Get<engine::BoxCollider>()) box->size = engine::Vec2(detectionSize);
}

// Starts a run. The sent flags are cleared first, so that a new run can report its own events.
// Without level data nothing else happens.
void StoryController::Initialize(GameMode mode) {
    levelStartEventSent = levelEndEventSent = levelAbandonEventSent = false;
    if (!targetLevelData) return;
    // Sets the guids by which the next line finds the record.
    EnterLevel();

    const SaveManager::LevelData* record = GetSaveLevelData();
    engine::log::Info("Initialize: {}, found save data: {}, completed: {}", LabelOf(mode), engine::BoolText(record),
                      record ? engine::BoolText(record->completed) : "");
    if (record) {
        // Must come before LoadSetup, because RestoreRoom reads the replay flag and the stage that
        // this sets.
        TakeProgressFrom(*record);
        LoadSetup(mode);
    } else {
        // A level without a record is played in Replay, whatever mode was asked for.
        StartFirstPlay();
    }
    UpdateStageAmount();
    // Last, so that the event names the mode that was really set: a time trial asked for without a
    // record is reported as Replay.
    SendLevelStartEvent();
}

void StoryController::LoadSetup(GameMode mode) {
    switch (mode) {
        case GameMode::Replay: return LoadReplaySetup();
        case GameMode::TimeTrial: return LoadTimeTrialSetup();
        case GameMode::HiddenObject: return LoadRandomHiddenObjectSetup();
    }
}

void StoryController::StartFirstPlay() {
    engine::log::Info("No save data found for book, Creating new save entry. bookData: {}", bookGUID);
    SetGameMode(GameMode::Replay);
    // Points the placed list at the new record before SetupLevel fills the pouch, which leaves out
    // pieces on that list.
    AddSaveRecord();
    SaveManager::SaveGame();
    SetupLevel(0);
}

void StoryController::SetGameMode(GameMode mode) {
    gameMode = mode;
    engine::log::Info("SetGameMode: {}", LabelOf(mode));
    const StoryCanvas& screen = *gameplayCanvas;
    screen.gameMode1BottomObject->SetActive(mode == GameMode::Replay);
    // The top bar is shared by the time trial and the search.
    screen.gameMode2TopObject->SetActive(mode != GameMode::Replay);
    screen.gameMode2BottomObject->SetActive(mode == GameMode::TimeTrial);
    screen.gameMode3BottomObject->SetActive(mode == GameMode::HiddenObject);
    ShowHintButton(mode == GameMode::Replay);
}

void StoryController::ShowHintButton(bool isShown) const {
    if (gameplayCanvas->showAdHintButton) gameplayCanvas->showAdHintButton->GetObject().SetActive(isShown);
}

// Outside Replay the timer stands still, so the time spent there brings no offer nearer.
void StoryController::TickAdsTimer() {
    if (gameMode == GameMode::Replay) StageController::TickAdsTimer();
}

void StoryController::HandleTouchBegan(const engine::Touch& touch) {
    if (gameMode == GameMode::HiddenObject)
        TryTapHiddenObject();
    else
        StageController::HandleTouchBegan(touch);
}

// Nothing is pressed and the pouch doesn't bounce when no piece is left to draw.
void StoryController::PressPouchWidget(FurnitureBag& widget, const engine::Touch& touch) {
    StoryFurnitureListing* listing = TakeRandomFurniture();
    if (!listing) return;
    widget.BouncePouch();
    Press(*listing, touch);
}

void StoryController::HandleFailedRelease() {
    if (!CheckInputUI::IsMouseOverUserInterfaceWithIgnore("bag")) {
        gameplayCanvas->crossEffectController->Activate(currentItemHeld->GetObject().Position());
        // A miss shows the cross in each mode that gets here, but costs a try only in the time
        // trial.
        if (gameMode == GameMode::TimeTrial) UseTry();
    }
    engine::log::Info("Failed to place item, returning.");
    // Ends the return at once, without the journey and without reopening the place in the pouch.
    if (snapReturnImmediately) return OnReturnArrived(HomeOfHeldPiece());
    ReopenPouchPlace();
    BeginReturnTo(HomeOfHeldPiece());
}

// The search matches neither line: its progress is counted in CheckStickerFound.
void StoryController::UpdateStageAmount() {
    if (gameMode == GameMode::Replay) StageController::UpdateStageAmount();
    if (gameMode == GameMode::TimeTrial) ShowTimeTrialProgress();
}

void StoryController::RecordPlacement(StoryFurnitureWorld& slot) {
    if (gameMode == GameMode::Replay) RecordReplayPlacement(slot);
    if (gameMode == GameMode::TimeTrial) RecordTimeTrialPlacement(slot);
}

// Replay comes here after each full stage, and CompleteStage_Default decides whether that was the
// last. The other two modes come here when the whole run is won.
void StoryController::CompleteStage() {
    engine::log::Info("CompleteStage");
    HapticManager::Play(HapticManager::Heavy);
    switch (gameMode) {
        case GameMode::Replay: return CompleteStage_Default();
        case GameMode::TimeTrial: return CompleteStage_Random();
        case GameMode::HiddenObject: return CompleteStage_Search();
    }
}

void StoryController::ShowEndScreen() {
    // Also marks the end as sent, which keeps SendLevelAbandonEventIfNeeded silent afterwards.
    SendLevelEndEvent();
    AudioManager::PlaySFX("complete");
    BookManager& books = *GameManager::instance->bookManager;
    if (gameMode != GameMode::Replay) books.LoadPageUI(bookGUID);
    books.UpdatePageSprite();
    switch (gameMode) {
        case GameMode::Replay: return gameplayCanvas->ShowGameMode1Completed();
        case GameMode::TimeTrial: return gameplayCanvas->ShowGameMode2Complete();
        case GameMode::HiddenObject: return gameplayCanvas->ShowGameMode3Complete();
    }
}

std::string StoryController::GetGameModeLabel() const { return LabelOf(gameMode); }

std::string StoryController::BuildLevelEventParams() const {
    // Counts from 1: book index 0 and level index 2 in Replay give "mode:Replay|b:1|l:3".
    return fmt::format("mode:{}|b:{}|l:{}", GetGameModeLabel(), bookIndex + 1, levelIndex + 1);
}

void StoryController::SendLevelAbandonEventIfNeeded() {
    if (!levelCompleted && !levelEndEventSent) SendOnce(levelAbandonEventSent, "Level_Abandoned");
}

void StoryController::SendOnce(bool& wasSent, const std::string& eventName) const {
    // The order matters: without a GameManager the flag stays unset, so the event can still go out
    // later. The exchange marks it as sent in the same step as it checks.
    if (!GameManager::instance || std::exchange(wasSent, true)) return;
    GameManager::instance->SendAnalyticEvent("story", eventName, BuildLevelEventParams());
}
