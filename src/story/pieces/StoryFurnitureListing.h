#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "shell/content/FurnitureData.h"

struct GuessStoryToolsSettings;

/// A piece as the pouch shows it. A level's authored listings stay out of sight; the pouch holds copies of them.
class StoryFurnitureListing : public engine::Component {
public:
    std::string guid, guidNew;
    const FurnitureData::Data* data = nullptr;
    bool isFlipped = false;
    engine::Vec2 worldScale{1};
    /// The size of the held piece over the room, and over the pouch.
    engine::Vec2 worldSize{0}, bagSize{0};
    /// Where the tweezer grips the held piece.
    engine::Vec2 handLocalPosition{0};
    /// The size of its place in the pouch.
    engine::Vec2 originalSizeDelta{0};
    bool hideDetail = true;
    engine::Ref<ui::Image> furnitureImage;
    /// What draws the rim and the shadow; an image does that itself.
    engine::Ref<ui::Image> furnitureImageSSU;
    const GuessStoryToolsSettings* toolsSettings = nullptr;
    /// A returning piece lands on the middle of `referenceTransform`.
    engine::Ref<ui::RectTransform> referenceTransform, handTransform, rectTransform;
    /// The picture's own.
    engine::Material* material = nullptr;
    bool hightlighted = false;
    engine::Ref<engine::Object> highlightInstance;
    engine::Ref<ui::Image> highlightImage;
    engine::Material* highlightMaterial = nullptr;

    void EnsureVisualSetup();
    void RefreshListingName();
    void UpdateOutlineRectSize();
    void ApplyToolsSettingsVisuals(const GuessStoryToolsSettings* settings);
    /// Takes the piece, the picture and the sizes of another listing, but not its flip.
    void CopyFrom(const StoryFurnitureListing& source);
    /// Gives it its name and its full scale.
    void Setup();
    /// The scale that shows it whole, and mirrored if it is flipped.
    engine::Vec2 FullScale() const { return {isFlipped ? -1 : 1, 1}; }
    /// Leaves an empty place in the pouch.
    void RemoveListing() const { ShowPicture(false); }
    void ResetListing() const { ShowPicture(true); }
    /// Opens its place in the pouch to a share of its size.
    void OpenPlace(float share = 1) const { rectTransform->SetSizeDelta(originalSizeDelta * share); }
    /// 1 gives the picture a yellow rim; anything else takes that away.
    void HintHighlight(int value);
    engine::Vec2 GetDeterminedWorldCenter() const;
    static std::string DescribeRangePosition(float value, float min, float max);

    std::string ContentId() const override { return guid; }

private:
    void Awake() override;
    void Start() override { UpdateOutlineRectSize(); }

    void ShowPicture(bool isShown) const;
    void AddHighlight();
};
