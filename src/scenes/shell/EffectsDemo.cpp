#include "scenes/shell/EffectsDemo.h"

#include <cmath>

#include "engine/render/Bitmap.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/theme/Theme.h"
#include "shell/effects/ComponentHandler.h"
#include "shell/effects/LerpToRectTransform.h"
#include "shell/effects/MaskTransition.h"
#include "shell/effects/SceneFadeView.h"
#include "shell/pointer/DetectButtonLongPress.h"
#include "shell/pointer/GraphicRaycasterGroup.h"

namespace scenes {
namespace {

using namespace theme;

constexpr Vec2 kCardSize{470, 330};
constexpr float kHoleSize = 100;

/// A square of dusk with a round hole in the middle: the rim of the iris.
engine::Sprite IrisRim() {
    constexpr int kSide = 256;
    constexpr float kRadius = kSide / 2.0f - 2;
    engine::Bitmap bitmap(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float distance = std::hypot(float(x) + 0.5f - kSide / 2.0f, float(y) + 0.5f - kSide / 2.0f);
            const float alpha = std::clamp(distance - kRadius + 0.5f, 0.0f, 1.0f);
            const auto channel = [alpha](float value) { return std::uint8_t(std::lround(value * alpha * 255)); };
            bitmap.At(x, y) = {channel(kDusk.r), channel(kDusk.g), channel(kDusk.b), channel(1)};
        }
    return engine::MakeSprite(std::move(bitmap), "effects/iris-rim");
}

/// Keeps four shutters of dusk against the rim of the iris, so that the whole screen is covered outside its hole.
class IrisShutters : public engine::Component {
public:
    engine::Ref<engine::Object> hole;
    std::vector<engine::Ref<ui::RectTransform>> shutters;  // above, below, left, right

private:
    void LateUpdate() override {
        const float half = kHoleSize / 2 * hole->LocalScale().x;
        constexpr float kFar = 20000;
        const Vec2 pivots[] = {{0.5f, 0}, {0.5f, 1}, {1, 0.5f}, {0, 0.5f}};
        const Vec2 places[] = {{0, half}, {0, -half}, {-half, 0}, {half, 0}};
        const Vec2 sizes[] = {{kFar, kFar}, {kFar, kFar}, {kFar, 2 * half}, {kFar, 2 * half}};
        for (size_t i = 0; i < shutters.size(); ++i)
            shutters[i]->SetPivot(pivots[i]).SetAnchoredPosition(places[i]).SetSizeDelta(sizes[i]);
    }
};

/// A card of the gallery: its title on top, and a box below for what it shows.
engine::Object& AddCard(Node grid, std::string name, const char* title, Color tint) {
    auto& card = Card(grid, std::move(name), Fill(), Light(tint));
    Label(card, "title", title, TopBand(-50, 70, 20), kHeading);
    return Box(card, "stage", Fill({20, 100, 20, 24}));
}

/// The iris closes over the whole screen, says where the player is going, and opens again.
void AddIris(Node grid, engine::Object& root) {
    const ScreenParts screen = Screen(root, "irisScreen", sorting::kPopUp + 10);
    auto& group = Box(screen.canvas, "iris").Add<ui::CanvasGroup>();
    auto& hole = Box(group, "hole", Size(kHoleSize, kHoleSize));
    Picture(hole, "rim", "", Fill()).SetSprite(IrisRim());
    auto& shutters = group.GetObject().Add<IrisShutters>();
    shutters.hole = hole;
    for (const char* side : {"above", "below", "left", "right"})
        shutters.shutters.emplace_back(Solid(group, side, kDusk, Center({0, 0})).GetObject().Get<ui::RectTransform>());

    auto& mask = root.AddChild("MaskTransition").Add<MaskTransition>();
    mask.maskCG = group;
    mask.maskObject = hole;
    mask.maskTransform = hole.Get<ui::RectTransform>();
    mask.sloadingText = Label(group, "caption", "Off to the next room...", Size(900, 120), kTitle);

    auto& stage = AddCard(grid, "irisCard", "Iris", kDusk);
    Button(stage, "irisButton", "Close", Size(300, 130), Tone::Lilac).onClick.Add(mask, [&mask] {
        mask.MaskTransitionIn({mask, [&mask] { mask.MaskTransitionOut(true); }});
    });
}

/// A star leaves the button and flies into the jar at the top of the screen, slowing as it nears it.
void AddFlyTo(Node grid, const ScreenParts& screen) {
    auto& stage = AddCard(grid, "flyCard", "Fly to the jar", kButter);
    auto& jar = Picture(screen.safe, "jar", "icons/gold-pile", TopRight({-100, -70}, {140, 140}));
    auto& send = Button(stage, "flyButton", "icons/star-gold", "Send", Size(260, 130), Tone::Butter);
    auto& star = Picture(screen.canvas, "flyingStar", "icons/star-gold", Center({0, 0}, {90, 90}));
    auto& flight = star.GetObject().Add<LerpToRectTransform>();
    flight.targetRectTransform = jar.GetObject().Get<ui::RectTransform>();
    star.GetObject().SetActive(false);
    send.onClick.Add(flight, [&star, &send] {
        star.GetObject().SetPosition(send.GetObject().Position());
        star.GetObject().SetActive(true);
    });
}

/// Holding the button counts up, a step each tenth of a second after the first second.
void AddLongPress(Node grid) {
    auto& stage = AddCard(grid, "holdCard", "Hold", kLeaf);
    auto& count = Label(stage, "holdCount", "Held 0 times", TopBand(-30, 60), kBody);
    auto& hold = Button(stage, "holdButton", "Hold me", Bottom({0, 70}, {300, 130}), Tone::Leaf);
    auto& press = hold.GetObject().Add<DetectButtonLongPress>();
    auto held = std::make_shared<int>(0);
    press.onLongPressDo.Add(press, [&count, held] { count.SetText("Held " + std::to_string(++*held) + " times"); });
    press.afterLongPressDo.Add(press, [&count, held] {
        if (*held == 0) count.SetText("Hold it longer");
    });
}

/// Two buttons for a colour relay: every target its colour at once, or the next one alone.
template <class Handler>
void AddPaintButtons(Node stage, std::string_view prefix, Handler& handler, Tone tone) {
    auto& buttons = Row(stage, "buttons", BottomBand(50, 100), 16);
    Button(buttons, std::string(prefix) + "AllButton", "All", Size(190, 100), tone).onClick.Add(handler, [&handler] {
        handler.SetAllColor();
    });
    auto next = std::make_shared<int>(0);
    Button(buttons, std::string(prefix) + "OneButton", "One", Size(190, 100), Tone::Cream)
        .onClick.Add(handler, [&handler, next] {
            handler.SetIndexColor(*next);
            *next = (*next + 1) % int(handler.colorTarget.size());
        });
}

const std::vector<Color> kPaints{kCoral, kTeal, kDenim};

/// Paints blank swatches, each with its own colour.
void AddPaint(Node grid) {
    auto& stage = AddCard(grid, "paintCard", "Paint", kBerry);
    auto& row = Row(stage, "swatches", TopBand(-45, 90), 24);
    auto& images = stage.Add<ComponentHandler::ImageColorHandler>();
    images.colorTarget = kPaints;
    for (const char* name : {"swatch1", "swatch2", "swatch3"})
        images.imageTarget.emplace_back(Panel(row, name, Size(100, 90), kPaper));
    AddPaintButtons(stage, "paint", images, Tone::Berry);
}

/// Inks the names of the colours, each in its own.
void AddInk(Node grid) {
    auto& stage = AddCard(grid, "inkCard", "Ink", kOak);
    auto& row = Row(stage, "words", TopBand(-45, 90), 12);
    auto& texts = stage.Add<ComponentHandler::TextColorHandler>();
    texts.colorTarget = kPaints;
    for (const char* name : {"Coral", "Teal", "Denim"})
        texts.textTarget.emplace_back(Label(row, name, name, Size(125, 90), kBody));
    AddPaintButtons(stage, "ink", texts, Tone::Sky);
}

/// A switch whose two states each set off their own relay: the lamp lights and goes out.
void AddLamp(Node grid) {
    auto& stage = AddCard(grid, "lampCard", "Lamp", kSky);
    auto& lamp = Picture(stage, "lamp", "icons/hint", Left({80, 20}, {110, 110}), kInk.WithAlpha(0.35f));
    auto& words = Label(stage, "lampState", "Off", Left({80, -65}, {140, 60}), kCaption);
    auto& relay = stage.Add<ComponentHandler::MiscEventHandler>();
    relay.onActiveAction.Add(relay, [&lamp, &words] {
        lamp.color = kButter;
        words.SetText("On");
    });
    relay.onInactiveAction.Add(relay, [&lamp, &words] {
        lamp.color = kInk.WithAlpha(0.35f);
        words.SetText("Off");
    });
    Toggle(stage, "lampSwitch", Right({-110, 0}, {150, 90})).onValueChanged.Add(relay, [&relay](bool isOn) {
        if (isOn)
            relay.InvokeActiveAction();
        else
            relay.InvokeInactiveAction();
    });
}

/// Draws one of four matching pairs of colours for a little flag.
void AddColorPair(Node grid) {
    auto& stage = AddCard(grid, "pairCard", "Colour pair", kMint);
    auto& flag = Box(stage, "flag", Left({105, 0}, {170, 130}));
    auto& pair = stage.Add<SceneFadeView>();
    pair.primaryColor = {kCoral, kTeal, kDusk, kPine};
    pair.secondaryColor = {kButter, kRose, kLilac, kMint};
    pair.primaryColorImage = Panel(flag, "primary", Fill(), kPaper);
    pair.secondaryColorImage = Panel(flag, "secondary", Fill(40), kCream);
    pair.Init();
    Button(stage, "pairButton", "Draw", Right({-115, 0}, {200, 120}), Tone::Mint).onClick.Add(pair, [&pair] {
        pair.Init();
    });
}

/// Stops every touch on the gallery for three seconds.
void AddLock(Node grid, engine::Object& screen) {
    constexpr float kLockSeconds = 3;
    auto& stage = AddCard(grid, "lockCard", "Lock", kWalnut);
    auto& state = Label(stage, "lockState", "Every card can be touched", TopBand(-30, 60), kCaption);
    auto& group = stage.Add<GraphicRaycasterGroup>();
    group.graphicRaycasterList.emplace_back(*screen.Get<ui::GraphicRaycaster>());
    Button(stage, "lockButton", "icons/lock", "Lock", Bottom({0, 70}, {300, 130}), Tone::Cream)
        .onClick.Add(group, [&group, &state] {
            group.DisableAll();
            state.SetText("No card for three seconds");
            group.After(kLockSeconds, [&group, &state] {
                group.EnableAll();
                state.SetText("Every card can be touched");
            });
        });
}

void Build(engine::Object& root) {
    const ScreenParts screen = Screen(root, "demo", sorting::kPopUp);
    Backdrop(screen.canvas, kLagoon);
    Ribbon(screen.safe, "title", "Effects", Top({0, -20}, {640, 120}));
    auto& grid =
        Grid(screen.safe, "cards", 2, kCardSize, Center({0, -70}, {2 * kCardSize.x + 24, 4 * kCardSize.y + 72}), 24);
    AddIris(grid, root);
    AddFlyTo(grid, screen);
    AddLongPress(grid);
    AddPaint(grid);
    AddInk(grid);
    AddLamp(grid);
    AddColorPair(grid);
    AddLock(grid, screen.canvas);
}

}  // namespace

engine::SceneDefinition EffectsDemoScene() { return {std::string(kEffectsDemoScene), Build}; }

}  // namespace scenes
