// The hidden-object search: some pieces of the finished room are named, and must be tapped before the time is up.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "shell/audio/AudioManager.h"
#include "shell/effects/FeedbackEffects.h"
#include "shell/popups/Buttons.h"
#include "story/pieces/ListExtensions.h"
#include "story/replay/StarTiers.h"
#include "story/replay/StoryController.h"
#include "story/screen/StoryCanvas.h"

namespace {

void ShowWithOutlineCollider(StoryFurnitureWorld& slot) {
    // The square box would catch taps beside the picture, so the sprite's outline takes its place.
    if (auto* box = slot.Get<engine::BoxCollider>()) box->SetEnabled(false);
    slot.GetObject().Add<engine::PolygonCollider>().paths = slot.m_SpriteRenderer->LocalOutline();
    slot.SetAlpha(1);
    slot.GetObject().SetActive(true);
}

void ShowTarget(const engine::Ref<ui::Button>& button, const StoryFurnitureWorld& target) {
    // CheckStickerFound finds the button again by this name.
    button->GetObject().name = target.guid;
    button->GetObject().Find("picture")->Get<ui::Image>()->SetSprite(target.m_SpriteRenderer->sprite);
}

}  // namespace

void StoryController::LoadRandomHiddenObjectSetup() {
    SetGameMode(GameMode::HiddenObject);
    for (const auto& slot : gameMode1.allWorld) ShowWithOutlineCollider(*slot);
    DrawTargets();
    // Despite its name this holds the seconds left: it starts at the full time, and
    // CompleteStage_Search rates what remains.
    gameplayCanvas->gameMode3TimeElapsed = float(targetLevelData->gameMode3.timeStart);
    gameplayCanvas->hasStarted = true;
}

SlotList StoryController::BuildHiddenObjectPool() const {
    SlotList pool;
    const auto isInPool = [&pool](const auto& lookAlike) { return FindPiece(pool, lookAlike->guid) != nullptr; };
    for (const auto& slot : gameMode1.allWorld)
        if (std::ranges::none_of(slot->allowedGUID, isInPool)) pool.push_back(slot);
    return pool;
}

void StoryController::DrawTargets() {
    const auto& buttons = gameplayCanvas->searchStickerImageList;
    SlotList pool = BuildHiddenObjectPool();
    // With 10 wanted, 7 in the pool and 8 buttons this gives 7. The result is stored because
    // CheckStickerFound uses it as the goal, and it keeps Draw from meeting an empty pool.
    gameMode3.maxHiddenObject = std::min({gameMode3.maxHiddenObject, int(pool.size()), int(buttons.size())});
    gameMode3.randomHiddenObjectList.clear();

    for (int index = 0; index < std::ssize(buttons); ++index) {
        const auto& button = buttons[size_t(index)];
        // The loop runs over all buttons, so that those without a target are hidden.
        button->GetObject().SetActive(index < gameMode3.maxHiddenObject);
        if (index >= gameMode3.maxHiddenObject) continue;

        const auto target = ListExtensions::Draw(pool);
        // Keeps a slot from being the target of two buttons.
        std::erase(pool, target);
        gameMode3.randomHiddenObjectList.push_back(target->guid);
        ShowTarget(button, *target);
        SetOnClick(button, this, [index] { GetSearchHint(index); });
    }
}

void StoryController::GetSearchHint(int index) { engine::log::Info("GetSearchHint, index: {}", index); }

void StoryController::TryTapHiddenObject() {
    engine::Physics().OverlapPoint(PointerInWorld(), _stickerHitBuffer, furnitureMask);
    // Goes on past pieces that are no target, so one lying under others can still be hit. The
    // first find ends the tap, so a tap finds one target at most.
    for (const engine::Collider* collider : _stickerHitBuffer) {
        const auto* slot = collider->Get<StoryFurnitureWorld>();
        if (!slot || engine::IsBlank(slot->guid) || !FindsTarget(*slot)) continue;
        AudioManager::PlaySFX("found");
        return gameplayCanvas->markEffectController->Activate(slot->GetDeterminedWorldCenter());
    }
}

// A tap on a look-alike counts for the target. If A is wanted and B, which lists A, is tapped, B's
// own guid finds nothing and A's does. Both checks stop at the first success.
bool StoryController::FindsTarget(const StoryFurnitureWorld& slot) {
    const auto standsIn = [this](const auto& lookAlike) { return CheckStickerFound(lookAlike->guid); };
    return CheckStickerFound(slot.guid) || std::ranges::any_of(slot.allowedGUID, standsIn);
}

bool StoryController::CheckStickerFound(std::string guid) {
    engine::log::Info("CheckStickerFound, furnitureName: {}", guid);
    // Erasing is also the test: a guid found earlier is no longer in the list, so a second tap
    // isn't counted.
    if (std::erase(gameMode3.randomHiddenObjectList, guid) == 0) return false;
    for (const auto& button : gameplayCanvas->searchStickerImageList)
        if (button->GetObject().name == guid) button->interactable = false;
    // The last find runs the whole ending inside this call, before the sound and the mark of the
    // tap itself.
    if (++gameMode3.stickerFound >= gameMode3.maxHiddenObject) CompleteStage();
    return true;
}

void StoryController::CompleteStage_Search() {
    const float secondsLeft = gameplayCanvas->gameMode3TimeElapsed;
    engine::log::Info("Game Mode 3: Level Completed, timeElapsed: {}", secondsLeft);
    // Stops the run and tells whether it was still going, so the stars are given once; a further
    // call only shows the end screen.
    if (std::exchange(gameplayCanvas->hasStarted, false)) {
        SaveManager::AddStar3(bookGUID, levelGUID, HiddenObjectTier(targetLevelData->gameMode3, secondsLeft));
        SaveManager::SaveGame();
    }
    ShowEndScreen();
}
