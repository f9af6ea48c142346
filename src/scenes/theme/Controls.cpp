/*
 * Assembles switches, sliders, drop-downs, text fields and tabs from themed pictures and the
 * engine's controls. The pictures are built first, then handed to the component that shows or
 * moves them, and starting values are set last. Switch and Tab return their looks for the caller
 * to change, whereas Toggle wraps Switch in a component that keeps the state. The drop-down
 * receives builder functions for its list and its options.
 */
#include "scenes/theme/Controls.h"

namespace theme {
namespace {

constexpr Vec2 kFieldSize{600, 112};
constexpr float kListHeight = 760, kOptionHeight = kTouchTarget;
constexpr TextStyle kFieldStyle = kBody.Aligned(TextAlign::Left);

engine::Object& AddSwitchLook(Node root, std::string name, Color track, float knobX) {
    // The track sits 4 below the root's middle and the knob 4 above the track's, so the knob is
    // level with the root.
    auto& look = Picture(root, std::move(name), "ui/pill", Center({0, -4}, {164, 92}), track);
    Picture(look, "knob", "ui/knob", Center({knobX, 4}));
    return look.GetObject();
}

void BuildOptionList(engine::Object& list) {
    Place(list, Size(kFieldSize.x, kListHeight));
    // Takes touches in the margin around the options too, so that they do not reach what lies
    // behind the list.
    Picture(list, "sheet", "ui/panel", Fill({0, 0, 0, -12}), kCream).raycastTarget = true;
    Place(ui::AddScrollView(list, "options", ui::kVertical), Fill(14));
}

void BuildOption(engine::Object& option) {
    Place(option, Size(kFieldSize.x, kOptionHeight));
    // Makes the whole row touchable, even where nothing is drawn. It is already kTouchTarget high,
    // so it needs no padding.
    option.Add<ui::HitArea>();
    auto& chosen = Picture(option, "chosen", "ui/rounded", Fill(4), kMint);
    Picture(chosen, "tick", "icons/tick", Right({-52, 0}, {72, 72}));
    Label(option, "label", "", Fill({28, 6, 96, 6}), kFieldStyle);
    // The tick is a child of the mint ground, so the toggle shows and hides both through one
    // object.
    option.Add<ui::Toggle>().checkmark = chosen.GetObject();
}

// The typed text and the placeholder share one size and differ in colour only.
void SetInField(ui::Text& text, Color color) {
    text.color = color;
    text.SetFontSize(kFieldStyle.size);
}

}  // namespace

SwitchParts Switch(Node parent, std::string name, Spot spot) {
    auto& root = Box(parent, std::move(name), spot.OrSize({168, 96}));
    auto& off = AddSwitchLook(root, "off", Shade(kPaper), -40);
    auto& on = AddSwitchLook(root, "on", kLeaf, 40);
    // Finds the knob by the name that AddSwitchLook gives it; the two must change together.
    Picture(*on.Find("knob"), "heart", "ui/heart", Size(44, 44), kCoral);
    on.SetActive(false);
    return {root, on, off};
}

ui::Toggle& Toggle(Node parent, std::string name, Spot spot, bool isOn) {
    const SwitchParts look = Switch(parent, std::move(name), spot);
    auto& toggle = look.root.Add<ui::Toggle>();
    toggle.targetGraphic = MakeTouchable(look.root);
    toggle.checkmark = look.on;
    toggle.offMark = look.off;
    // Comes after both marks are assigned, because Switch leaves the look at off whatever isOn
    // says. Building the toggle notifies no listener.
    toggle.SetOnWithoutNotify(isOn);
    return toggle;
}

ui::Slider& Slider(Node parent, std::string name, Spot spot) {
    auto& root = Box(parent, std::move(name), spot.OrSize(kFieldSize));
    Picture(root, "track", "ui/track", MiddleBand(0, 52), Shade(kPaper));
    // Inset by 44 at each end, so a slider 600 wide has a run of 512 and the knob stays near the
    // track at both ends.
    auto& run = Box(root, "run", MiddleBand(0, 40, 44));
    auto& slider = root.Add<ui::Slider>();
    slider.targetGraphic = MakeTouchable(root);
    // Starts 38 to the left of the run, which is 6 inside the track's end.
    slider.fillRect = Picture(run, "fill", "ui/fill", Fill({-38, 0, 0, 0}), kLeaf).Rectangle();
    slider.handleRect = Picture(run, "handle", "ui/knob").Rectangle();
    slider.SetValueWithoutNotify(0);
    return slider;
}

ui::Dropdown& Dropdown(Node parent, std::string name, const std::vector<std::string>& options, Spot spot) {
    // The sprite is fixed, unlike a button's: 122 is below the limit for the tighter corners, and
    // a taller spot does not change it.
    auto& face = Picture(parent, std::move(name), "ui/button-small-cream", spot.OrSize({kFieldSize.x, 122}));
    Picture(face, "arrow", "icons/down", Right({-58, 9}, {64, 64}), kButter);
    auto& dropdown = face.GetObject().Add<ui::Dropdown>();
    dropdown.targetGraphic = MakeTouchable(face);
    dropdown.captionText = Label(face, "label", "", Fill({42, 6, 100, 24}), kFieldStyle);
    dropdown.listTemplate = {"list", BuildOptionList};
    dropdown.itemTemplate = {"option", BuildOption};
    // Added once the caption and both templates are in place.
    dropdown.AddOptions(options);
    return dropdown;
}

ui::InputField& InputField(Node parent, std::string name, const Words& placeholder, Spot spot) {
    auto& well = Picture(parent, std::move(name), "ui/input", spot.OrSize(kFieldSize));
    auto& field = ui::MakeInputField(well.GetObject(), {32, 14, 32, 8});
    field.targetGraphic = MakeTouchable(well);
    SetInField(*field.textComponent, kInk);
    SetInField(*field.placeholder, kInk.WithAlpha(0.45f));
    // Words write themselves into the text that the engine's field already has, so no Label is
    // made here.
    placeholder.WriteTo(*field.placeholder);
    return field;
}

TabParts Tab(Node parent, std::string name, std::string_view icon, const Words& words, Spot spot) {
    auto& tab = Picture(parent, std::move(name), "ui/tab-off", spot.OrSize({228, 142}));
    // It reaches down over the panel's outline, so that the two are one sheet.
    auto& selected = Picture(tab, "selected", "ui/tab-on", Fill({0, -14, 0, -6})).GetObject();
    // Nothing here switches it on when the tab is pressed; the caller does that, and switches off
    // the tab that was open.
    selected.SetActive(false);
    if (icon.empty()) {
        Label(tab, "label", words, Fill(14), kBody.Sized(40));
    } else {
        // With words, a tab 142 high leaves the icon 88 of height; without them it gets 126.
        Picture(tab, "icon", icon, Fill({14, 8, 14, words.IsEmpty() ? 8.0f : 46.0f}));
        Label(tab, "label", words, BottomBand(27, 48, 12), kCaption.Sized(34));
    }
    auto& button = MakeButton(tab);
    // The foot must stay on the panel while pressed: at 0.98 a tab 142 high loses less than 3 in
    // all.
    button.pressedScale = 0.98f;
    return {button, selected};
}

}  // namespace theme
