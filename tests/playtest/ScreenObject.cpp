/*
 * Reduces a scene object to facts a playtest can check, such as its place, opacity, text and touch
 * area, and turns them into JSON. ActiveObjects walks the scene from its roots. Describe builds
 * one ScreenObject, first from renderer, collider and camera and then from the interface
 * components, whose values win where both exist. Optional facts that do not apply stay unset and
 * are left out of the JSON.
 */
#include "playtest/ScreenObject.h"

#include "engine/core/TypeName.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace playtest {
namespace {

using engine::Json;
using engine::Object;

// Adds the children of parent but not parent itself, so the scene roots are not in the list.
void CollectActive(const Object& parent, std::vector<const Object*>& objects) {
    for (const auto& child : parent.Children()) {
        if (!child->ActiveSelf()) continue;
        objects.push_back(child.get());
        CollectActive(*child, objects);
    }
}

void DescribeWorld(const Object& object, ScreenObject& seen) {
    if (const auto* renderer = object.Get<engine::Renderer>()) {
        seen.rect = renderer->ScreenBounds();
        if (seen.rect) seen.alpha = renderer->IsEnabled() ? renderer->Opacity() : 0;
    }
    const auto* collider = object.Get<engine::Collider>();
    const engine::Camera* camera = engine::Camera::Main();
    // Only a fallback for an object whose renderer gave no bounds; alpha then stays unset here.
    if (collider && camera && !seen.rect) seen.rect = camera->WorldToScreen().Apply(collider->Bounds());
}

/// The graphics that hand their touches to this control: its own, and those below it that no other control takes.
void GrowByHits(const Object& object, const Object& control, engine::Rect& hits) {
    // The walk starts at the control, which is a Selectable too; without the first test it would
    // end at once and find no area.
    if (&object != &control && object.Get<ui::Selectable>()) return;
    for (const auto& owned : object.Components()) {
        const auto* graphic = dynamic_cast<const ui::Graphic*>(owned.get());
        if (!graphic || !graphic->IsEnabled() || !graphic->raycastTarget) continue;
        const ui::RectTransform& rectangle = graphic->Rectangle();
        const engine::Rect area = graphic->hitPadding.Grow(rectangle.LocalRect());
        // All four corners are needed because the transform may turn the rectangle. A square from
        // (0, 0) to (2, 2) turned by 45 degrees has its min and max corners one above the other,
        // and those two alone would give a width of zero.
        for (const engine::Vec2& corner :
             {area.min, area.max, engine::Vec2{area.min.x, area.max.y}, engine::Vec2{area.max.x, area.min.y}})
            hits = hits.Union(engine::Rect::Around(rectangle.WorldToScreen(object.TransformPoint(corner)), {0, 0}));
    }
    for (const auto& child : object.Children())
        if (child->ActiveSelf()) GrowByHits(*child, control, hits);
}

void DescribeInterface(const Object& object, ScreenObject& seen) {
    if (const auto* rectangle = object.Get<ui::RectTransform>()) seen.rect = rectangle->ScreenRect();
    if (const auto* graphic = object.Get<ui::Graphic>(); graphic && !object.Get<ui::HitArea>()) {
        seen.alpha = graphic->IsEnabled() ? graphic->EffectiveAlpha() : 0;
        if (const ui::Canvas* canvas = ui::Canvas::Of(object)) seen.hidden = canvas->IsHidden();
    }
    if (const auto* control = object.Get<ui::Selectable>()) {
        seen.tappable = control->IsTappable();
        // Starts inside out, so that the first union yields just the first corner. Starting from a
        // zero rectangle would pull the origin into the area.
        engine::Rect hits{engine::Vec2{INFINITY}, engine::Vec2{-INFINITY}};
        GrowByHits(object, object, hits);
        if (!hits.IsEmpty()) seen.hitRect = hits;
    }
    if (auto* text = object.Get<ui::Text>()) {
        seen.text = text->GetText();
        seen.overflows = text->Overflows();
        seen.missingGlyphs = text->MissingGlyphs();
    }
}

}  // namespace

std::vector<const Object*> ActiveObjects() {
    std::vector<const Object*> objects;
    for (const Object* root : engine::SceneRoots()) CollectActive(*root, objects);
    return objects;
}

ScreenObject Describe(const Object& object) {
    ScreenObject seen{.path = object.Path(), .name = object.name};
    for (const auto& owned : object.Components()) {
        const engine::Component& component = *owned;
        seen.components.push_back(engine::TypeName(typeid(component)));
        // The first component with a non-empty id names the object; later ones are ignored.
        if (seen.id.empty()) seen.id = component.ContentId();
    }
    DescribeWorld(object, seen);
    DescribeInterface(object, seen);
    return seen;
}

Json ScreenObject::ToJson() const {
    Json json = Json::Object({{"path", path}, {"name", name}, {"components", components}});
    if (rect) json.Set("rect", Json::Array({rect->min.x, rect->min.y, rect->max.x, rect->max.y}));
    if (alpha) json.Set("alpha", *alpha);
    if (hidden) json.Set("hidden", true);
    if (tappable) json.Set("tappable", *tappable);
    if (hitRect) json.Set("hitRect", Json::Array({hitRect->min.x, hitRect->min.y, hitRect->max.x, hitRect->max.y}));
    // The two figures go out only along with a text, since their defaults of false and 0 would
    // otherwise read as a measured result.
    if (text) json.Set("text", *text).Set("overflows", overflows).Set("missingGlyphs", missingGlyphs);
    if (!id.empty()) json.Set("id", id);
    return json;
}

}  // namespace playtest
