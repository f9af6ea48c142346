#pragma once

#include "framework/popups/NavigationItem.h"

namespace Velomark::CentrilizedManager {

/// Tells a popup that its animator, on the same object, has left a state.
class NavItemLink : public engine::Component {
public:
    engine::Ref<NavigationItem> item;

    explicit NavItemLink(engine::AnimatorState& state) {
        state.onExit.Add(this, [this] {
            if (item) Report();
        });
    }

    void SetNavItem(NavigationItem* navItem) { item = navItem; }

private:
    virtual void Report() = 0;
};

class NavItemOpenLink : public NavItemLink {
public:
    using NavItemLink::NavItemLink;

private:
    void Report() override { item->OnOpenAnimationEnds(); }
};

class NavItemCloseLink : public NavItemLink {
public:
    using NavItemLink::NavItemLink;

private:
    void Report() override {
        // A popup that is opened again while it closes is back on the stack, and must not be put away.
        if (!Get<engine::Animator>()->IsInState(NavigationItem::kOpenState)) item->OnCloseAnimationEnds();
    }
};

}  // namespace Velomark::CentrilizedManager
