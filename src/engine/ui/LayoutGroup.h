#pragma once

#include <vector>

#include "engine/ui/LayoutComponent.h"

namespace ui {

/// Places its active children, from the top left on. It takes over their anchors and keeps their pivots.
class LayoutGroup : public LayoutComponent {
public:
    Insets Padding() const { return padding_; }

    virtual LayoutSize MeasureChildren(Axis axis) = 0;
    virtual void Arrange(Axis axis) = 0;

protected:
    /// The children that take part, in a list that the next call reuses.
    const std::vector<RectTransform*>& Members();
    float InnerSize(Axis axis) const { return Rectangle().Size()[axis] - padding_.Total(axis); }
    /// Where something of this size starts, from the left or the top edge, by the padding and the alignment.
    float AlignedStart(Axis axis, float size) const;
    float AlignmentShare(Axis axis) const { return axis == kHorizontal ? alignment_.x : 1 - alignment_.y; }
    static void PlaceMember(RectTransform& member, Axis axis, float start, float size);

    Insets padding_;
    Vec2 alignment_ = anchor::kCenter;

private:
    std::vector<RectTransform*> members_;
};

/// A row or a column. At first its children keep their own sizes and are centred as a block.
class LinearLayout : public LayoutGroup {
public:
    LinearLayout& SetSpacing(float spacing) { return Change(*this, spacing_, spacing); }
    LinearLayout& SetPadding(Insets padding) { return Change(*this, padding_, padding); }
    /// One of the `anchor` points.
    LinearLayout& SetAlignment(Vec2 alignment) { return Change(*this, alignment_, alignment); }
    /// Sizes the children by what they ask for: a text its lines, an image its sprite, or a LayoutElement.
    LinearLayout& ControlChildSize(bool width, bool height) { return Change(*this, controls_, {width, height}); }
    /// Shares all spare room among the children, which grow into it where their size is controlled.
    LinearLayout& ExpandChildren(bool width, bool height) { return Change(*this, expands_, {width, height}); }

    LayoutSize MeasureChildren(Axis axis) override;
    void Arrange(Axis axis) override;

protected:
    explicit LinearLayout(Axis direction) : direction_(direction) {}

private:
    LayoutSize MeasureMember(const RectTransform& member, Axis axis) const;
    void ArrangeAlong(Axis axis);
    void ArrangeAcross(Axis axis);

    Axis direction_;
    float spacing_ = 0;
    std::array<bool, 2> controls_{}, expands_{};
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(kHorizontal) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(kVertical) {}
};

/// Equal cells, filled row by row; at first as many columns as fit, centred at the top.
class GridLayout : public LayoutGroup {
public:
    GridLayout() { alignment_ = anchor::kTop; }

    GridLayout& SetCellSize(Vec2 size) { return Change(*this, cellSize_, size); }
    GridLayout& SetSpacing(Vec2 spacing) { return Change(*this, spacing_, spacing); }
    GridLayout& SetPadding(Insets padding) { return Change(*this, padding_, padding); }
    GridLayout& SetAlignment(Vec2 alignment) { return Change(*this, alignment_, alignment); }
    /// Fix one or the other.
    GridLayout& SetColumns(int columns) { return Change(*this, fixedCounts_, {columns, 0}); }
    GridLayout& SetRows(int rows) { return Change(*this, fixedCounts_, {0, rows}); }

    Vec2 CellSize() const { return cellSize_; }
    Vec2 Spacing() const { return spacing_; }

    LayoutSize MeasureChildren(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    int Columns(int cells) const;
    float BlockSize(Axis axis, int cells) const;

    Vec2 cellSize_{100, 100}, spacing_{};
    std::array<int, 2> fixedCounts_{};
};

}  // namespace ui
