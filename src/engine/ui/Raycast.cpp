/*
 * Finds what lies under a screen point by walking the eligible canvases front to back, depth
 * first. Raycast and TopmostAt share one walk, Run, and differ only in whether the probe carries a
 * list: with one, the hits are gathered; without one, the walk ends at the first. Run converts the
 * point for each canvas, and ProbeBranch then tests that canvas's tree.
 */
#include "engine/ui/Raycast.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace ui {
namespace {

/// One point's walk through the canvases, from the front to the back.
struct Probe {
    Vec2 screenPoint{};
    RaycastHits* hits = nullptr;  // null to stop at the first
    engine::Object* first = nullptr;
    Vec2 worldPoint{};

    bool Done() const { return first && !hits; }
};

bool IsHit(const engine::Object& object, Vec2 worldPoint) {
    // What is scaled to nothing has no space to test the point in.
    if (object.LocalToWorld().Determinant() == 0) return false;
    const Vec2 point = object.InverseTransformPoint(worldPoint);
    bool hit = false;
    ForEachEnabled<Graphic>(object, [&](const Graphic& graphic) { hit = hit || graphic.IsHit(point); });
    return hit;
}

void ProbeBranch(engine::Object& object, Probe& probe) {
    bool admitted = true;
    ForEachEnabled<Element>(object,
                            [&](const Element& element) { admitted &= element.AdmitsRaycast(probe.screenPoint); });
    // A refusal shuts out the whole branch, children included, so it comes before the descent.
    if (!admitted) return;

    const auto& children = object.Children();
    // Children and later siblings count as in front, hence the reverse order and the object's own
    // test last. A nested canvas waits for its own turn in Run.
    for (auto child = children.rbegin(); child != children.rend() && !probe.Done(); ++child)
        if ((*child)->ActiveSelf() && !(*child)->Get<Canvas>()) ProbeBranch(**child, probe);

    if (probe.Done() || !IsHit(object, probe.worldPoint)) return;
    if (!probe.first) probe.first = &object;
    if (probe.hits) probe.hits->push_back(&object);
}

bool GroupsAdmit(const engine::Object* object) {
    for (; object; object = object->Parent()) {
        const auto* group = EnabledOn<CanvasGroup>(*object);
        if (group && !group->blocksRaycasts) return false;
    }
    return true;
}

engine::Object* Run(Probe probe) {
    for (Canvas* canvas : Canvas::TopmostFirst()) {
        // The walk starts at the canvas itself, so groups above a nested canvas are asked here.
        if (probe.Done() || !canvas->TakesInput() || !GroupsAdmit(canvas->GetObject().Parent())) continue;
        probe.worldPoint = canvas->ScreenToWorld(probe.screenPoint);
        ProbeBranch(canvas->GetObject(), probe);
    }
    return probe.first;
}

}  // namespace

void Raycast(Vec2 screenPoint, RaycastHits& hits) {
    hits.clear();
    Run({.screenPoint = screenPoint, .hits = &hits});
}

engine::Object* TopmostAt(Vec2 screenPoint) { return Run({.screenPoint = screenPoint}); }

}  // namespace ui
