#pragma once

#include <compare>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// The enabled cameras and renderers, which it turns into a draw list at the end of every frame.
/// Renderers stay in the last frame's order, so a frame that moves none past another sorts nothing.
class RenderQueue : public Tracked {
public:
    /// Where a renderer comes among those of its group.
    struct SortKey {
        bool isOverlay;
        SortingLayer layer;
        int order;
        float nearness;
        std::uint64_t age;

        // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm of clang-tidy 14
        auto operator<=>(const SortKey&) const = default;
    };

    RenderQueue();
    static RenderQueue& Instance();
    static SortKey KeyOf(const Renderer& renderer);

    void Add(Camera& camera) { cameras_.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(cameras_, &camera); }
    Camera* MainCamera() const;
    bool IsBelow(const Camera& lower, const Camera& upper) const;
    /// False for a camera that is switched off or lies under one that clears.
    bool IsInSight(const Camera& camera) const;

    /// It leaves by itself once it is disabled.
    void Add(Renderer& renderer);
    /// Until this is called, no time goes into finding the renderers' groups.
    void WatchForGroups() { hasGroups_ = true; }
    void DrawGroup(const SortingGroup& group, const Affine& worldToScreen);

    const DrawList& Frame() const { return list_; }

private:
    struct Entry {
        Ref<Renderer> handle;
        Renderer* renderer;       ///< the same, unchecked: good from UpdateMembership until the tree changes
        std::uint64_t group = 0;  ///< the age of its sorting group; 0 for none
        SortKey key{};
    };

    static std::uint64_t GroupOf(const Renderer& renderer);
    void DrawFrame();
    void UpdateMembership();
    /// Reads every renderer's key afresh, its z too when objects may have moved in depth, and sorts if need be.
    void Sort(bool mayHaveNewDepths);
    void ChooseViews();
    void DrawView(const Camera& view, std::span<const Entry> entries);
    /// Draws those of `entries` that `shows` picks. One that throws is logged, and the rest still draw.
    template <class Shows>
    void DrawEach(std::span<const Entry> entries, const Affine& worldToScreen, Shows shows);
    std::span<const Entry> MembersOf(std::uint64_t group) const;

    std::vector<Camera*> cameras_;      ///< oldest first
    std::vector<const Camera*> views_;  ///< those that show this frame, from the bottom
    std::vector<Entry> entries_, newcomers_;
    std::uint64_t treeVersion_ = 0, depthVersion_ = 0;
    bool hasGroups_ = false;
    DrawList list_;
};

}  // namespace engine
