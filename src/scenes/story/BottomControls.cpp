/*
 * Builds the lower part of the story screen: three pouches in one frame, holding a scrolling row
 * of listings, the furniture bag with its tries, and a grid of search targets, with a hint button
 * beside them. AddBottomControls stores the parts in the StoryCanvas and returns the row's content
 * for the listings to go into. Onlooker and FoundTick are not called by the play; they read its
 * state in their own Update.
 */
#include "engine/scene/Time.h"
#include "scenes/story/ScreenControls.h"
#include "scenes/story/ScreenTouches.h"
#include "scenes/theme/Theme.h"
#include "story/play/StageController.h"
#include "story/screen/FurnitureBag.h"

namespace scenes {
namespace {

using namespace theme;

constexpr float kPouchHeight = 334, kStripHeight = 410, kFlapHeight = 88;
/// The safe area's least bottom margin, which the pouch reaches into.
constexpr float kBottomMargin = 45;
/// More than any notch or system bar takes.
constexpr float kOverhang = 400;
constexpr int kTries = 3, kTargets = 10, kTargetColumns = 5;

/// Pemble watches the play: delighted at a hit, puzzled at a miss.
class Onlooker : public engine::Component {
public:
    engine::Ref<ui::Image> body;

private:
    static constexpr double kFeelingSeconds = 1;

    void Update() override {
        const StageController* play = StageController::Running();
        // With no play running the state counts as Panning, which stirs no feeling, so Pemble
        // drifts back to content.
        const auto state = play ? play->state : DragController::State::Panning;
        if (state == DragController::State::Successful) Feel(delighted_);
        if (state == DragController::State::Failed) Feel(puzzled_);
        // Feel moves calmAt_ on in each frame that the hit or miss lasts, so the pose ends a
        // second after the last such frame: a hit from 10.0 to 10.2 s is over after 11.2 s. The
        // sprite is set just when it differs.
        if (engine::Time().time > calmAt_ && body->GetSprite() != content_) body->SetSprite(content_);
    }

    void Feel(const engine::Sprite& pose) {
        if (body->GetSprite() != pose) body->SetSprite(pose);
        calmAt_ = engine::Time().time + kFeelingSeconds;
    }

