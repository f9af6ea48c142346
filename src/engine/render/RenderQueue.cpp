/*
 * Turns the enabled renderers into the frame's draw list during the Draw phase. A renderer that is
 * enabled waits among the newcomers until DrawFrame finds a new tree version and takes it in. The
 * entries are then sorted by group and key, the cameras are chosen, and each camera's renderers
 * are drawn, followed by the overlays. The searches for a group's members and for the first
 * overlay rely on that order, so membership and sorting must come before drawing.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/scene/Application.h"

namespace engine {

RenderQueue::RenderQueue() {
    list_.Begin(Screen().Size(), Camera::kDefaultClearColor);
    App().On(Phase::Draw).Add(this, [this] { DrawFrame(); });
}

RenderQueue& RenderQueue::Instance() { return App().Service<RenderQueue>(); }

RenderQueue::SortKey RenderQueue::KeyOf(const Renderer& renderer) {
    return {renderer.overlay, renderer.sortingLayer, renderer.sortingOrder, -renderer.GetObject().Depth(),
            renderer.age_};
}

Camera* RenderQueue::MainCamera() const {
    Camera* main = nullptr;
    // With `>=`, the later of two cameras at equal depth wins, which agrees with IsBelow.
    for (Camera* camera : cameras_)
        if (camera->isMain && (!main || camera->depth >= main->depth)) main = camera;
    return main;
}

bool RenderQueue::IsBelow(const Camera& lower, const Camera& upper) const {
    if (lower.depth != upper.depth) return lower.depth < upper.depth;
    return std::ranges::find(cameras_, &lower) < std::ranges::find(cameras_, &upper);
}

bool RenderQueue::IsInSight(const Camera& camera) const {
    const auto hides = [&](const Camera* other) { return other->clears && IsBelow(camera, *other); };
    return camera.IsActiveAndEnabled() && std::ranges::none_of(cameras_, hides);
}

void RenderQueue::Add(Renderer& renderer) {
    // The flag stays up while an entry exists, so a renderer that is disabled and enabled again
    // before the next update gets no second entry.
    if (!std::exchange(renderer.isQueued_, true)) newcomers_.push_back({renderer, &renderer});
}

void RenderQueue::DrawFrame() {
    const bool hasNewTree = std::exchange(treeVersion_, TreeVersion()) != TreeVersion();
    const bool hasNewDepths = std::exchange(depthVersion_, DepthVersion()) != DepthVersion();
    if (hasNewTree) UpdateMembership();
    Sort(hasNewTree || hasNewDepths);
    ChooseViews();
    const bool isCleared = !views_.empty() && views_.front()->clears;
    list_.Begin(Screen().Size(), isCleared ? views_.front()->clearColor : Camera::kDefaultClearColor);

    const std::span<const Entry> ungrouped = MembersOf(0);
    const auto overlays =
        std::ranges::partition_point(ungrouped, [](const Entry& entry) { return !entry.key.isOverlay; });
    for (const Camera* view : views_) DrawView(*view, {ungrouped.begin(), overlays});
    DrawEach({overlays, ungrouped.end()}, Affine{}, [](const Entry&) { return true; });
}

void RenderQueue::UpdateMembership() {
    entries_.insert(entries_.end(), newcomers_.begin(), newcomers_.end());
    newcomers_.clear();
    std::erase_if(entries_, [](const Entry& entry) {
        Renderer* renderer = entry.handle.Get();
        // Lowering the flag of a renderer that leaves lets a later Add queue it again.
        if (renderer) renderer->isQueued_ = renderer->isShown_;
        return !renderer || !renderer->isShown_;
    });
    if (!hasGroups_) return;
    for (Entry& entry : entries_) entry.group = GroupOf(*entry.renderer);
}

std::uint64_t RenderQueue::GroupOf(const Renderer& renderer) {
    for (const Object* object = &renderer.GetObject(); object; object = object->Parent()) {
        const Renderer* group = object->Get<SortingGroup>();
        // The nearest enabled group wins. A group skips itself, so its own entry falls into the
        // group around it, or into 0, and nested groups draw one inside the other.
        if (group && group != &renderer && group->isShown_) return group->age_;
    }
    return 0;
}

void RenderQueue::Sort(bool mayHaveNewDepths) {
    const auto comesFirst = [](const Entry& a, const Entry& b) {
        return a.group != b.group ? a.group < b.group : a.key < b.key;
    };
    bool hasChanged = false;
    for (Entry& entry : entries_) {
        const Renderer& renderer = *entry.renderer;
        const SortKey key = mayHaveNewDepths ? KeyOf(renderer)
                                             : SortKey{renderer.overlay, renderer.sortingLayer, renderer.sortingOrder,
                                                       entry.key.nearness, renderer.age_};
        // A newcomer's key has age 0 and real ages start at 1, so it differs here and sets off the
        // order check.
        if (entry.key == key) continue;
        entry.key = key;
        hasChanged = true;
    }
    // Groups can change while the keys stay equal, so once there are groups the order is checked
    // every frame.
    if ((hasChanged || hasGroups_) && !std::ranges::is_sorted(entries_, comesFirst))
        std::ranges::sort(entries_, comesFirst);
}

void RenderQueue::ChooseViews() {
    views_.assign(cameras_.begin(), cameras_.end());
    std::ranges::sort(views_, [this](const Camera* a, const Camera* b) { return IsBelow(*a, *b); });
    const auto topClearing =
        std::find_if(views_.rbegin(), views_.rend(), [](const Camera* view) { return view->clears; });
    // For views A, B, C where only B clears, base() points at C and one before it is B, so A alone
    // is erased.
    if (topClearing != views_.rend()) views_.erase(views_.begin(), topClearing.base() - 1);
}

template <class Shows>
void RenderQueue::DrawEach(std::span<const Entry> entries, const Affine& worldToScreen, Shows shows) {
    // One guard for the lot rather than one for each, which picks up after a renderer that throws.
    for (auto next = entries.begin(); next != entries.end();) {
        // `next` lives outside the guarded function, so after a throw it still stands at the
        // renderer that failed; the step below passes over it and the loop goes on with the one
        // after.
        const bool isDone = Guard([&] {
            for (; next != entries.end(); ++next)
                if (shows(*next)) next->renderer->Draw(list_, worldToScreen);
        });
        if (!isDone) ++next;
    }
}

void RenderQueue::DrawView(const Camera& view, std::span<const Entry> entries) {
    const bool isMain = &view == MainCamera();
    DrawEach(entries, view.WorldToScreen(), [&](const Entry& entry) {
        const Camera* named = entry.renderer->camera.Get();
        return named ? named == &view : isMain;
    });
}

void RenderQueue::DrawGroup(const SortingGroup& group, const Affine& worldToScreen) {
    DrawEach(MembersOf(group.age_), worldToScreen, [](const Entry&) { return true; });
}

std::span<const RenderQueue::Entry> RenderQueue::MembersOf(std::uint64_t group) const {
    const auto [first, last] = std::equal_range(entries_.begin(), entries_.end(), Entry{.group = group},
                                                [](const Entry& a, const Entry& b) { return a.group < b.group; });
    return {first, last};
}

}  // namespace engine
