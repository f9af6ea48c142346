/*
 * Shows granted furniture in pages of animated cards, with one button that pages on and finally
 * closes. SetupGroups stores the items and lays out the first page, while Open animates the
 * popup's frame and takes the callback for its end. Each page reuses the same cards, so every
 * render fills or hides all of them. Closing plays the exit animation where there is one and ends
 * in Finish, which hides the popup and runs the callback.
 */
#include "services/shop/GrantedItemsPopUp.h"

#include "engine/motion/Tween.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/Buttons.h"
#include "shell/text/LocalisationController.h"

using engine::Ease;

void IsoFurniturePurchaseGroup::Setup(const IsoFurnitureData::Data* data, bool isNew) {
    // Cards are reused between pages, so one hidden earlier has to be switched on again here.
    GetObject().SetActive(data != nullptr);
    if (!data) return;
    if (iconImage) iconImage->SetSprite(data->icon);
    if (nameTMP) nameTMP->SetText(data->name.Get());
    SetNewState(isNew);
}

void IsoFurniturePurchaseGroup::SetNewState(bool isNew) {
    if (newObject) newObject->SetActive(isNew);
}

// Call this after Setup, since the badge animates only if SetNewState has switched it on. Starting
// values are set at once and hold through the delay. With the default timings, the ninth card has
// a delay of 8 * 0.035 = 0.28 s; its name starts to grow at 0.36 s, peaks at 0.46 s and settles at
// 0.58 s.
void IsoFurniturePurchaseGroup::PlayEnter(float delay) {
    if (canvasGroup) {
        engine::CancelTweens(canvasGroup->GetObject());
        canvasGroup->alpha = 0;
        Animate(canvasGroup->GetObject()).Fade(*canvasGroup, 1, enterDuration).SetDelay(delay).SetEase(Ease::OutQuad);
    }
    if (rootTransform) {
        engine::Object& root = rootTransform->GetObject();
        engine::CancelTweens(root);
        const engine::Vec2 rest = rootTransform->AnchoredPosition();
        rootTransform->SetAnchoredY(rest.y - enterOffsetY);
        root.SetLocalScale(0.97f);
        Animate(root).MoveAnchored(*rootTransform, rest, enterDuration).SetDelay(delay).SetEase(Ease::OutCubic);
        Animate(root).Scale(1, enterDuration).SetDelay(delay).SetEase(Ease::OutBack);
    }
    // A two-step scale: up to the peak after the delay, then back to 1 from the first tween's
    // completion.
    const auto punch = [this](const engine::Ref<ui::RectTransform>& rect, float from, float peak, float after, float up,
                              float down) {
        engine::Object& object = rect->GetObject();
        engine::CancelTweens(object);
        object.SetLocalScale(from);
        Animate(object)
            .Scale(peak, up)
            .SetDelay(after)
            .SetEase(Ease::OutQuad)
            .OnComplete([this, handle = engine::Ref(object), down] {
                // The object may be gone by the time the first step completes, so the handle is
                // checked before the second starts.
                if (handle) Animate(*handle).Scale(1, down).SetEase(Ease::InOutQuad);
            });
    };
    if (nameTransform) punch(nameTransform, 0.98f, namePunchScale, delay + 0.08f, 0.1f, 0.12f);
    if (newTransform && newObject && newObject->ActiveSelf())
        punch(newTransform, 0.7f, newPopScale, delay + 0.12f, 0.12f, 0.1f);
}

void IsoFurniturePurchasePopUp::Start() {
    SetOnClick(closeButton, this, [this] { OnCloseButtonPressed(); });
}

std::vector<engine::Ref<IsoFurniturePurchaseGroup>>& IsoFurniturePurchasePopUp::Cards() {
    // Spawned cards are used only when both the template and its parent are set; otherwise the
    // cards placed in the scene serve.
    return purchaseGroupTemplate && purchaseGroupContent ? spawnedPurchaseGroups : purchaseGroups;
}

void IsoFurniturePurchasePopUp::SetupGroups(std::vector<const IsoFurnitureData::Data*> items,
                                            std::set<std::string> boughtGuids) {
    // Only the vector is owned; the pieces it points to must outlive the paging.
    pagedItems = std::move(items);
    pagedBoughtGuids = std::move(boughtGuids);
    currentPage = 0;
    // Rounds up, with at least one page: 20 items give 28 / 9 = 3 pages of 9, 9 and 2, while no
    // items give 8 / 9 = 0, raised to 1 so that the button can still close.
    totalPages = std::max(1, int((pagedItems.size() + MaxSpawnGroups - 1) / MaxSpawnGroups));
    RenderCurrentPage();
    RefreshCloseButtonState();
}