    engine::Sprite content_ = engine::LoadSprite(kPemble), delighted_ = engine::LoadSprite(kPembleDelighted),
                   puzzled_ = engine::LoadSprite(kPemblePuzzled);
    double calmAt_ = 0;
};

/// Ticks a hidden object's card once its button is locked, which is how the search marks a find.
class FoundTick : public engine::Component {
public:
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Image> picture, tick;

private:
    void Update() override {
        // The tick's own active state serves as the flag that the card is done, so the changes
        // below are made once for a find.
        if (button->interactable || tick->GetObject().ActiveSelf()) return;
        tick->GetObject().SetActive(true);
        button->targetGraphic->color = kMint;
        picture->SetAlpha(0.4f);
    }
};

/// Inactive: the controller shows the one of its mode.
engine::Object& AddPouch(Node bottom, std::string name, float height) {
    // The band is placed by its middle, so half the height stands it on the frame's lower edge: a
    // height of 334 is centred at 167.
    auto& pouch = Box(bottom, std::move(name), BottomBand(height / 2, height));
    auto& pemble = Character(pouch, "pemble", kPemble, TopLeft({156, -34}), 0.74f);
    pouch.Add<Onlooker>().body = pemble;
    auto& cloth = AddGingham(pouch, height);
    cloth.raycastTarget = true;
    Shield(cloth, "bag");
    pouch.SetActive(false);
    return pouch;
}

ui::RectTransform& AddListings(StoryCanvas& canvas, Node pouch) {
    auto& view = ScrollRow(pouch, "pouch", BottomBand(140, 280), 0);
    Node(view.content)->Get<ui::HorizontalLayout>()->SetAlignment(ui::anchor::kLeft).SetPadding({30, 0, 30, 0});
    // The scroller goes on the canvas's object, which does not switch off with the pouch.
    canvas.GetObject().Add<HorizontalScrollToTarget>().scrollRect = view;
    return *view.content;
}

void AddTries(FurnitureBag& bag, Node pouch) {
    auto& card = Card(pouch, "tries", Bottom({344, 140}, {320, 176}), kCream);
    Label(card, "label", Text("level.tries"), TopBand(-42, 52, 24), kBody.Sized(38));
    auto& marks = Row(card, "marks", Bottom({0, 60}), 0);
    // The crosses enter the list from left to right, so the bag can address a try by its index.
    for (int i = 0; i < kTries; ++i) bag.crossObjectList.emplace_back(Picture(marks, "try", "hud/try"));
    bag.inactiveColor = kPaper.WithAlpha(0.25f);
}

FurnitureBag& AddBag(Node pouch) {
    auto& bubble = Bubble(pouch, "tip", Text("level.pull"), Bottom({-350, 140}, {310, 176}), Side::Right);
    Place(LabelOf(bubble), Fill(22));
    LabelOf(bubble).SetAutoSize(26, 38);

    auto& widget = Box(pouch, "furnitureBag", Bottom({0, 196}, {330, 330}));
    MakeTouchable(widget);
    Shield(widget, "bag");
    auto& bag = widget.Add<FurnitureBag>();
    bag.rectTransform = ui::RectOf(widget);
    bag.pouchImage = Picture(widget, "pouchImage", "hud/bag");
    bag.pouchTransform = bag.pouchImage->Rectangle();

    auto& stars = AddBurst(widget, "starParticle", "ui/star", Top({0, -70}));
    stars.direction = {20, 160};
    // The burst begins inactive and returns to that once it has run, so activating it again can
    // play it anew.
    stars.deactivateWhenDone = true;
    stars.AddBurst(0, 16);
    bag.starParticle = stars.GetObject();
    bag.starParticle->SetActive(false);
    AddTries(bag, pouch);
    return bag;
}

ui::Button& AddTarget(Node grid) {
    auto& button = MakeButton(Card(grid, "target", Size(190, 136), kCream));
    // White, so that locking the button does not tint the card and FoundTick's mint shows as it
    // is.
    button.disabledTint = kWhite;
    auto& found = button.GetObject().Add<FoundTick>();
    found.button = button;
    found.picture = Picture(button, "picture", "", Fill({18, 12, 18, 12}));
    found.tick = Picture(button, "tick", "icons/tick", Size(110, 110));
    found.tick->GetObject().SetActive(false);
    SpringUp(found.tick);
    return button;
}

void AddTargets(StoryCanvas& canvas, Node strip) {
    // Ten cards in five columns make two rows. With the gaps of 12 they take 998 by 284, which
    // fits the strip's height of 410.
    auto& grid = Grid(strip, "targets", kTargetColumns, {190, 136}, Bottom({0, 190}), 12);
    // The cards are made without a picture; the search fills them through searchStickerImageList.
    for (int i = 0; i < kTargets; ++i) canvas.searchStickerImageList.emplace_back(AddTarget(grid));
}

}  // namespace

// Reaches 45 below the safe area. The end screens build their tray and cast in the same frame, so
// a change here moves those as well.
engine::Object& AddPouchFrame(Node safe, std::string name) {
    return Box(safe, std::move(name), Fill({0, 0, 0, -kBottomMargin}));
}

ui::Image& AddGingham(Node parent, float height) {
    constexpr float kTuck = 4;
    // The cloth runs from 400 below the frame to 4 short of the given height, and 400 past either
    // side. For 334 that is a band of 730 centred at -37, so from -400 to 330. The flap, 88 high
    // and centred 40 under the cloth's top, then ends at exactly 334 and hides the cloth's upper
    // edge.
    const Spot spot = BottomBand((height - kTuck - kOverhang) / 2, height - kTuck + kOverhang, -kOverhang);
    auto& cloth = Tiles(parent, "gingham", "backdrops/gingham", spot);
    Tiles(cloth, "flap", "backdrops/flap", TopBand(kTuck - kFlapHeight / 2, kFlapHeight));
    return cloth;
}

ui::RectTransform& AddBottomControls(StoryCanvas& canvas, Node safe, engine::Object& counterPlate) {
    auto& bottom = AddPouchFrame(safe, "bottomGroup");
    canvas.bottomGroup = ui::RectOf(bottom);

    // The field is filled before the next call reads it to add the contents; the other two modes
    // keep the same order.
    canvas.gameMode1BottomObject = AddPouch(bottom, "gameMode1BottomObject", kPouchHeight);
    ui::RectTransform& listings = AddListings(canvas, canvas.gameMode1BottomObject);
    canvas.gameMode2BottomObject = AddPouch(bottom, "gameMode2BottomObject", kPouchHeight);
    canvas.furnitureBag = AddBag(canvas.gameMode2BottomObject);
    canvas.gameMode3BottomObject = AddPouch(bottom, "gameMode3BottomObject", kStripHeight);
    AddTargets(canvas, canvas.gameMode3BottomObject);
    Displace(canvas.gameMode3BottomObject, counterPlate);

    // Counted up from kPouchHeight, so the button moves along if that height changes.
    const Spot hint = BottomRight({-116, kPouchHeight + 106}, {152, 162});
    canvas.showAdHintButton = AddRoundButton(bottom, "showAdHintButton", "icons/hint", hint);
    SpringUp(canvas.showAdHintButton);
    return listings;
}

}  // namespace scenes
