/*
 * Carries a popup through opening, stepping aside, reopening and closing. With an animator, the
 * end of a phase is reported later by the link components on the animator's states; without one,
 * `Open` and `Close` call the same end handlers at once. `itemSaved` tells a popup that has
 * stepped aside from one that is closing for good, and `animating` tells the controller that it
 * may not be popped yet.
 */
#include "framework/popups/NavigationItem.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "framework/popups/NavItemLinks.h"
#include "framework/time/NTimeManager.h"

namespace Velomark::CentrilizedManager {

void NavigationItem::Awake() {
    _rectTransform = Get<ui::RectTransform>();
    _animator = Get<engine::Animator>();
    _canvasGroup = Get<ui::CanvasGroup>();
    itemSaved = false;
    Conceal();
}

void NavigationItem::OnEnable() {
    if (!_animator) return;
    // A popup disabled in the middle of an animation would otherwise keep the flag, and the
    // controller would refuse to pop it.
    animating = false;
    ui::ForEachEnabled<NavItemLink>(GetObject(), [this](NavItemLink& link) { link.SetNavItem(this); });
}

// An instance named "Shop(Clone)" counts as "Shop", so its stored total carries over from one
// instance to the next.
std::string NavigationItem::PopupName() const { return engine::ReplaceAll(GetObject().name, "(Clone)", ""); }

void NavigationItem::SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose) {
    _onOpenCallback = std::move(onOpen);
    _onCloseCallback = std::move(onClose);
}

void NavigationItem::Open() {
    GetObject().SetAsLastSibling();
    if (_canvasGroup) {
        _canvasGroup->alpha = 1;
        _canvasGroup->blocksRaycasts = true;
    }
    if (_animator) return Animate(kOpenState);
    GetObject().SetActive(true);
    OnOpenAnimationEnds();
}

void NavigationItem::Close() {
    itemSaved = false;
    if (memoryType == MemoryPopupType::Cached) GetObject().SetSiblingIndex(0);
    if (_animator) Animate(kCloseState);
    // Last, since an opening that is cut short unlocks the popup as it ends.
    if (_canvasGroup) _canvasGroup->interactable = false;
    if (_animator) return;
    GetObject().SetActive(false);
    OnCloseAnimationEnds();
}

// Hides the popup at once, but an animator still plays the close state, and the close callback
// still waits for its end.
void NavigationItem::CloseWithoutWaitingForAnimation() {
    Conceal();
    Close();
}

void NavigationItem::OnOpenAnimationEnds() {
    animating = false;
    _onOpenCallback.InvokeOnce();
    if (_canvasGroup) _canvasGroup->interactable = _canvasGroup->blocksRaycasts = true;
}

void NavigationItem::OnCloseAnimationEnds() {
    animating = false;
    const bool isDisposable = memoryType == MemoryPopupType::Disposable;
    if (!isDisposable) Conceal();
    // A saved cached popup is only hidden: it stays active and keeps its close callback. A saved
    // disposable one is deactivated but not destroyed, so that `ReOpen` can bring it back.
    if (isDisposable || !itemSaved) {
        OnClose();
        GetObject().SetActive(false);
    }
    if (isDisposable && !itemSaved) GetObject().Destroy();
}

void NavigationItem::Save() {
    itemSaved = true;
    if (!_animator) return engine::log::Warning("ON CLOSE : No animator attached to Navigation Item");
    // Played without `Animate`, so `animating` is not raised for a popup that only steps aside.
    _animator->Play(kCloseState);
}

void NavigationItem::ReOpen() {
    itemSaved = false;
    GetObject().SetActive(true);
    if (_animator) {
        Animate(kOpenState);
    } else {
        engine::log::Warning("ON OPEN : No animator attached to Navigation Item");
    }
    GetObject().SetAsLastSibling();
    if (_canvasGroup) _canvasGroup->alpha = 1;
}

void NavigationItem::CountTimeStarts() { startedTime = TimeManager::NTimeManager::CurrentTime(); }

int NavigationItem::CountTimeEnds() {
    // The cast drops the fraction: 12.7 seconds on a stored total of 100 give 112, and 12 is
    // returned.
    timeSpent = int((TimeManager::NTimeManager::CurrentTime() - startedTime).TotalSeconds());
    engine::Prefs().SetInt(TotalTimeKey(), GetTotalTimeOpened() + timeSpent);
    return timeSpent;
}

int NavigationItem::GetTotalTimeOpened() const { return engine::Prefs().GetInt(TotalTimeKey()); }

void NavigationItem::Animate(const char* state) {
    _animator->Play(state);
    // Set after `Play`, because leaving the previous state can report an end, which clears the
    // flag.
    animating = true;
}

void NavigationItem::Conceal() {
    if (!_canvasGroup) return;
    _canvasGroup->alpha = 0;
    _canvasGroup->interactable = _canvasGroup->blocksRaycasts = false;
}

}  // namespace Velomark::CentrilizedManager
