/*
 * Takes a pack from sealed to empty. SetupPack stores the cards and the close action, OpenPack
 * spawns the card objects once the strip is torn, and each thrown card returns through
 * OnCardPickedAndReleased until CompleteCard closes the pack. The entries of cardGroupList show
 * the first entries of cards, index for index, so a removal must hit both lists. The front entry
 * is the top card and the one that can be dragged.
 */
#include "services/stickers/StickerPack.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "services/stickers/DragValueController.h"
#include "services/stickers/StickerCard.h"

using engine::Vec2;

// Prepares the contents but does not activate baseObject; Open does that.
void StickerPack::SetupPack(std::vector<Card> newCards, engine::Action closeAction) {
    if (packObject) packObject->SetActive(true);
    if (cardObject) cardObject->SetActive(false);
    if (dragValueController) dragValueController->ResetValue();
    cards = std::move(newCards);
    onCloseAction = std::move(closeAction);
    if (baseAnimator) baseAnimator->Play("PackShow");
}

void StickerPack::Open() {
    if (baseObject) baseObject->SetActive(true);
}

void StickerPack::Close() {
    if (baseObject) baseObject->SetActive(false);
}

void StickerPack::OpenPack() {
    if (cardGuideObject) cardGuideObject->SetActive(false);
    if (cardObject) cardObject->SetActive(true);
    SetupCards();
    if (baseAnimator) baseAnimator->Play("PackHide");
    // The pack object stays active during the delay, which gives PackHide time to be seen before
    // it is switched off.
    After(kGuideDelaySeconds, [this] {
        if (cardGuideObject) cardGuideObject->SetActive(true);
        if (packObject) packObject->SetActive(false);
    });
}

void StickerPack::SetupCards() {
    for (auto card = cardGroupList.rbegin(); card != cardGroupList.rend(); ++card)
        if (*card) (*card)->GetObject().Destroy();
    cardGroupList.clear();
    // Cleared so that SelectFirst does not call into a card that was just destroyed.
    selectedCard = nullptr;
    if (cardContent) cardContent->GetObject().SetActive(true);
    SpawnCardsToFill();
    SelectFirst();
}

// Adds only the objects that are short. With five cards and a limit of three it makes three; after
// one throw two remain, and it makes one more.
void StickerPack::SpawnCardsToFill() {
    if (cards.empty()) {
        for (const auto& card : cardGroupList)
            if (card) card->GetObject().SetActive(false);
        return;
    }
    const size_t shown = std::min(cards.size(), size_t(maxCardShown));
    while (cardGroupList.size() < shown && rewardCardGroup && cardContent) {
        engine::Object& made = engine::Instantiate(rewardCardGroup, &cardContent->GetObject());
        made.SetActive(true);
        // The first sibling is drawn behind the others, so each new card goes to the bottom of the
        // pile, matching its place at the end of the list.
        made.SetSiblingIndex(0);
        StickerCard& card = *made.Get<StickerCard>();
        card.parentSystem = this;
        card.SetSelected(false);
        cardGroupList.emplace_back(card);
    }
    // Faces are set again on every pass, because a removal moves the later cards to lower indexes.
    for (size_t i = 0; i < cardGroupList.size(); ++i) {
        StickerCard& card = *cardGroupList[i];
        card.GetObject().SetActive(i < shown);
        if (i < shown) {
            card.GetObject().name = "card: " + cards[i].name;
            card.ShowFace(cards[i]);
        }
        card.SetSelected(false);
    }
}

void StickerPack::SelectFirst() {
    if (selectedCard) selectedCard->SetSelected(false);
    selectedCard = cardGroupList.empty() ? nullptr : cardGroupList.front();
    if (selectedCard) selectedCard->SetSelected(true);
}

void StickerPack::OnCardPickedAndReleased(StickerCard* card) {
    if (!card) return;
    engine::log::Info("OnCardPickedAndReleased: {}", card->GetObject().name);
    card->StopTakingTouches();
    const auto found = std::find(cardGroupList.begin(), cardGroupList.end(), card);
    card->GetObject().Destroy();
    // A card that is not in the list uses up no entry of cards; the pile is only refilled and
    // selected again.
    if (found == cardGroupList.end()) {
        SpawnCardsToFill();
        SelectFirst();
        return;
    }
    const size_t index = size_t(found - cardGroupList.begin());
    cardGroupList.erase(found);
    // Removes the entry that the thrown card was showing, which keeps the two lists in step.
    if (index < cards.size())
        cards.erase(cards.begin() + long(index));
    else if (!cards.empty())
        cards.erase(cards.begin());
    // Leaves before refilling, as there is nothing more to show or select.
    if (cards.empty()) return CompleteCard();
    SpawnCardsToFill();
    SelectFirst();
}

void StickerPack::CompleteCard() {
    engine::log::Info("Out of Cards");
    selectedCard = nullptr;
    if (packObject) packObject->SetActive(false);
    if (cardObject) cardObject->SetActive(false);
    // Runs before Close, so if the action itself calls Open, the Close that follows still hides
    // the base object.
    onCloseAction.InvokeOnce();
    Close();
}

void StickerPack::PlayCardSound() {
    if (!drawCardSound || drawCardSound->clip.Length() <= 0) return;
    drawCardSound->Play();
    // Varies the pitch by up to five percent either way, so repeated draws do not sound identical.
    drawCardSound->pitch = engine::Random().Range(0.95f, 1.05f);
}
