/*
 * Keeps the open popups as a stack whose last element is on top. Pushing makes the current top
 * step aside, and popping closes the top and reopens the one beneath, or announces that none is
 * left. Popups come from a cache or are made from templates; a cached one leaves the cache when it
 * is obtained and returns when it leaves the stack. The screens visited are written to the
 * preferences along the way.
 */
#include "framework/popups/PopupNavigationController.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TemplateLibrary.h"
#include "framework/hub/Velo.h"

namespace Velomark::CentrilizedManager {
namespace {

void RecordCurrent(std::string_view screen) { engine::Prefs().SetString("Current_Visited_Screen", screen); }
void RecordLast(const NavigationItem& item) { engine::Prefs().SetString("Last_Visited_Screen", item.PopupName()); }

}  // namespace

void PopupNavigationController::Awake() {
    // The first controller to wake takes the hub's slot, and a slot that is already filled is left
    // alone.
    if (Velo::Instance() && !Velo::PopUp()) Velo::PopUp() = this;
}

void PopupNavigationController::Init() {
    for (const auto& item : _cachedPopups) {
        item->memoryType = MemoryPopupType::Cached;
        item->controller = this;
    }
}

NavigationItem* PopupNavigationController::GetPopupIfIsOnTop(std::string_view popupName) const {
    NavigationItem* top = IsAnyPopupOpen() ? _navigationStack.back().Get() : nullptr;
    return top && top->GetObject().name == popupName ? top : nullptr;
}

NavigationItem* PopupNavigationController::FindCached(const std::type_info& kind,
                                                      std::optional<std::string_view> name) const {
    for (const auto& cached : _cachedPopups) {
        NavigationItem* item = cached.Get();
        // The type must match exactly, so a popup of a derived class is not found under its base.
        if (item && typeid(*item) == kind && (!name || item->GetObject().name == *name)) return item;
    }
    return nullptr;
}

NavigationItem* PopupNavigationController::Obtain(NavigationItem* cached, const std::string& templateName) {
    // Out of the cache while in use, so that a second request cannot be given the same popup.
    // `KeepIfCached` puts it back.
    std::erase(_cachedPopups, cached);
    NavigationItem* item = cached ? cached : Create(templateName);
    if (item) item->GetObject().SetActive(true);
    return item;
}

NavigationItem* PopupNavigationController::Create(const std::string& templateName) {
    const engine::Template* recipe = engine::Templates().Find(PopupPath + templateName);
    if (!recipe) {
        engine::log::Error("There's no popup called {} on resources", templateName);
        return nullptr;
    }
    const engine::Ref<NavigationItem> item = engine::Instantiate(*recipe, &GetObject()).Get<NavigationItem>();
    item->memoryType = MemoryPopupType::Disposable;
    item->controller = this;
    return item.Get();
}

void PopupNavigationController::KeepIfCached(NavigationItem& item) {
    // A popup can be pushed without having been taken from the cache, so it may still be listed.
    const bool isKept = std::find(_cachedPopups.begin(), _cachedPopups.end(), &item) != _cachedPopups.end();
    if (item.memoryType == MemoryPopupType::Cached && !isKept) _cachedPopups.emplace_back(item);
}

void PopupNavigationController::PushNavigationItem(NavigationItem& item) {
    // Must come before the new item is presented, which then becomes the back of the stack.
    if (IsAnyPopupOpen()) _navigationStack.back()->Save();
    PresentNavigationItem(item);
    OnAnyPopupOpened.Invoke();
    RecordCurrent(item.PopupName());
    GetObject().SetAsLastSibling();
}

void PopupNavigationController::PresentNavigationItem(NavigationItem& item) {
    _navigationStack.emplace_back(item);
    item.GetObject().SetActive(true);
    item.Open();
    item.CountTimeStarts();
}

void PopupNavigationController::PopNavigationItem() {
    NavigationItem* item = TakeTop();
    if (!item) return;
    RecordLast(*item);
    item->CountTimeEnds();
    item->Close();
    UncoverTop();
}

// The counterpart of `PresentNavigationItem`, which adds an item without saving the one beneath.
// Nothing is therefore reopened here.
void PopupNavigationController::PopPresentedNavigationItem() {
    NavigationItem* item = TakeTop();
    if (!item) return;
    item->CountTimeEnds();
    item->Close();
    if (!IsAnyPopupOpen()) AnnounceAllClosed();
}

void PopupNavigationController::PopNavigationItemWithOutWaitingForAnimation() {
    NavigationItem* item = TakeTop();
    if (!item) return;
    item->CloseWithoutWaitingForAnimation();
    UncoverTop();
}

// Announces the closing even when the stack was already empty.
void PopupNavigationController::CloseAll() {
    EmptyStack();
    AnnounceAllClosed();
}

void PopupNavigationController::CloseAllWithoutTriggeringAllClosedEvent() {
    // They leave from the top down, so the bottom one is the last visited.
    if (IsAnyPopupOpen()) RecordLast(*_navigationStack.front());
    EmptyStack();
}

/// Null, and the stack as it was, when there is nothing to pop just now.
NavigationItem* PopupNavigationController::TakeTop() {
    // Swallows hasty repeats: when B is popped from above an animated A, A starts to reopen, and a
    // second pop before that ends leaves A in place.
    if (!IsAnyPopupOpen() || _navigationStack.back()->animating) return nullptr;
    NavigationItem& item = *_navigationStack.back();
    _navigationStack.pop_back();
    KeepIfCached(item);
    return &item;
}

void PopupNavigationController::UncoverTop() {
    if (!IsAnyPopupOpen()) return AnnounceAllClosed();
    _navigationStack.back()->ReOpen();
}

void PopupNavigationController::EmptyStack() {
    // The stack is emptied first, so a close callback that runs during the loop sees no open
    // popups, and one that it pushes is not swept away.
    const auto items = std::exchange(_navigationStack, {});
    // Only the top item gets `Close`. After that each item goes by its memory type, back to the
    // cache or destroyed.
    if (!items.empty()) items.back()->Close();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        KeepIfCached(**item);
        if ((*item)->memoryType == MemoryPopupType::Disposable) (*item)->GetObject().Destroy();
    }
}

void PopupNavigationController::AnnounceAllClosed() {
    OnAllPopupsClosed.Invoke();
    RecordCurrent("Main");
}

}  // namespace Velomark::CentrilizedManager
