#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

enum class SortingLayer : std::uint8_t { Background, Default, Foreground, UI };

/// Default for a name that no layer has.
SortingLayer SortingLayerNamed(std::string_view name);

/// Something that draws while it is enabled: by sorting layer, then order, then z (a larger z first), then age.
/// A subclass that overrides OnEnable or OnDisable calls these too.
class Renderer : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    /// The only camera that shows it; the main one when null.
    Ref<Camera> camera;
    /// Drawn above every camera, with world units taken as screen pixels.
    bool overlay = false;

    virtual void Draw(DrawList& list, const Affine& worldToScreen) = 0;

    /// The box around its picture, when it has one.
    virtual std::optional<Rect> WorldBounds() const { return std::nullopt; }
    std::optional<Rect> ScreenBounds() const;
    virtual float Opacity() const { return 1; }

    /// The camera that shows it: null for an overlay, and when there is none.
    Camera* ShownBy() const;
    /// Whether it is painted before `other`. Sorting groups are not looked at.
    bool DrawsBelow(const Renderer& other) const;

protected:
    Renderer();
    void OnEnable() override;
    void OnDisable() override;
    static std::optional<Rect> BoundsAround(std::span<const Vec2> points, const Affine& toWorld);

private:
    friend class RenderQueue;

    std::uint64_t age_;
    bool isShown_ = false, isQueued_ = false;
};

/// Makes the renderers on and under its object sort as one, by its own layer, order and z; theirs count only within it.
class SortingGroup : public Renderer {
public:
    void Draw(DrawList& list, const Affine& worldToScreen) override;

private:
    void OnEnable() override;
};

/// What the last frame drew.
const DrawList& DrawnFrame();

}  // namespace engine
