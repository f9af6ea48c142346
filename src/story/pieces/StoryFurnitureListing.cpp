/*
 * Prepares a pouch listing, turns it into a copy of another, and shows, hides or rims its picture.
 * EnsureVisualSetup fills only the references that are still null, so it can be run again at will.
 * CopyFrom brings over the sprite, and Setup then names the object after it, so Setup belongs
 * after CopyFrom. The rim is a separate image beside the picture; ShowPicture switches both, and
 * HintHighlight creates and destroys it.
 */
#include "story/pieces/StoryFurnitureListing.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "story/guess/GuessStoryController.h"
#include "story/tools/GuessStoryControllerTools.h"

namespace {

constexpr engine::Color kHighlightColor = engine::Color::Hex(0xFFEB04);

// The running guess controller's settings win; a tools component in the scene is the fallback, and
// null means neither has any.
const GuessStoryToolsSettings* FindToolsSettings() {
    const auto& guess = GuessStoryController::instance;
    if (guess && guess->ToolsSettings()) return guess->ToolsSettings();
    const auto* tools = engine::FindComponent<GuessStoryControllerTools>();
    return tools && tools->toolsSettings ? &*tools->toolsSettings : nullptr;
}

// The tolerance grows with the values: near 200 it is 0.0002. The tiny floor is needed for 0
// against 0, where the relative part is 0 and the strict comparison would fail.
bool AreAboutEqual(float a, float b) {
    constexpr float kLeastTolerance = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kLeastTolerance);
}

}  // namespace

void StoryFurnitureListing::Awake() {
    EnsureVisualSetup();
    RefreshListingName();
    UpdateOutlineRectSize();
}

void StoryFurnitureListing::EnsureVisualSetup() {
    if (!rectTransform) rectTransform = ui::RectOf(GetObject());
    if (!furnitureImageSSU) furnitureImageSSU = furnitureImage;
    if (!toolsSettings) toolsSettings = FindToolsSettings();
    UpdateOutlineRectSize();
}

void StoryFurnitureListing::RefreshListingName() {
    const engine::Sprite& sprite = furnitureImage->GetSprite();
    // Keeps what follows the last slash: "room/chair" gives "chair". Without a slash, rfind
    // returns npos, adding 1 wraps to 0, and the whole name is kept.
    if (sprite) GetObject().name = sprite.Name().substr(sprite.Name().rfind('/') + 1);
}

void StoryFurnitureListing::UpdateOutlineRectSize() {
    if (furnitureImageSSU) material = &furnitureImageSSU->material;
}

void StoryFurnitureListing::ApplyToolsSettingsVisuals(const GuessStoryToolsSettings* settings) {
    if (settings) toolsSettings = settings;
    EnsureVisualSetup();
}

void StoryFurnitureListing::CopyFrom(const StoryFurnitureListing& source) {
    guid = source.guid;
    worldSize = source.worldSize;
    bagSize = source.bagSize;
    originalSizeDelta = source.originalSizeDelta;
    handLocalPosition = source.handLocalPosition;
    furnitureImage->SetSprite(source.furnitureImage->GetSprite());
    furnitureImage->Rectangle().SetSizeDelta(source.furnitureImage->Rectangle().SizeDelta());
    rectTransform->SetSizeDelta(source.rectTransform->SizeDelta());
    // Takes the size of the source's whole rectangle, not of its referenceTransform, so the
    // landing middle is that of the full listing.
    referenceTransform->SetSizeDelta(source.rectTransform->SizeDelta());
}

void StoryFurnitureListing::Setup() {
    RefreshListingName();
    GetObject().SetLocalScale(FullScale());
    UpdateOutlineRectSize();
}

void StoryFurnitureListing::ShowPicture(bool isShown) const {
    furnitureImage->GetObject().SetActive(isShown);
    if (highlightInstance) highlightInstance->SetActive(isShown);
}

void StoryFurnitureListing::HintHighlight(int value) {
    hightlighted = value == 1;
    if (hightlighted) {
        // A second call with 1 keeps the existing rim instead of stacking another on it.
        if (!highlightInstance) AddHighlight();
        return;
    }
    if (highlightInstance) highlightInstance->Destroy();
    highlightInstance = nullptr;
    highlightImage = nullptr;
    highlightMaterial = nullptr;
}

void StoryFurnitureListing::AddHighlight() {
    const engine::Object& picture = furnitureImage->GetObject();
    highlightImage = ui::AddImage(*picture.Parent(), picture.name + "_Highlight", furnitureImage->GetSprite());
    highlightImage->Rectangle().SetSizeDelta(furnitureImage->Rectangle().SizeDelta());
    highlightImage->raycastTarget = false;
    // This points into the rim's image, so HintHighlight has to clear it together with that image.
    highlightMaterial = &(highlightImage->material = furnitureImage->material);
    highlightMaterial->SetColor("_OuterOutlineColor", kHighlightColor);
    highlightInstance = highlightImage->GetObject();
    // A rim added while the picture is hidden, as when the piece is in the hand, starts hidden
    // too.
    highlightInstance->SetActive(picture.ActiveSelf());
}

engine::Vec2 StoryFurnitureListing::GetDeterminedWorldCenter() const {
    return referenceTransform ? referenceTransform->WorldCenter() : engine::Vec2(0);
}

// With a range of 0 to 10, -1 gives "below min by 1.00", 12 gives "above max by 2.00", 5 gives
// "center" and 7 gives "inside range, right side by 2.00". The ends themselves count as inside.
std::string StoryFurnitureListing::DescribeRangePosition(float value, float min, float max) {
    if (value < min) return fmt::format("below min by {:.2f}", min - value);
    if (value > max) return fmt::format("above max by {:.2f}", value - max);
    const float middle = (min + max) / 2;
    if (AreAboutEqual(value, middle)) return "center";
    if (value < middle) return fmt::format("inside range, left side by {:.2f}", middle - value);
    return fmt::format("inside range, right side by {:.2f}", value - middle);
}
