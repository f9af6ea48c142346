#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/motion/Animator.h"
#include "engine/ui/CanvasGroup.h"

namespace Velomark::CentrilizedManager {

class PopupNavigationController;

/// Whether a popup is kept for reuse once it has closed, or destroyed.
enum class MemoryPopupType { Cached, Disposable };

/// The base of the popups on the navigation stack. The animator and the canvas group of its object are both optional.
class NavigationItem : public engine::Component {
public:
    using OpenCloseEvent = engine::Action;
    static constexpr const char* kOpenState = "open";
    static constexpr const char* kCloseState = "close";

    MemoryPopupType memoryType = MemoryPopupType::Cached;
    engine::Ref<PopupNavigationController> controller;
    bool animating = false;

    /// The name under which it is counted in the preferences.
    std::string PopupName() const;
    ui::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    /// Each runs once, when its animation has ended.
    void SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose);
    void OnClose() { _onCloseCallback.InvokeOnce(); }

    virtual void Open();
    virtual void Close();
    virtual void CloseWithoutWaitingForAnimation();
    virtual void OnOpenAnimationEnds();
    virtual void OnCloseAnimationEnds();
    /// Steps aside for a newer popup, until `ReOpen`.
    void Save();
    virtual void ReOpen();

    virtual void CountTimeStarts();
    /// Adds the whole seconds since `CountTimeStarts` to the stored total, and returns them.
    virtual int CountTimeEnds();
    int GetTotalTimeOpened() const;

protected:
    NavigationItem() = default;

    void Awake() override;
    void OnEnable() override;

private:
    void Animate(const char* state);
    void Conceal();
    std::string TotalTimeKey() const { return "Total_Time_Spent_Looking_" + PopupName(); }

    engine::Ref<ui::RectTransform> _rectTransform;
    OpenCloseEvent _onOpenCallback, _onCloseCallback;
    engine::Ref<ui::CanvasGroup> _canvasGroup;
    int timeSpent = 0;
    engine::DateTime startedTime;
    engine::Ref<engine::Animator> _animator;
    bool itemSaved = false;
};

}  // namespace Velomark::CentrilizedManager
