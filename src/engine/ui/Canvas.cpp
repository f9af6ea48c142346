/*
 * Sizes canvases to the screen, orders them and converts points between screen and world. Enabled
 * canvases stand in one shared list, which the layout phase goes through to fit each before the
 * layout is updated. A nested canvas follows its outermost one, the root, for its view and scale.
 * With an overlay root there is no camera, and world units are screen pixels.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/RenderQueue.h"
#include "engine/scene/Application.h"
#include "engine/scene/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"

namespace ui {
namespace {

/// The enabled canvases. The first one to be enabled sets the frame's layout and the routing of touches going.
struct CanvasList {
    CanvasList() {
        Pointers();
        engine::App().On(engine::Phase::Layout).Add(engine::App(), [this] {
            // Fitting comes first, because it sets the root rectangles that the layout below them
            // starts from.
            for (Canvas* canvas : enabled) canvas->Fit();
            UpdateLayout();
        });
    }

    std::vector<Canvas*> enabled;
};

std::vector<Canvas*>& EnabledCanvases() { return engine::App().Service<CanvasList>().enabled; }

Canvas& AddCanvas(engine::Object& parent, std::string name, int sortingOrder) {
    engine::Object& object = parent.AddChild(std::move(name));
    object.Add<GraphicRaycaster>();
    auto& canvas = object.Add<Canvas>();
    canvas.sortingLayer = engine::SortingLayer::UI;
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

}  // namespace

Canvas& AddOverlayCanvas(engine::Object& parent, std::string name, int sortingOrder) {
    Canvas& canvas = AddCanvas(parent, std::move(name), sortingOrder);
    canvas.overlay = true;
    // A fit made while the canvas was being added could not know that it is an overlay, so it is
    // fitted again.
    canvas.Fit();
    return canvas;
}

Canvas& AddCameraCanvas(engine::Object& parent, std::string name, engine::Camera& camera, int sortingOrder) {
    Canvas& canvas = AddCanvas(parent, std::move(name), sortingOrder);
    canvas.camera = &camera;
    canvas.Fit();
    return canvas;
}

Canvas& AddWorldCanvas(engine::Object& parent, std::string name, float unit, int sortingOrder) {
    Canvas& canvas = AddCanvas(parent, std::move(name), sortingOrder);
    canvas.fitsScreen = false;
    // At a unit of 0.01 this rectangle measures 1 by 1 in its parent's space.
    canvas.Rectangle().SetSizeDelta({100, 100}).SetAnchoredPosition({0, 0});
    canvas.GetObject().SetLocalScale(unit);
    return canvas;
}

Canvas* Canvas::Of(const engine::Object& object) { return object.GetInParent<Canvas>(); }

std::span<Canvas* const> Canvas::TopmostFirst() {
    auto& canvases = EnabledCanvases();
    // Sorts the shared list itself and returns a view of it, so no canvas may be enabled or
    // disabled while a caller walks the result.
    std::ranges::sort(canvases, [](const Canvas* a, const Canvas* b) { return b->DrawsBelow(*a); });
    return canvases;
}

bool Canvas::HidesWhatLiesBelow() const {
    const engine::Rect screen{{0, 0}, engine::Screen().Size()};
    const auto covers = [&screen](const engine::Object& object) {
        const auto* image = object.Get<Image>();
        // Only an opaque image without a sprite counts, as a sprite may have see-through parts.
        if (!image || !image->IsEnabled() || image->GetSprite() || image->EffectiveAlpha() < 1) return false;
        const engine::Rect area = image->Rectangle().ScreenRect();
        return area.Contains(screen.min) && area.Contains(screen.max);
    };
    if (covers(GetObject())) return true;
    // Looks at the canvas's own object and its direct children, no deeper; a cover further down is
    // not noticed.
    return std::ranges::any_of(GetObject().Children(),
                               [&covers](const auto& child) { return child->ActiveSelf() && covers(*child); });
}

bool Canvas::IsHidden() const {
    const Canvas& root = Root();
    for (const Canvas* canvas : EnabledCanvases()) {
        // Only other root canvases drawn above this one's root can hide it; nested ones are passed
        // over.
        if (canvas == &root || &canvas->Root() != canvas || !root.DrawsBelow(*canvas)) continue;
        if (canvas->HidesWhatLiesBelow()) return true;
    }
    return false;
}

const Canvas& Canvas::Root() const {
    // The search starts at the parent, so that a canvas does not find itself, and climbs until no
    // outer canvas is left.
    const Canvas* outer = GetObject().Parent() ? Of(*GetObject().Parent()) : nullptr;
    return outer ? outer->Root() : *this;
}

float Canvas::ScaleFactor() const {
    // A screen size of zero is raised to 1, since `Fit` divides by the resulting factor.
    const Vec2 fit = glm::max(engine::Screen().Size(), Vec2(1)) / kDesignSize;
    const std::optional<float> match = Root().matchWidthOrHeight;
    // A match of 0 follows the width and 1 the height. With fits of 1 and 4, a match of 0.5 gives
    // 2, while no match takes the smaller, 1, so that the whole design stays visible.
    return match ? std::pow(fit.x, 1 - *match) * std::pow(fit.y, *match) : std::min(fit.x, fit.y);
}

Vec2 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    const engine::Camera* view = ViewCamera();
    return view ? view->ScreenToWorldPoint(screenPoint) : screenPoint;
}

Vec2 Canvas::WorldToScreen(Vec2 worldPoint) const {
    const engine::Camera* view = ViewCamera();
    return view ? view->WorldToScreenPoint(worldPoint) : worldPoint;
}

bool Canvas::TakesInput() const {
    const engine::Camera* view = ViewCamera();
    // Without a camera only an overlay can be touched; with one, the camera has to be in sight.
    if (view ? !engine::RenderQueue::Instance().IsInSight(*view) : !overlay) return false;
    const auto* raycaster = GetObject().GetInParent<GraphicRaycaster>();
    return !raycaster || raycaster->IsEnabled();
}

void Canvas::Fit() {
    // A nested canvas copies the root's view and keeps its own size and place.
    if (const Canvas& root = Root(); &root != this) {
        overlay = root.overlay;
        camera = root.camera;
        return;
    }
    const engine::Camera* view = ViewCamera();
    if (!fitsScreen || (!overlay && !view)) return;

    const Vec2 screen = engine::Screen().Size();
    // At a factor of 2 and 100 pixels per world unit, one canvas unit is 0.02 world units. A
    // screen 1000 pixels wide then gets a rectangle of 500, which spans 10 world units, or 1000
    // pixels again.
    const float unit = ScaleFactor() / (view ? view->PixelsPerUnit() : 1);
    Rectangle().SetSize(screen / ScaleFactor());
    GetObject().SetLocalScale(unit);
    GetObject().SetPosition(ScreenToWorld(screen / 2.0f));
}

void Canvas::Draw(engine::DrawList& list, const engine::Affine& worldToScreen) {
    Painter(list, worldToScreen).DrawCanvas(GetObject());
}

void Canvas::OnAdded() {
    RectOf(GetObject());
    if (const Canvas& root = Root(); &root != this) sortingLayer = root.sortingLayer;
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    EnabledCanvases().push_back(this);
    Fit();
}

void Canvas::OnDisable() {
    // The list holds bare pointers, so a canvas has to leave it before it is destroyed.
    std::erase(EnabledCanvases(), this);
    Renderer::OnDisable();
}

engine::Camera* Canvas::ViewCamera() const {
    const Canvas& root = Root();
    // An overlay root ignores any camera it has; a root with neither falls back to the main
    // camera.
    if (root.overlay) return nullptr;
    return root.camera ? root.camera.Get() : engine::Camera::Main();
}

}  // namespace ui
