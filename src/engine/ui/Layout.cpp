/*
 * Collects the roots of changed layouts and redoes them together. MarkLayoutDirty climbs to the
 * outermost root and queues it once; UpdateLayout empties the queue in rounds, and RebuildLayout
 * runs a horizontal and then a vertical pass down the tree. The queue is one service of the
 * application, shared by all canvases.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/ui/ContentFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace ui {
namespace {

/// One layout can resize another; two that keep resizing each other go on in the next frame.
constexpr int kMaxRounds = 8;

struct LayoutQueue {
    std::vector<engine::Ref<RectTransform>> dirty, round;
    // The root being laid out now. Its own marks are dropped meanwhile, as placing children would
    // otherwise queue it again without end.
    const RectTransform* rebuilding = nullptr;
    std::uint64_t rebuildCount = 0;
};

LayoutQueue& Queue() { return engine::App().Service<LayoutQueue>(); }

bool ControlsLayout(const engine::Object& object) {
    return EnabledOn<LayoutGroup>(object) || EnabledOn<ContentFitter>(object);
}

/// The outermost rectangle whose layout depends on this one.
RectTransform& LayoutRoot(RectTransform& rect) {
    // Only an enabled group on the parent continues the climb, not a fitter: a text in a row in a
    // column marks the column.
    RectTransform* parent = rect.ParentRect();
    return parent && EnabledOn<LayoutGroup>(parent->GetObject()) ? LayoutRoot(*parent) : rect;
}

void Arrange(const engine::Object& object, Axis axis) {
    // The fitter settles this object's size before the group divides it, and children follow
    // because the group may resize them.
    if (auto* fitter = EnabledOn<ContentFitter>(object)) fitter->Fit(axis);
    if (auto* group = EnabledOn<LayoutGroup>(object)) group->Arrange(axis);
    for (const auto& child : object.Children())
        if (child->ActiveSelf()) Arrange(*child, axis);
}

}  // namespace

LayoutSize Measure(const RectTransform& rect, Axis axis) {
    const engine::Object& object = rect.GetObject();
    LayoutSize size;
    if (auto* group = EnabledOn<LayoutGroup>(object))
        size = group->MeasureChildren(axis);
    else if (auto* graphic = EnabledOn<Graphic>(object))
        size.preferred = graphic->PreferredSize(axis);
    if (auto* element = EnabledOn<LayoutElement>(object)) size = element->Overrule(size, axis);
    // Groups blend from min up to preferred, so the order must hold: min 50 with preferred 30
    // gives 50 for both.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

void MarkLayoutDirty(RectTransform& rect) {
    RectTransform& root = LayoutRoot(rect);
    if (!root.GetObject().ActiveInHierarchy() || !ControlsLayout(root.GetObject())) return;
    LayoutQueue& queue = Queue();
    const auto isRoot = [&](const auto& marked) { return marked.Get() == &root; };
    if (&root != queue.rebuilding && std::ranges::none_of(queue.dirty, isRoot)) queue.dirty.emplace_back(&root);
}

void UpdateLayout() {
    LayoutQueue& queue = Queue();
    if (queue.rebuilding) return;
    for (int i = 0; i < kMaxRounds && !queue.dirty.empty(); ++i) {
        queue.round.clear();
        // Marks made during this round land in the emptied list and wait for the next one, so the
        // loop never walks a list that grows.
        std::swap(queue.round, queue.dirty);
        for (const auto& root : queue.round)
            if (root && root->GetObject().ActiveInHierarchy()) RebuildLayout(*root);
    }
}

void RebuildLayout(RectTransform& rect) {
    LayoutQueue& queue = Queue();
    ++queue.rebuildCount;
    // Remembers an enclosing rebuild, which a nested one must put back when it ends.
    const RectTransform* outer = std::exchange(queue.rebuilding, &rect);
    engine::Guard([&] {
        // Widths come first for the whole tree, because the height of wrapped text or of a
        // wrapping grid depends on its width.
        Arrange(rect.GetObject(), kHorizontal);
        Arrange(rect.GetObject(), kVertical);
    });
    queue.rebuilding = outer;
}

std::uint64_t LayoutRebuildCount() { return Queue().rebuildCount; }

}  // namespace ui
