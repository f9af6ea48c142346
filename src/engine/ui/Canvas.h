#pragma once

#include <optional>
#include <span>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace ui {

/// The size that screens are designed for, in canvas units.
inline constexpr Vec2 kDesignSize{1080, 1920};

/// Draws the graphics below it in the order of the tree, and sorts as one renderer. It covers the screen with at least
/// the design size: as an overlay, whose world units are screen pixels, or in its camera's units among the sprites.
/// One added below another only gives that branch a sorting of its own, free of the clipping above.
class Canvas : public engine::Renderer {
public:
    /// False leaves its size, place and scale alone, for controls that stand in the world.
    bool fitsScreen = true;
    /// When set, it scales by the screen's width (0) or height (1) alone, or by a blend of the two.
    std::optional<float> matchWidthOrHeight;

    /// The nearest canvas on or above the object, or null.
    static Canvas* Of(const engine::Object& object);
    /// The enabled canvases, topmost first.
    static std::span<Canvas* const> TopmostFirst();

    const Canvas& Root() const;
    RectTransform& Rectangle() const { return RectOf(GetObject()); }
    /// Screen pixels for each canvas unit.
    float ScaleFactor() const;
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
    /// False while its camera is out of sight, or the nearest GraphicRaycaster on or above it is disabled.
    bool TakesInput() const;
    /// Whether it lays one plain, opaque colour over the whole screen, as a screen's backdrop does, so that nothing
    /// drawn below it shows.
    bool HidesWhatLiesBelow() const;
    /// Whether an enabled root canvas drawn in front of this one's root hides what lies below it.
    bool IsHidden() const;

    /// Follows the screen and the camera now; it does so anyway in each frame.
    void Fit();
    void Draw(engine::DrawList& list, const engine::Affine& worldToScreen) override;

protected:
    void OnAdded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Camera* ViewCamera() const;
};

/// The switch for a canvas's input: while it is disabled, touches pass through the canvas.
class GraphicRaycaster : public engine::Component {};

// Each makes a child with a canvas and its GraphicRaycaster, already at its size.
Canvas& AddOverlayCanvas(engine::Object& parent, std::string name, int sortingOrder = 0);
/// On the UI sorting layer, above the camera's sprites.
Canvas& AddCameraCanvas(engine::Object& parent, std::string name, engine::Camera& camera, int sortingOrder = 0);
/// Seen by the main camera, on the UI sorting layer; `unit` is the size of one canvas unit in the parent's space.
Canvas& AddWorldCanvas(engine::Object& parent, std::string name, float unit, int sortingOrder = 0);

}  // namespace ui
