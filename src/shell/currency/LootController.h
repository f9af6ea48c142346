#pragma once

#include "engine/motion/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleImage.h"
#include "engine/ui/Text.h"
#include "shell/currency/LootPlan.h"

/// One reward animation: icons burst from a point and fly into a counter, which counts up as they land. It destroys
/// its object afterwards. To wait for it, listen to `particleImage->onLastParticleFinished` once it has started.
class LootController : public engine::Component {
public:
    enum class Type { None, Energy, Gold, AdSkipTicket };

    /// The point that the icons start from.
    engine::Ref<ui::RectTransform> rectTransform;
    engine::Sprite energySprite, goldSprite, adSkipTicketSprite;
    engine::Ref<ui::RectTransform> attractorTransform;
    /// The large icon at the start point.
    engine::Ref<ui::Image> outputImage;
    engine::Ref<engine::Object> displayObject;
    engine::Ref<ui::Text> displayText;
    engine::Ref<ui::Image> displayIcon;
    /// What pops at a landing, when not `displayIcon` itself.
    engine::Ref<ui::RectTransform> displayIconPopTarget;
    std::vector<engine::Ref<engine::Animator>> animators;
    engine::Ref<ui::CanvasGroup> canvasGroup;
    engine::Ref<ui::ParticleImage> particleImage;

    /// The most bursts.
    int maxParticles = 10;
    int maxParticlesPerBurst = 5;
    float popScale = 1.25f, popDuration = 0.12f;
    /// 0 for never.
    int sfxEveryNParticles = 1;
    float outputStartScale = 1.5f;
    float hideDuration = 0.3f;
    /// States of one of the animators.
    const engine::AnimatorState *showAnimClip = nullptr, *hideAnimClip = nullptr;

    /// Call it after the gain: the counter ends at the save's present value.
    void SetType(Type type);
    void SpawnParticle(int amount);
    /// A decoration piece flies into the bag.
    void ShowFurniture(const engine::Sprite& icon, engine::Action onComplete = {});
    void Hide();
    ui::Text* _currentText() const { return displayText.Get(); }

private:
    void Awake() override;

    void ShowCounter(const engine::Sprite& icon, int finalValue);
    void KeepDisplayClearOfWords();
    void LogPlan() const;
    void LogCounter() const;
    void WriteValue(int value);
    void OnLanding();
    void Pop();
    void PlayAnimators(std::string_view state);
    engine::Routine DisableAnimatorsAfterShow();

    Type _currentType = Type::None;
    int _baseValue = 0;
    LootPlan plan_;
    int landed_ = 0;
};
