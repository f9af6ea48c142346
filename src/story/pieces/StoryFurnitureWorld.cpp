/*
 * Takes a slot from hidden through silhouette to placed, mostly by changing the colour of its one
 * sprite. Colour changes go through SetColor, which also refreshes the extras, so these follow
 * without separate calls. Place does what ForcePlace does and then reports to a controller, which
 * is the path for a real move; ForcePlace alone leaves the controllers uninformed.
 */
#include "story/pieces/StoryFurnitureWorld.h"

#include <algorithm>

#include "shell/hub/GameManager.h"
#include "shell/popups/GamePopUp.h"
#include "story/guess/GuessStoryController.h"
#include "story/replay/StoryController.h"

void StoryFurnitureWorld::Awake() {
    Initialize();
    GetObject().SetActive(false);
}

void StoryFurnitureWorld::Start() {
    FindControllers();
    if (animator) animator->SetEnabled(false);
}

void StoryFurnitureWorld::Initialize() {
    material = &m_SpriteRenderer->material;
    if (GameManager::instance) data = GameManager::instance->furnitureData->GetByGuid(guid);
}

void StoryFurnitureWorld::FindControllers() {
    decorateController = StoryController::instance;
    guessController = GuessStoryController::instance;
}

// A filled slot takes nothing, not even its own piece. A look-alike fits if one of the slots in
// allowedGUID carries its guid.
bool StoryFurnitureWorld::Accepts(std::string_view pieceGuid) const {
    return !isPlaced && (guid == pieceGuid || FindPiece(allowedGUID, pieceGuid));
}

void StoryFurnitureWorld::Place() {
    ForcePlace();
    FindControllers();  // a cheat can fill a slot in the frame that opened it
    // Only one controller records the placement; a guess controller that is showing goes before
    // the decorate controller.
    if (IsShowing(guessController))
        guessController->RecordPlacement(*this);
    else if (decorateController)
        decorateController->RecordPlacement(*this);
}

void StoryFurnitureWorld::ForcePlace() {
    engine::CancelTweens(GetObject());  // its silhouette may still be fading in
    isPlaced = true;
    SetColor(active);
}

void StoryFurnitureWorld::ShowSilhouette() {
    GetObject().SetActive(true);
    SetColor(engine::kBlack.WithAlpha(kSilhouetteAlpha));
}

void StoryFurnitureWorld::ShowSilhouetteFadeIn(float duration, float delay) {
    GetObject().SetActive(true);
    // Cleared at once, so the slot does not flash in its old colour during the delay.
    SetColor(engine::kClear);
    Animate()
        .Value(0, kSilhouetteAlpha, duration, [this](float alpha) { SetAlpha(alpha); })
        .SetDelay(delay)
        .SetEase(engine::Ease::OutQuad);
}

void StoryFurnitureWorld::HintHighlight(int value) {
    hightlighted = value == 1;
    material->SetFloat("_OuterOutlineFade", hightlighted ? 1 : 0);
    // Turning the highlight off leaves the silhouette and its colour as they are; only the outline
    // goes.
    if (hightlighted) return ShowSilhouette();

    if (highlightInstance) highlightInstance->Destroy();
    highlightInstance = nullptr;
    highlightRenderer = nullptr;
    highlightMaterial = nullptr;
}

void StoryFurnitureWorld::ShowAnimator() const {
    if (animator) animator->SetEnabled(true);
}

engine::Vec2 StoryFurnitureWorld::GetDeterminedWorldCenter() const {
    return m_SpriteRenderer->GetObject().TransformPoint(m_SpriteRenderer->LocalBounds().Center());
}

void StoryFurnitureWorld::SetColor(engine::Color color) {
    m_SpriteRenderer->color = color;
    RefreshExtras();
}

void StoryFurnitureWorld::RefreshExtras() const {
    // The colour must equal active exactly, so a silhouette or a half-faded piece shows no extras.
    if (extras) extras->SetActive(GetObject().ActiveSelf() && m_SpriteRenderer->color == active);
}
