#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "home/grid/IsometricGrid.h"

/// The lines of a grid, faded in while a piece that may stand on it is moved. Lines are made once and reused.
class IsoGridVisualizer : public engine::Component {
public:
    /// The grid on this object when not set.
    engine::Ref<IsometricGrid> grid;
    engine::Color color{1, 1, 1, 0.4f};
    float lineWidth = 0.015f;
    int sortingOrder = -1;
    std::string sortingLayerName = "Default";
    bool useFade = true;
    float fadeInDuration = 0.15f, fadeOutDuration = 0.25f;

    void Show();
    void Hide();
    void HideImmediate();
    /// Redraws the lines after the grid changed, when they show.
    void Refresh();
    void StartFade(float from, float to, float duration, std::function<void()> onComplete = {});
    bool IsVisible() const { return _visible; }
    /// How many lines draw something.
    int DrawnLineCount() const;

private:
    void Awake() override;
    void RebuildLines();
    void EnsureLineCount(size_t count);
    void SetAlpha(float alpha);
    void SetLinesActive(bool active);
    engine::Routine Fade(float from, float to, float duration, std::function<void()> onComplete);

    std::vector<engine::Ref<engine::LineRenderer>> _lines;
    engine::RoutineHandle _fade;
    bool _visible = false;
};
