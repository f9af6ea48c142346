/*
 * Measures and places children in rows, columns and grids, one axis at a time. Both kinds of
 * layout take their children from Members, compute a start and a size in distances from the left
 * or top edge, and leave it to PlaceMember to turn these into anchored positions. LinearLayout
 * measures each child again while arranging, so the wishes it adds up and those it grants come
 * from the same rule.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ContentFitter.h"
#include "engine/ui/LayoutElement.h"

namespace ui {
namespace {

int DivideRoundingUp(int count, int divisor) { return (count + divisor - 1) / divisor; }

}  // namespace

const std::vector<RectTransform*>& LayoutGroup::Members() {
    // Refills one shared list. Code that loops over the result must not call Members or
    // MeasureChildren on the same group inside the loop.
    members_.clear();
    for (const auto& child : GetObject().Children()) {
        auto* rect = child->Get<RectTransform>();
        const auto* element = EnabledOn<LayoutElement>(*child);
        if (rect && child->ActiveSelf() && !(element && element->IgnoresLayout())) members_.push_back(rect);
    }
    return members_;
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
    // With 10 of padding, 200 of inner room and a block of 100, centring starts at 10 + 100 * 0.5
    // = 60. A block larger than the room gives a negative rest and sticks out by its share on the
    // leading side.
    return padding_.Leading(axis) + (InnerSize(axis) - size) * AlignmentShare(axis);
}

void LayoutGroup::PlaceMember(RectTransform& member, Axis axis, float start, float size) {
    // Cutting a stretched child loose from its anchors must not change its size.
    if (member.AnchorMin() != anchor::kTopLeft || member.AnchorMax() != anchor::kTopLeft) {
        // The size is read before the anchors change. With both anchors at one point, the size
        // delta is the whole size.
        const Vec2 before = member.Size();
        member.SetAnchor(anchor::kTopLeft).SetSizeDelta(before);
    }
    member.SetSize(axis, size);
    // Positions are those of the pivot, and y points up. Start 10 and size 100 give x 60 at pivot
    // 0.5, and y -85 at pivot 0.25.
    if (axis == kHorizontal)
        member.SetAnchoredX(start + size * member.Pivot().x);
    else
        member.SetAnchoredY(-start - size * (1 - member.Pivot().y));
}

LayoutSize LinearLayout::MeasureMember(const RectTransform& member, Axis axis) const {
    // A child that fits itself to its content has yet to do so.
    const auto* fitter = EnabledOn<ContentFitter>(member.GetObject());
    const float own = fitter && fitter->Fits(axis) ? Measure(member, axis).preferred : member.Size()[axis];
    // A child whose size is not controlled asks for its own size as both min and preferred, so it
    // is never squeezed.
    LayoutSize size = controls_[axis] ? Measure(member, axis) : LayoutSize{own, own, 0};
    // Expanding sets a floor for the weight: 0 becomes 1, while a weight of 3 stays 3.
    if (expands_[axis]) size.flexible = std::max(size.flexible, 1.0f);
    return size;
}

LayoutSize LinearLayout::MeasureChildren(Axis axis) {
    const bool along = axis == direction_;
    // Along the direction wishes add up; across it the largest child decides.
    const auto combine = [along](float a, float b) { return along ? a + b : std::max(a, b); };
    const auto& members = Members();
    LayoutSize total;
    for (const RectTransform* member : members) {
        const LayoutSize size = MeasureMember(*member, axis);
        total = {combine(total.min, size.min), combine(total.preferred, size.preferred),
                 combine(total.flexible, size.flexible)};
    }
    // The empty case is kept apart because size() - 1 would wrap round to a huge unsigned number.
    const float gaps = along && !members.empty() ? spacing_ * static_cast<float>(members.size() - 1) : 0;
    const float fixed = gaps + padding_.Total(axis);
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LinearLayout::Arrange(Axis axis) { axis == direction_ ? ArrangeAlong(axis) : ArrangeAcross(axis); }

void LinearLayout::ArrangeAlong(Axis axis) {
    const LayoutSize total = MeasureChildren(axis);
    const float room = Rectangle().Size()[axis];
    const float give = total.preferred - total.min;
    // How far children get from min towards preferred: totals of 100 and 200 in a room of 150 give
    // 0.5, so a child asking for 50 to 100 gets 75. With nothing to give, 1 avoids a division by
    // zero.
    const float comfort = give > 0 ? std::clamp((room - total.min) / give, 0.0f, 1.0f) : 1;
    const float spare = std::max(room - total.preferred, 0.0f);
    // Spare room of 60 over weights 1 and 2 is 20 per weight, so the cells grow by 20 and 40.
    const float sparePerWeight = total.flexible > 0 ? spare / total.flexible : 0;

    // Children that overflow start at the leading edge, where a scroll view can reach them.
    float start = padding_.Leading(axis) + (total.flexible > 0 ? 0 : spare * AlignmentShare(axis));
    for (RectTransform* member : Members()) {
        const LayoutSize wish = MeasureMember(*member, axis);
        const float cell = std::lerp(wish.min, wish.preferred, comfort) + wish.flexible * sparePerWeight;
        // An uncontrolled child keeps its size even when its cell grows, and is aligned inside the
        // cell.
        const float size = controls_[axis] ? cell : wish.preferred;
        PlaceMember(*member, axis, start + (cell - size) * AlignmentShare(axis), size);
        start += cell + spacing_;
    }
}

void LinearLayout::ArrangeAcross(Axis axis) {
    for (RectTransform* member : Members()) {
        const LayoutSize wish = MeasureMember(*member, axis);
        const bool fills = controls_[axis] && wish.flexible > 0;
        // The min wins over the room: preferred 300 in a room of 200 gives 200, but with a min of
        // 250 it gives 250.
        const float size = std::max(wish.min, fills ? InnerSize(axis) : std::min(wish.preferred, InnerSize(axis)));
        PlaceMember(*member, axis, AlignedStart(axis, size), size);
    }
}

int GridLayout::Columns(int cells) const {
    const auto [columns, rows] = fixedCounts_;
    if (columns > 0) return columns;
    // Seven cells in three rows need three columns. The result is at least 1 even without cells,
    // since callers divide by it.
    if (rows > 0) return std::max(DivideRoundingUp(cells, rows), 1);
    constexpr float kRoundingSlack = 0.01f;
    const float pitch = std::max(cellSize_.x + spacing_.x, 1.0f);
    // The last column needs no gap, so one spacing is added: cells of 100 with gaps of 10 in 320
    // give 330 / 110 = 3. The slack keeps a rounding error from making that 2.
    return std::max(static_cast<int>((InnerSize(kHorizontal) + spacing_.x + kRoundingSlack) / pitch), 1);
}

float GridLayout::BlockSize(Axis axis, int cells) const {
    const int columns = Columns(cells);
    // Two cells in a grid of five columns form a block two wide, which is then aligned as such.
    const int count = axis == kHorizontal ? std::min(columns, cells) : DivideRoundingUp(cells, columns);
    return count > 0 ? static_cast<float>(count) * (cellSize_ + spacing_)[axis] - spacing_[axis] : 0;
}

LayoutSize GridLayout::MeasureChildren(Axis axis) {
    const float size = BlockSize(axis, static_cast<int>(Members().size())) + padding_.Total(axis);
    // A grid free to choose its columns can shrink to a single one. Its height follows from the
    // present width, so the horizontal pass must have run.
    const bool canWrap = axis == kHorizontal && fixedCounts_ == std::array{0, 0};
    return {canWrap ? cellSize_.x + padding_.Total(axis) : size, size, 0};
}

void GridLayout::Arrange(Axis axis) {
    const auto& members = Members();
    const int cells = static_cast<int>(members.size());
    const int columns = Columns(cells);
    const float start = AlignedStart(axis, BlockSize(axis, cells));
    int index = 0;
    for (RectTransform* member : members) {
        // With three columns, index 7 lands in column 1 of row 2. A short last row begins at the
        // block's left edge.
        const auto place = static_cast<float>(axis == kHorizontal ? index % columns : index / columns);
        PlaceMember(*member, axis, start + place * (cellSize_ + spacing_)[axis], cellSize_[axis]);
        ++index;
    }
}

}  // namespace ui
