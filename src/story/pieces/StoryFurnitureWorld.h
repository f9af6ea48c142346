#pragma once

#include <string>
#include <vector>

#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "shell/content/FurnitureData.h"

class GuessStoryController;
class StoryController;

/// A slot: the place of one piece in the room. It switches itself off when it is made, and is opened with its stage.
class StoryFurnitureWorld : public engine::Component {
public:
    enum class PlacementType { Furniture, Prop, Wall };
    enum class ColliderSize { Default, Expanded };

    static constexpr float kSilhouetteAlpha = 0.5f;

    engine::Ref<StoryController> decorateController;
    engine::Ref<GuessStoryController> guessController;
    std::string guid, guidNew;
    /// The slots of look-alikes, whose pieces fit here too.
    std::vector<engine::Ref<StoryFurnitureWorld>> allowedGUID;
    const FurnitureData::Data* data = nullptr;
    bool isPlaced = false;
    /// Its number in the save's placed list.
    int layer = 0;
    PlacementType placementType = PlacementType::Furniture;
    ColliderSize colliderSize = ColliderSize::Default;
    int placementPriority = 0, setIndex = 0;
    /// In guess play its silhouette shows as soon as its stage opens.
    bool showShadowOnReveal = false;
    bool hideDetail = true;
    engine::Vec2 m_Position{0}, m_LocalPosition{0};
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    engine::Color inactive{0.5f, 0.5f, 0.5f, 0.5f}, active{1, 1, 1, 1};
    /// The renderer's own.
    engine::Material* material = nullptr;
    /// Optional: brings the piece alive in the finished room.
    engine::Ref<engine::Animator> animator;
    bool hightlighted = false;
    engine::Ref<engine::Object> highlightInstance;
    engine::Ref<engine::SpriteRenderer> highlightRenderer;
    engine::Material* highlightMaterial = nullptr;
    /// Optional: the piece's shadow and light, which show only while it does so in full colour.
    engine::Ref<engine::Object> extras;

    void Initialize();
    /// Whether the piece of this guid may be put here now.
    bool Accepts(std::string_view pieceGuid) const;
    /// Shows the piece, and has the running controller count it, save it and move on.
    void Place();
    /// Shows the piece and tells nobody.
    void ForcePlace();
    void Remove() { SetColor(inactive); }
    void SetAlpha(float alpha) { SetColor(m_SpriteRenderer->color.WithAlpha(alpha)); }
    void ShowSilhouette();
    void ShowSilhouetteFadeIn(float duration, float delay);
    /// 1 turns the outlined silhouette on; anything else takes the outline away.
    void HintHighlight(int value);
    void ShowAnimator() const;
    engine::Vec2 GetDeterminedWorldCenter() const;

    std::string ContentId() const override { return guid; }

private:
    void Awake() override;
    void OnEnable() override { RefreshExtras(); }
    void Start() override;
    void OnDisable() override { RefreshExtras(); }

    void FindControllers();
    void SetColor(engine::Color color);
    void RefreshExtras() const;
};
