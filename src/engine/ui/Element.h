#pragma once

#include "engine/ui/RectTransform.h"

namespace ui {

class Painter;

/// The base of every component that needs a rectangle; adding one gives its object a RectTransform.
/// An enabled element also has a say in how its object and all below it are drawn and touched.
class Element : public engine::Component {
public:
    RectTransform& Rectangle() const { return *rectangle_; }

    /// Changes the tint, the scale or the clipping of this branch.
    virtual void Style(Painter&) const {}
    /// False keeps a touch at this point from everything in this branch.
    virtual bool AdmitsRaycast(Vec2 /*screenPoint*/) const { return true; }

protected:
    void OnAdded() override { rectangle_ = &RectOf(GetObject()); }

private:
    RectTransform* rectangle_ = nullptr;  // on the same object, so it lives as long
};

/// Calls `visit` with each enabled component of the object that is a T; T may be an interface.
template <class T, class Visit>
void ForEachEnabled(const engine::Object& object, Visit visit) {
    // By index: the visit may add components.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        engine::Component& component = *object.Components()[i];
        if (!component.IsEnabled()) continue;
        if (auto* match = dynamic_cast<T*>(&component)) visit(*match);
    }
}

/// The object's first enabled T, or null.
template <class T>
T* EnabledOn(const engine::Object& object) {
    for (const auto& component : object.Components())
        if (auto* match = dynamic_cast<T*>(component.get()); match && component->IsEnabled()) return match;
    return nullptr;
}

}  // namespace ui