void IsoFurniturePurchasePopUp::RenderCurrentPage() {
    if (contentCanvasGroup) contentCanvasGroup->alpha = 1;
    // Fills the pool up to nine cards on the first render; later pages find it full and spawn
    // nothing.
    if (purchaseGroupTemplate && purchaseGroupContent)
        while (spawnedPurchaseGroups.size() < MaxSpawnGroups)
            spawnedPurchaseGroups.emplace_back(
                engine::Instantiate(purchaseGroupTemplate, &purchaseGroupContent->GetObject())
                    .Get<IsoFurniturePurchaseGroup>());
    auto& cards = Cards();
    for (size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i]) continue;
        // On the third page of 20 items, card 1 shows item 19 and card 2 would be item 20, past
        // the end, so it and the rest are hidden. A null item hides its card too, and cards placed
        // in the scene beyond the ninth are never filled.
        const size_t item = size_t(currentPage) * MaxSpawnGroups + i;
        const bool hasItem = i < MaxSpawnGroups && item < pagedItems.size() && pagedItems[item];
        if (!hasItem) {
            cards[i]->GetObject().SetActive(false);
            continue;
        }
        cards[i]->Setup(pagedItems[item], pagedBoughtGuids.contains(pagedItems[item]->guid));
        cards[i]->PlayEnter(groupStagger * float(i));
    }
}

void IsoFurniturePurchasePopUp::RefreshCloseButtonState() {
    if (!closeButtonTMP || !uiText || uiText->Texts.size() < 2) return;
    // Uses the same last-page test as OnCloseButtonPressed, so the label matches what the press
    // will do.
    closeButtonTMP->SetText(uiText->Texts[currentPage < totalPages - 1 ? 0 : 1].text.Get());
    LocalisationController::Apply(*closeButtonTMP);
}

void IsoFurniturePurchasePopUp::HideAllCards() {
    // Covers both lists, whichever of them Cards would choose.
    for (auto* list : {&spawnedPurchaseGroups, &purchaseGroups})
        for (const auto& card : *list)
            if (card) card->GetObject().SetActive(false);
}

void IsoFurniturePurchasePopUp::OnCloseButtonPressed() {
    // Ignores presses during the exit animation, which would otherwise turn the page or close
    // again.
    if (isClosing_) return;
    if (currentPage >= totalPages - 1) return Close();
    AudioManager::PlaySFX("select");
    HideAllCards();
    ++currentPage;
    RenderCurrentPage();
    RefreshCloseButtonState();
}

void IsoFurniturePurchasePopUp::Open(std::function<void()> onCloseCallback) {
    onClose = std::move(onCloseCallback);
    // Lets a popup that was closed before be closed again.
    isClosing_ = false;
    AudioManager::PlaySFX("select");
    baseObject->SetActive(true);
    if (popupCanvasGroup) {
        engine::CancelTweens(popupCanvasGroup->GetObject());
        popupCanvasGroup->alpha = 0;
        Animate(popupCanvasGroup->GetObject())
            .Fade(*popupCanvasGroup, 1, popupEnterDuration)
            .SetEase(Ease::OutQuad)
            .IgnoreTimeScale();
    }
    if (rootTransform) {
        engine::CancelTweens(rootTransform->GetObject());
        rootTransform->GetObject().SetLocalScale(0.9f);
        Animate(rootTransform->GetObject()).Scale(1, popupEnterDuration).SetEase(Ease::OutBack).IgnoreTimeScale();
    }
    // The start is the rest position's y minus the drop: the title begins at rest.y + 22 and the
    // button at rest.y - 16, the button moving 0.05 s later.
    for (const auto& [rect, drop, delay] :
         {std::tuple{titleTransform, -22.0f, 0.0f}, std::tuple{buttonTransform, 16.0f, 0.05f}}) {
        if (!rect) continue;
        engine::Object& object = rect->GetObject();
        engine::CancelTweens(object);
        const engine::Vec2 rest = rect->AnchoredPosition();
        rect->SetAnchoredY(rest.y - drop);
        Animate(object)
            .MoveAnchored(*rect, rest, popupEnterDuration)
            .SetDelay(delay)
            .SetEase(Ease::OutCubic)
            .IgnoreTimeScale();
    }
    // This must follow the loop, whose cancelling of the title's tweens would otherwise stop this
    // scaling as well.
    if (titleTransform) {
        titleTransform->GetObject().SetLocalScale(0.96f);
        Animate(titleTransform->GetObject()).Scale(1, popupEnterDuration).SetEase(Ease::OutBack).IgnoreTimeScale();
    }
}

void IsoFurniturePurchasePopUp::Close() {
    // Only the first call gets through, so the callback cannot be run by two exits.
    if (std::exchange(isClosing_, true)) return;
    AudioManager::PlaySFX("deselect");
    if (rootTransform)
        Animate(rootTransform->GetObject()).Scale(0.93f, popupExitDuration).SetEase(Ease::InBack).IgnoreTimeScale();
    if (popupCanvasGroup) {
        // Finish has one trigger: the end of the fade if there is a canvas group, else a timer as
        // long as the scaling, else a direct call.
        Animate(popupCanvasGroup->GetObject())
            .Fade(*popupCanvasGroup, 0, popupExitDuration)
            .SetEase(Ease::InQuad)
            .IgnoreTimeScale()
            .OnComplete([this] { Finish(); });
        return;
    }
    if (rootTransform) {
        After(popupExitDuration, [this] { Finish(); });
        return;
    }
    Finish();
}

void IsoFurniturePurchasePopUp::Finish() {
    baseObject->SetActive(false);
    // The popup is already hidden and the stored callback emptied when it runs, so the callback
    // may open the popup again with a new one.
    if (const auto run = std::exchange(onClose, {})) run();
}
