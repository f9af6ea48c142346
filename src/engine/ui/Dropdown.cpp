/*
 * Keeps a list of options with one chosen, and builds a popup from templates to choose another.
 * Show makes a blocker with its own canvas, puts the list in it, adds the rows, and only then
 * places and scrolls the list, because both depend on the rows' height. A chosen row or a touch on
 * the blocker leads to Hide, and popup_ alone tells whether the list is open.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace ui {
namespace {

constexpr int kOrdersAbove = 100;
constexpr float kGap = 12, kScreenMargin = 45;
constexpr float kBeyondAnyScreen = 1e5f;
constexpr float kOpenSeconds = 0.16f, kOpenFromScale = 0.9f;

/// Takes every tap and drag that misses the rows, so that none reaches what lies behind or holds the dropdown.
class DropdownBlocker : public Button, public DragHandler {
public:
    // The list hangs below the blocker, so a press that scaled the blocker would scale the list
    // too.
    DropdownBlocker() { pressedScale = 1; }
    // The router drops the click once a drag begins, so the drag itself has to close the list.
    void OnBeginDrag(const PointerEvent&) override { onClick.Invoke(); }
};

}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    // An open list has rows only for the options it was built from.
    Hide();
    options_.insert(options_.end(), options.begin(), options.end());
    ShowCaption();
}

void Dropdown::ClearOptions() {
    Hide();
    options_.clear();
    SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int value) {
    const int before = value_;
    SetValueWithoutNotify(value);
    // Compared after the clamp: with three options and 2 chosen, SetValue(9) gives 2 again and
    // raises nothing.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    // The outer max wins when there are no options: the upper bound is then -1, and the value
    // becomes 0.
    value_ = std::max(0, std::min(value, static_cast<int>(options_.size()) - 1));
    ShowCaption();
}

void Dropdown::ShowCaption() {
    if (captionText) captionText->SetText(options_.empty() ? "" : options_[static_cast<size_t>(value_)]);
}

void Dropdown::Show() {
    if (IsOpen() || !IsInteractable() || options_.empty()) return;
    popup_ = AddPopup();
    RectTransform& list = RectOf(engine::Instantiate(listTemplate, popup_.Get()));
    const engine::Ref<ScrollView> view = list.GetObject().GetInChildren<ScrollView>();

    const float rowsHeight = AddRows(view->content->GetObject());
    view->content->SetSize(kVertical, rowsHeight);
    // Takes the viewport's spare height off the list and keeps its frame: a list of 600 with a
    // viewport of 560 and rows of 300 becomes 340. Taller rows leave it at 600 and scroll.
    PlaceList(list, list.Height() - std::max(0.0f, view->Viewport().Height() - rowsHeight));

    // Counts the rows as equally high. With ten rows of 80 and option 5 chosen, the middle is at
    // 440; a window of 400 scrolls to 240, within the limit of 400.
    const float chosenMiddle = rowsHeight * (static_cast<float>(value_) + 0.5f) / static_cast<float>(options_.size());
    // Read again, since PlaceList may have changed the list's height.
    const float window = view->Viewport().Height();
    view->content->SetAnchoredY(std::max(0.0f, std::min(chosenMiddle - window / 2, rowsHeight - window)));

    list.GetObject().SetLocalScale(kOpenFromScale);
    Animate(list.GetObject()).Scale(1, kOpenSeconds).SetEase(engine::Ease::OutBack);
}

void Dropdown::Hide() {
    // Emptied first, so that a Hide called from within this one finds nothing to do.
    const engine::Ref<engine::Object> popup = std::exchange(popup_, nullptr);
    if (!popup) return;
    popup->SetActive(false);
    popup->Destroy();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

engine::Object& Dropdown::AddPopup() {
    engine::Object& popup = AddRect(GetObject(), "blocker").Stretch().GetObject();
    auto& canvas = popup.Add<Canvas>();
    // Looked up from the dropdown, as a search from the popup would find the canvas just added.
    if (const Canvas* outer = Canvas::Of(GetObject())) {
        canvas.sortingLayer = outer->sortingLayer;
        canvas.sortingOrder = outer->sortingOrder + kOrdersAbove;
    }
    // The blocker is only as large as the control, so its touch area is widened far past the
    // screen's edges.
    popup.Add<HitArea>().hitPadding = Insets::All(kBeyondAnyScreen);
    popup.Add<DropdownBlocker>().onClick.Add(this, [this] { Hide(); });
    return popup;
}

float Dropdown::AddRows(engine::Object& content) {
    float height = 0;
    for (int i = 0; i < std::ssize(options_); ++i) {
        engine::Object& row = engine::Instantiate(itemTemplate, &content);
        row.name = "option" + std::to_string(i);
        RectTransform& rect = RectOf(row);
        // Each row hangs from the content's top at the height used so far: rows of 80 lie at 0,
        // -80 and -160.
        height += rect.StretchAcross(1, -height, rect.Height()).Height();

        const engine::Ref<Text> label = row.GetInChildren<Text>();
        label->SetText(options_[static_cast<size_t>(i)]);
        const engine::Ref<Toggle> toggle = row.GetInChildren<Toggle>();
        toggle->SetOnWithoutNotify(i == value_);
        // The toggle's new state is ignored, so a tap on the chosen row also closes the list, with
        // no change of value.
        toggle->onValueChanged.Add(this, [this, i](bool) {
            Hide();
            SetValue(i);
        });
    }
    return height;
}

/// Below the control; above it when the list does not fit there and that side has more room.
void Dropdown::PlaceList(RectTransform& list, float height) const {
    const Rect screen = engine::Screen().SafeArea(), own = Rectangle().LocalRect();
    // Room is measured in the control's own space. With its bottom edge at -50 and the safe area's
    // at -400, 350 less the gap and margin leaves 293; a list of 340 then goes above if there is
    // more room there, and is cut to that room if need be.
    const float below = own.min.y - Rectangle().ScreenToLocal(screen.min).y - kGap - kScreenMargin;
    const float above = Rectangle().ScreenToLocal(screen.max).y - own.max.y - kGap - kScreenMargin;
    if (height <= below || below >= above)
        list.StretchAcross(0, -kGap, std::min(height, below)).SetPivot(anchor::kTop);
    else
        list.StretchAcross(1, kGap, std::min(height, above)).SetPivot(anchor::kBottom);
}

}  // namespace ui
