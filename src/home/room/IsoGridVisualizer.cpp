/*
 * Draws a grid as a pool of child line objects and fades them in and out. Show rebuilds the
 * points, activates the lines and raises their alpha; Hide lowers it and deactivates them only
 * when the fade has ended. One fade runs at a time, as StartFade stops the previous one before it
 * starts another.
 */
#include "home/room/IsoGridVisualizer.h"

#include <algorithm>

#include "engine/scene/Time.h"

void IsoGridVisualizer::Awake() {
    if (!grid) grid = Get<IsometricGrid>();
}

void IsoGridVisualizer::Show() {
    // A repeated call must not restart the fade from zero.
    if (std::exchange(_visible, true)) return;
    RebuildLines();
    SetLinesActive(true);
    if (useFade)
        StartFade(0, color.a, fadeInDuration);
    else
        SetAlpha(color.a);
}

void IsoGridVisualizer::Hide() {
    if (!std::exchange(_visible, false)) return;
    if (!useFade) return SetLinesActive(false);
    // Starts from the alpha shown now, so hiding halfway through a fade-in does not flash to full
    // strength.
    const float from = _lines.empty() || !_lines.front() ? 0 : _lines.front()->stroke.startColor.a;
    StartFade(from, 0, fadeOutDuration, [this] { SetLinesActive(false); });
}

void IsoGridVisualizer::HideImmediate() {
    _visible = false;
    // Needed even when already hidden, as a fade-out may still be running.
    _fade.Stop();
    SetLinesActive(false);
}

void IsoGridVisualizer::Refresh() {
    if (_visible) RebuildLines();
}

void IsoGridVisualizer::StartFade(float from, float to, float duration, std::function<void()> onComplete) {
    _fade.Stop();
    _fade = StartRoutine(Fade(from, to, duration, std::move(onComplete)));
}

int IsoGridVisualizer::DrawnLineCount() const {
    return int(std::ranges::count_if(_lines, [](const auto& line) { return line && line->points.size() >= 2; }));
}

void IsoGridVisualizer::RebuildLines() {
    if (!grid) return;
    grid->Calculate();
    const int columns = std::max(grid->width, 1), rows = std::max(grid->height, 1);
    // A grid of 4 by 3 cells needs 5 lines one way and 4 the other: 4 + 3 + 2 = 9.
    EnsureLineCount(size_t(columns + rows + 2));
    const auto point = [this](int i, int j) { return engine::Vec2(grid->GridPointToWorld(i, j)); };
    size_t line = 0;
    for (int j = 0; j <= rows; ++j) _lines[line++]->points = {point(0, j), point(columns, j)};
    for (int i = 0; i <= columns; ++i) _lines[line++]->points = {point(i, 0), point(i, rows)};
    // Lines left from a larger grid stay in the pool without points, and DrawnLineCount skips
    // them.
    for (; line < _lines.size(); ++line) _lines[line]->points.clear();
}

void IsoGridVisualizer::EnsureLineCount(size_t count) {
    while (_lines.size() < count) {
        engine::Object& object = GetObject().AddChild("GridLine");
        object.SetActive(false);
        auto& line = object.Add<engine::LineRenderer>();
        // Width and sorting are set only here, so later changes to those fields do not reach lines
        // already made.
        line.stroke = {lineWidth, lineWidth, color, color};
        line.sortingOrder = sortingOrder;
        line.sortingLayer = engine::SortingLayerNamed(sortingLayerName);
        _lines.emplace_back(line);
    }
}

void IsoGridVisualizer::SetAlpha(float alpha) {
    for (const auto& line : _lines)
        if (line) line->stroke.startColor = line->stroke.endColor = color.WithAlpha(alpha);
}

void IsoGridVisualizer::SetLinesActive(bool active) {
    for (const auto& line : _lines)
        if (line) line->GetObject().SetActive(active);
}

engine::Routine IsoGridVisualizer::Fade(float from, float to, float duration, std::function<void()> onComplete) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += engine::Time().deltaTime;
        SetAlpha(from + (to - from) * engine::Clamp01(elapsed / duration));
        AWAIT(engine::NextFrame());
    }
    // Lands on the exact value, and does the whole job when the duration is zero and the loop
    // never runs.
    SetAlpha(to);
    if (onComplete) onComplete();
}
