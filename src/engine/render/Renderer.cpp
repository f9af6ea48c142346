/*
 * Gives renderers their place in the paint order and their bounds. Each takes an age when it is
 * made, which settles ties and also names a sorting group. Enabling one hands it to the
 * RenderQueue, while disabling only lowers a flag that the queue reads when it next updates its
 * members.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

// Ages start at 1, which leaves 0 free to mean "no group" in the queue.
std::uint64_t NextAge() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

SortingLayer SortingLayerNamed(std::string_view name) {
    if (name == "Background") return SortingLayer::Background;
    if (name == "Foreground") return SortingLayer::Foreground;
    return name == "UI" ? SortingLayer::UI : SortingLayer::Default;
}

Renderer::Renderer() : age_(NextAge()) {}

void Renderer::OnEnable() {
    isShown_ = true;
    RenderQueue::Instance().Add(*this);
}

void Renderer::OnDisable() { isShown_ = false; }

std::optional<Rect> Renderer::BoundsAround(std::span<const Vec2> points, const Affine& toWorld) {
    std::optional<Rect> bounds;
    for (const Vec2& point : points) {
        const Rect spot{toWorld.Apply(point), toWorld.Apply(point)};
        bounds = bounds.value_or(spot).Union(spot);
    }
    return bounds;
}

Camera* Renderer::ShownBy() const {
    if (overlay) return nullptr;
    return camera ? camera.Get() : Camera::Main();
}

std::optional<Rect> Renderer::ScreenBounds() const {
    const std::optional<Rect> bounds = WorldBounds();
    if (!bounds || overlay) return bounds;
    const Camera* shownBy = ShownBy();
    return shownBy ? std::optional(shownBy->WorldToScreen().Apply(*bounds)) : std::nullopt;
}

bool Renderer::DrawsBelow(const Renderer& other) const {
    const Camera *mine = ShownBy(), *theirs = other.ShownBy();
    // Two different cameras settle it by themselves. Otherwise the keys do, and since they compare
    // the overlay flag first, an overlay comes above whatever a camera shows.
    if (mine && theirs && mine != theirs) return RenderQueue::Instance().IsBelow(*mine, *theirs);
    return RenderQueue::KeyOf(*this) < RenderQueue::KeyOf(other);
}

void SortingGroup::OnEnable() {
    Renderer::OnEnable();
    RenderQueue::Instance().WatchForGroups();
}

void SortingGroup::Draw(DrawList&, const Affine& worldToScreen) {
    RenderQueue::Instance().DrawGroup(*this, worldToScreen);
}

const DrawList& DrawnFrame() { return RenderQueue::Instance().Frame(); }

}  // namespace engine
