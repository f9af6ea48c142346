// The flow of a level: its start, its stages, its completion and its dialogs.
#include "story/guess/GuessStoryController.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/HapticManager.h"
#include "shell/hub/GameManager.h"
#include "shell/menu/BookManager.h"
#include "story/screen/DialogTextController.h"
#include "story/screen/StoryCanvas.h"
#include "story/tools/GuessStoryControllerTools.h"

namespace {

constexpr float kRevealSeconds = 0.5f;
constexpr float kRevealStagger = 0.1f;

void CreateTestCamera(const GuessStoryToolsSettings* settings) {
    if (settings && settings->cameraPrefab)
        engine::Instantiate(settings->cameraPrefab);
    else
        engine::log::Warning("[GuessStoryController] The tools settings name no test camera.");
}

}  // namespace

// Null if either the tools or their settings are absent; `ApplyColliderSizes` then leaves the
// boxes as authored.
const GuessStoryToolsSettings* GuessStoryController::ToolsSettings() const {
    const auto* tools = Get<GuessStoryControllerTools>();
    return tools && tools->toolsSettings ? &*tools->toolsSettings : nullptr;
}

void GuessStoryController::Awake() {
    instance = this;
    ApplyColliderSizes();
    if (IsQATestMode) CreateTestCamera(ToolsSettings());
    gameplayCanvas->GetObject().SetActive(true);
    for (const auto& box : gameMode1.dialog) box->GetObject().SetActive(true);
    if (!IsQATestMode) FindLevelData();
}

void GuessStoryController::Start() {
    StageController::Start();
    // Repeated so that a box size changed since `Awake` is set back to what the settings ask for.
    ApplyColliderSizes();
    if (IsQATestMode) Initialize();
}

void GuessStoryController::ApplyColliderSizes() const {
    const GuessStoryToolsSettings* settings = ToolsSettings();
    if (!settings) return;
    for (const auto& slot : gameMode1.allWorld) {
        const bool isExpanded = slot->colliderSize == StoryFurnitureWorld::ColliderSize::Expanded;
        if (auto* box = slot->Get<engine::BoxCollider>())
            box->size = isExpanded ? settings->expandedColliderSize : settings->defaultColliderSize;
    }
}

// Takes one of three ways in: the QA start, a restored level or a first play. The record that a
// first play adds sends later entries down the restoring path, so energy is asked for once per
// level.
void GuessStoryController::Initialize() {
    if (IsQATestMode) return StartWithoutSave();
    if (!targetLevelData) return;
    EnterLevel();
    ResetBedroomShowHintFTUE();

    const SaveManager::LevelData* record = GetSaveLevelData();
    engine::log::Info("Initialize: found save data: {}, completed: {}", engine::BoolText(record),
                      record ? engine::BoolText(record->completed) : "");
    if (record) {
        // The saved progress comes first, because the setup below draws shadows for
        // `currentStage`.
        TakeProgressFrom(*record);
        LoadDefaultStickerSetup();
    } else {
        StartFirstPlay();
    }
    UpdateStageAmount();
    TryShowInitialBedroomHandGuide();
}

void GuessStoryController::StartWithoutSave() {
    engine::log::Info("[GuessStoryController] QA init — stage 0, no save, no GameManager.");
    ResetBedroomShowHintFTUE();
    currentStage = 0;
    SetGameMode();
    SetUnsavedPlaceID();
    SetupLevel(0);
}

void GuessStoryController::StartFirstPlay() {
    engine::log::Info("No save data found. Creating new save entry. bookData: {}", bookGUID);
    const auto& hub = GameManager::instance;
    if (!IsBedroom() && hub && !hub->HasInfiniteEnergy()) hub->DeductEnergy(1, false);
    SetGameMode();
    // The record is marked as paid even where nothing was deducted, as in "Bedroom" or with
    // infinite energy.
    AddSaveRecord().energyPaid = true;
    SaveManager::SaveGame();
    SetupLevel(0);
}

void GuessStoryController::SetGameMode() const {
    gameplayCanvas->gameMode1BottomObject->SetActive(true);
    gameplayCanvas->gameMode2BottomObject->SetActive(false);
    gameplayCanvas->gameMode2TopObject->SetActive(false);
    gameplayCanvas->gameMode3BottomObject->SetActive(false);
}

void GuessStoryController::LoadDefaultStickerSetup() {
    SetGameMode();
    RestoreRoom();
    // Shadows of a restored stage appear at once, since the player has already seen them fade in.
    ShowRevealShadowsForStage(currentStage, false);
    UpdateStageAmount();
    RefreshStoryHintButtonVisibility();
    TryBeginBedroomShowHintFTUE();
}

void GuessStoryController::SetupLevel(int stage) {
    // Floating pieces of the previous stage go back to the pouch before the new slots and copies
    // are set up.
    ClearFloatingItems();
    if (!OpenSlots(stage)) return;
    AddPouchCopies(stage);
    ShowRevealShadowsForStage(stage, true);
    UpdateStageAmount();
    RefreshStoryHintButtonVisibility();
}

// Copies are made only for slots still unplaced, so this also serves a half-finished stage. A slot
// whose guid matches no piece gets none.
void GuessStoryController::AddPouchCopies(int stage) {
    for (const auto& slot : GetUnplacedFromList(gameMode1.SlotsOf(stage)))
        if (const auto* source = FindPiece(gameMode1.allListing, slot->guid)) AddPouchCopy(*source);
}

