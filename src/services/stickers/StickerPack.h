#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

class DragValueController;
class StickerCard;

/// A reveal of sticker cards: the player tears the pack open along its strip, the cards come out as a stack of at
/// most five, and each is flicked away in turn; when the last one has gone the close action runs and the screen hides.
/// Whoever opens it calls `SetupPack` and then `Open`; everything after that is touch.
class StickerPack : public engine::Component {
public:
    struct Card {
        int index = 0;
        std::string name;
        engine::Sprite icon;
    };

    static constexpr int maxCardShown = 5;
    static constexpr float kGuideDelaySeconds = 0.417f;

    engine::Ref<engine::Object> baseObject;
    /// Plays "PackShow" and "PackHide".
    engine::Ref<engine::Animator> baseAnimator;
    engine::Ref<engine::Object> packObject, cardObject, cardGuideObject;
    engine::Ref<ui::RectTransform> cardContent;
    /// Each card of the stack is made from it.
    engine::Template rewardCardGroup;
    engine::Ref<DragValueController> dragValueController;
    engine::Ref<engine::AudioSource> drawCardSound;

    /// Still to reveal, front first.
    std::vector<Card> cards;
    /// The stack, top card first.
    std::vector<engine::Ref<StickerCard>> cardGroupList;
    engine::Ref<StickerCard> selectedCard;
    engine::Action onCloseAction;

    void SetupPack(std::vector<Card> newCards, engine::Action closeAction);
    void Open();
    void Close();
    /// The tear strip has been torn through.
    void OpenPack();
    /// A card's throw has ended.
    void OnCardPickedAndReleased(StickerCard* card);
    void PlayCardSound();

private:
    void SetupCards();
    void SpawnCardsToFill();
    void SelectFirst();
    void CompleteCard();
};
