#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Resettable.h"
#include "engine/core/TypeName.h"
#include "framework/hub/VeloToolManager.h"
#include "framework/popups/NavigationItem.h"

namespace Velomark::CentrilizedManager {

/// The stack of open framework popups, with a cache of closed ones. It makes popups from the templates under
/// `PopupPath`, as children of its own object, and closes the top one on the back key.
class PopupNavigationController : public VeloToolManager {
public:
    using AllPopupsClosedDelegate = engine::Event<>;

    static inline engine::Resettable<bool> AllowBackButton{true};
    static inline engine::Resettable<int> iOSpromptText{0};
    static inline AllPopupsClosedDelegate OnAllPopupsClosed, OnAnyPopupOpened;

    std::vector<engine::Ref<NavigationItem>> _cachedPopups;
    std::string PopupPath = "Popups/";

    void Init() override;

    int NavigationStackCount() const { return int(_navigationStack.size()); }
    bool IsAnyPopupOpen() const { return !_navigationStack.empty(); }
    bool IsPopupEnabled(std::string_view popupName) const { return GetPopupIfIsOnTop(popupName) != nullptr; }
    NavigationItem* GetPopupIfIsOnTop(std::string_view popupName) const;

    /// An active popup for the caller to set up and push: taken out of the cache, or else a disposable one made from
    /// its template. Null when there is neither.
    template <class T>
    T* GetPopup(const std::string& name) {
        return dynamic_cast<T*>(Obtain(FindCached(typeid(T), name), name));
    }
    /// Any cached `T`, or one from the template that is named like the class.
    template <class T>
    T* GetPopup() {
        return dynamic_cast<T*>(Obtain(FindCached(typeid(T), std::nullopt), engine::TypeName(typeid(T))));
    }
    /// Looks in the cache only, and leaves the popup there.
    template <class T>
    T* GetPopupReference(const std::string& name) const {
        return static_cast<T*>(FindCached(typeid(T), name));
    }

    /// Opens a popup in place of the top one, which comes back when this one is popped.
    void PushNavigationItem(NavigationItem& item);
    /// Opens a popup over the top one, which stays in sight.
    void PresentNavigationItem(NavigationItem& item);

    // Each pop does nothing while the top popup animates.
    void PopNavigationItem();
    void PopPresentedNavigationItem();
    void PopNavigationItemWithOutWaitingForAnimation();
    /// `PopNavigationItem`, as a popup's callback.
    engine::Action PopAction() {
        return {this, [this] { PopNavigationItem(); }};
    }

    void CloseAll();
    void CloseAllWithoutTriggeringAllClosedEvent();

    void GetGDPRPopup();
    void GetCCPAPopup();
    void GetIOS14Popup();
    void AcceptIOS14Prompt();
    void DenyIOS14Prompt();

private:
    void Awake() override;
    void Update() override;

    NavigationItem* FindCached(const std::type_info& kind, std::optional<std::string_view> name) const;
    NavigationItem* Obtain(NavigationItem* cached, const std::string& templateName);
    NavigationItem* Create(const std::string& templateName);
    void KeepIfCached(NavigationItem& item);

    NavigationItem* TakeTop();
    void UncoverTop();
    void EmptyStack();
    static void AnnounceAllClosed();

    void OnBackKey();
    bool IsKeyForMenuDialog();
    void Confirm(const std::string& name, engine::Action onAccept, engine::Action onCancel);

    std::vector<engine::Ref<NavigationItem>> _navigationStack;
    engine::Ref<engine::Object> menuDialog;
};

}  // namespace Velomark::CentrilizedManager