void GuessStoryController::ShowRevealShadowsForStage(int stage, bool animate) const {
    int shown = 0;
    for (const auto& slot : gameMode1.SlotsOf(stage)) {
        if (slot->isPlaced || !slot->showShadowOnReveal) continue;
        // Only slots that do show a shadow are counted, so skipped ones leave no gap in the
        // stagger. The third shadow waits 2 x 0.1 = 0.2 seconds and is complete after 0.7.
        if (animate)
            slot->ShowSilhouetteFadeIn(kRevealSeconds, float(shown) * kRevealStagger);
        else
            slot->ShowSilhouette();
        ++shown;
    }
    // An untouched first stage with no shadows of its own still gets one, so the player has
    // somewhere to begin.
    if (stage == 0 && shown == 0 && placedID->empty()) ShowFirstItemSilhouette();
}

void GuessStoryController::ShowFirstItemSilhouette() const {
    const SlotList unplaced = GetUnplacedFromList(gameMode1.SlotsOf(0));
    if (!unplaced.empty()) unplaced.front()->ShowSilhouette();
}

void GuessStoryController::RecordPlacement(StoryFurnitureWorld& slot) {
    engine::log::Info("[GuessStory] Placed furniture with layer: {}", slot.layer);
    // Counted before saving and before the test for a full stage, as both depend on this
    // placement.
    CountPlacement(slot);
    SaveProgress();
    EndHintOn(slot);
    RefreshStoryHintButtonVisibility();
    if (IsStageFull())
        CompleteStage();
    else
        TryBeginBedroomShowHintFTUE();
}

void GuessStoryController::CompleteStage() {
    engine::log::Info("CompleteStage");
    HapticManager::Play(HapticManager::Heavy);
    // Runs while `currentStage` still names the finished stage; `AddStage` is only called later,
    // from the wipe.
    EndHintLessonWithSet();
    // With stages 0 to 2, filling stage 1 wipes on to stage 2, and filling stage 2 completes the
    // level.
    if (gameMode1.HasStage(currentStage + 1))
        gameplayCanvas->Wipe({this, [this] { AddStage(); }});
    else
        CompleteLevel();
}

void GuessStoryController::CompleteLevel() {
    engine::log::Info("Level Completed");
    StopPlay();
    ResetBedroomShowHintFTUE();
    // Saved ahead of the dialog and end screen, so quitting during either keeps the completion.
    if (!IsQATestMode) SaveCompletion();
    BringRoomAlive();
    if (gameMode1.dialog.empty() || IsQATestMode)
        ShowEndScreen();
    else
        BeginDialog(0);
}

/// In one save: a completed "Bedroom" without its flags would be opened again at every start.
void GuessStoryController::SaveCompletion() const {
    SaveManager::Data& save = *SaveManager::data;
    const bool isFirstCompletion = RecordFirstCompletion();
    const bool endsTutorial = IsBedroom() && !save.tutorialLevel;
    if (endsTutorial) save.tutorialStoryGameMode = save.tutorialLevel = save.tutorialLevelHand = true;
    // Completing a level again, with the tutorial flags already set, writes nothing.
    if (isFirstCompletion || endsTutorial) SaveManager::SaveGame();
}

void GuessStoryController::BeginDialog(int block) {
    if (gameMode1.dialog.empty()) return;
    listDialogIndex = block;
    dialogIndex = 0;
    // Each block has its own box, found by the same index; the boxes of all other blocks are
    // hidden.
    for (size_t box = 0; box < gameMode1.dialog.size(); ++box)
        gameMode1.dialog[box]->GetObject().SetActive(int(box) == block);
    ShowDialogLine();
}

void GuessStoryController::NextDialog() {
    const auto& blocks = targetLevelData->gameMode1.dialogs;
    ++dialogIndex;
    // After the last block the index stays equal to the block count, so further calls stop here
    // and the end screen is not shown twice.
    if (listDialogIndex >= std::ssize(blocks)) return;
    if (dialogIndex < std::ssize(blocks[size_t(listDialogIndex)].dialog))
        ShowDialogLine();
    else if (++listDialogIndex < std::ssize(blocks))
        BeginDialog(listDialogIndex);
    else
        ShowEndScreen();
}

void GuessStoryController::ShowDialogLine() const {
    gameMode1.dialog.at(size_t(listDialogIndex))
        ->ShowText(targetLevelData->gameMode1.dialogs, listDialogIndex, dialogIndex);
}

void GuessStoryController::ShowEndScreen() const {
    AudioManager::PlaySFX("complete");
    // Outside QA test mode the hub and its book manager must exist here.
    if (!IsQATestMode) GameManager::instance->bookManager->UpdatePageSprite();
    gameplayCanvas->ShowGameMode1Completed();
}

StageController::SupportAd GuessStoryController::TakeSupportAdTurn() {
    // The exchange clears the flag, so the authored interval serves for one turn and the fixed one
    // from then on. It happens before the test modes are looked at, so they use up the flag as
    // well.
    if (std::exchange(oneShotSupportPopupTimer, false)) {
        adsTimeElapsedMax = kSupportAdSeconds;
        engine::log::Info("[GuessStoryController] One-shot support popup timer consumed. Reset to 120 seconds.");
    }
    if (supportAdPromptTestMode == SupportAdPromptTestMode::SupportOnly) return SupportAd::Voluntary;
    if (supportAdPromptTestMode == SupportAdPromptTestMode::ForceOnly) return SupportAd::Forced;
    return StageController::TakeSupportAdTurn();
}
