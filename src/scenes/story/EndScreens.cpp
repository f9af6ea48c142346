/*
 * Builds what follows the end of a level: a flash, the title with its cast and confetti, the
 * result with three stars, the failure dialog and the gold reward. AddEndScreens stores the parts
 * in the StoryCanvas and hides those that it passes through Hidden. The animators have a default
 * state and the star cards act in OnEnable, so a screen comes to life by being activated, and what
 * it displays has to be set before that.
 */
#include "scenes/story/EndScreens.h"

#include "scenes/hub/Counters.h"
#include "scenes/story/ScreenControls.h"
#include "scenes/story/ScreenTouches.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;
using engine::Ease;

constexpr float kTrayHeight = 334;
/// From the title's first frame until the reward comes.
constexpr float kTitleSeconds = 0.5f;

// Returns its argument, so a screen can be built, hidden and stored in one expression.
engine::Object& Hidden(engine::Object& object) {
    object.SetActive(false);
    return object;
}

/// Lights up a star's card if the star was earned, which is when the level's screen has left it its colour.
class StarCard : public engine::Component {
public:
    engine::Ref<ui::Image> card, star;
    engine::Ref<engine::Object> shine;

private:
    void OnEnable() override {
        // Read at the moment of activation, so the stars need their final colours before the
        // result is shown; a later change goes unnoticed until the next activation. The test is
        // exact: any colour but white counts as not earned. The empty sprite put in below is not
        // taken back here.
        const bool isEarned = star->color == kWhite;
        shine->SetActive(isEarned);
        card->color = isEarned ? Light(kButter) : kPaper;
        if (!isEarned) star->SetSprite(engine::LoadSprite("icons/star-empty"));
    }
};

ui::Button& AddWayHome(Node safe, std::string name) {
    auto& button = AddRoundButton(safe, std::move(name), "icons/home", TopLeft({108, kTopButtonY}));
    SpringUp(button);
    return button;
}

/// A flash, and sparkles that fly out of the room.
engine::Object& AddFlourish(Node parent) {
    auto& flourish = Box(parent, "stage1");
    auto& glow = Picture(flourish, "glow", "ui/glow", Size(1800, 1800));
    auto& animator = flourish.Add<engine::Animator>();
    // The glow is brightest at 0.15 s, stops growing at 0.5 s and is gone at 0.8 s, so it fades
    // while it spreads.
    animator.AddState("Show")
        .Scale(glow.GetObject(), {{0, 0.3f}, {0.5f, 1.2f, Ease::OutCubic}})
        .Alpha(glow, {{0, 0}, {0.15f, 1}, {0.8f, 0, Ease::InQuad}});
    animator.defaultState = "Show";

    auto& sparkles = AddBurst(flourish, "sparkles", "ui/sparkle", {});
    sparkles.colors = {kWhite, kCream, kButter};
    sparkles.lifetime = {0.6f, 0.9f};
    sparkles.startSize = {60, 130};
    sparkles.speed = {900, 2400};
    // Without gravity the sparkles do not sink, unlike the confetti, which keeps the value that
    // AddBurst gives it.
    sparkles.gravity = {0, 0};
    sparkles.radius = 160;
    sparkles.AddBurst(0, 40);
    return flourish;
}

/// Two party poppers, from the bottom corners.
void AddConfetti(Node parent) {
    for (const float side : {-1.0f, 1.0f}) {
        auto& popper = AddBurst(parent, "confetti", "ui/confetti", Center({side * 540, -420}));
        popper.lifetime = {2.6f, 4};
        popper.startSize = {26, 44};
        popper.speed = {1400, 4400};
        // Angles in degrees, with 90 straight up. The left popper, side -1, fires between 54 and
        // 86 and the right one between 94 and 126, so both lean inward by 20 with a spread of 16
        // either way.
        popper.direction = {90 + side * 20 - 16, 90 + side * 20 + 16};
        // Three bursts of 28 make 84 pieces for a popper, 168 in all.
        for (const float time : {0.1f, 0.5f, 1.1f}) popper.AddBurst(time, 28);
    }
}

/// The cast comes up behind the reward's tray.
void AddCheeringCast(Node frame) {
    // The feet stand at 320, 14 under the tray's upper edge, so that the tray covers them; this
    // holds because both are built in a pouch frame. The delays count from kTitleSeconds: Pemble
    // rises at 0.6 s, Odile at 0.7 s and Burdock at 0.8 s.
    const auto add = [&frame](std::string name, std::string_view sprite, Spot feet, float scale, float delay) {
        auto& place = Box(frame, std::move(name), feet);
        Character(place, "body", sprite, {}, scale);
        SpringUp(place, kTitleSeconds + delay);
    };
    add("pemble", kPembleDelighted, Bottom({-360, kTrayHeight - 14}), 0.95f, 0.1f);
    add("burdock", kBurdock, Bottom({270, kTrayHeight - 14}), 0.72f, 0.3f);
    add("odile", kOdile, Bottom({428, kTrayHeight - 14}), 0.8f, 0.2f);
}

engine::Object& AddTitle(Node parent, const LevelData::BookData::Level& level) {
    auto& title = Box(parent, "stage2");
    auto& safe = SafeArea(title);
    auto& banner = Box(safe, "banner", Top({0, -170}, {900, 260}));
    Rays(banner, Size(760, 760), kCream.WithAlpha(0.55f));
    Garland(title, 6);
    Pill(banner, "levelName", level.name, Center({0, -92}, {480, 92}));
    Ribbon(banner, "praise", Text("level.lovely"), Size(540)).GetObject().SetLocalScale(1.35f);
    for (const Vec2& place : {Vec2{-400, -110}, Vec2{390, 96}, Vec2{330, -130}, Vec2{-250, 112}})
        Sparkle(banner, Center(place, {64, 64}), 1.6f + place.x / 900, kCream);
    AddCheeringCast(AddPouchFrame(safe, "cast"));
    AddConfetti(title);
    return title;
}

void AddStar(StoryCanvas& canvas, Node row, std::string_view sprite) {
    // Counts the stars added so far, so the three come at 0.2, 0.48 and 0.76 s. The star must
    // therefore join the list after this line, and the list must be empty before the first call.
    const float delay = 0.2f + 0.28f * float(canvas.scoreStar.size());
    auto& card = Card(row, "starCard", Size(252, 300));
    auto& look = card.GetObject().Add<StarCard>();
    const Spot spot = Top({0, -116}, {220, 220});
    look.card = card;
    look.shine = Box(card, "shine", spot);
    Rays(look.shine, Size(250, 250), kWhite.WithAlpha(0.8f));
    look.star = Picture(card, "scoreStar", sprite, spot);
    SpringUp(look.shine, delay);
    SpringUp(look.star, delay);
    // Hung on the shine, which StarCard switches off for a star that was not earned, so such a
    // star throws no sparkles. For the others they come 0.1 s after the star starts to rise.
    AddBurst(look.shine, "sparkles", "ui/star", {}).AddBurst(delay + 0.1f, 12);
    canvas.scoreStar.push_back(look.star);
    canvas.scoreTimeTMP.emplace_back(Label(card, "scoreTimeTMP", "", BottomBand(50, 64, 20), kBody.Sized(48)));
}

engine::Object& AddResult(StoryCanvas& canvas, Node safe) {
    auto& result = Box(safe, "gameMode2CompleteObj");
    auto& panel = Panel(result, "panel", Center({0, 0}, {920, 620}));
    Label(panel, "caption", Text("level.yourTime"), TopBand(-76, 60, 80));
    auto& time = Row(panel, "time", Top({0, -166}), 6);
    Picture(time, "icon", "icons/timer", Size(110, 110));
    canvas.completedScoreTimeTMP = Label(time, "completedScoreTimeTMP", "", Size(280, 120), kDisplay.Colored(kButter));
    auto& stars = Row(panel, "stars", Bottom({0, 216}), 22);
    // This order sets the indices of both scoreStar and scoreTimeTMP: silver 0, gold 1, iridium 2.
    for (const char* sprite : {"icons/star-silver", "icons/star-gold", "icons/star-iridium"})
        AddStar(canvas, stars, sprite);
    PopAnimator(result, panel);
    canvas.goToMainButton.emplace_back(AddWayHome(result, "goToMainButton"));
    return result;
}

engine::Object& AddFailure(StoryCanvas& canvas, Node safe) {
    const DialogParts dialog =
        Dialog(safe, "gameMode2IncompleteObj", Text("level.ohDear"), {.character = kPemblePuzzled});
    // Raises the panel by 40 from the middle.
    ui::RectOf(dialog.panel).SetAnchoredY(40);
    canvas.incompleteTMP = Paragraph(dialog.content, "incompleteTMP", "", 760, kHeading);
    const CounterParts energy = Counter(dialog.content, "energy", "icons/energy", Size(270, 92), false);
    energy.amount.GetObject().name = "retryEnergyTMP";
    canvas.retryEnergyTMP = energy.amount;
    canvas.goToMainButton.emplace_back(
        Button(dialog.buttons, "goToMainButton", "icons/home", Text("level.menu"), {}, Tone::Cream));
    canvas.retryButton = Button(dialog.buttons, "retryButton", "icons/replay", Text("level.retry"));
    return dialog.root;
}

/// What to do above, and the gold that it brings below. Returns the amount.
ui::Text& AddOffer(ui::Button& button, const StringT& deed, std::string_view coins, std::string name, int gold) {
    Label(button, "deed", deed, TopBand(-44, 54, 44), kOnColor);
    auto& prize = Row(button, "prize", Bottom({0, 78}), 4);
    Picture(prize, "coins", coins, Size(96, 96));
    // Three digits need more room than two: an amount of 50 gets a width of 110, and 100 gets 140.
    return Label(prize, std::move(name), std::to_string(gold), Size(gold < 100 ? 110 : 140, 96), kTitle.Sized(72));
}

engine::Object& AddReward(StoryCanvas& canvas, Node safe) {
    auto& reward = AddPouchFrame(safe, "goldRewardGroup");
    auto& tray = Box(reward, "tray");
    AddGingham(tray, kTrayHeight);
    const Vec2 size{460, 204};
    canvas.rewardButton = BlankButton(tray, "rewardButton", Bottom({-250, 150}, size), Tone::Butter);
    // The amount shown comes from the StoryCanvas constant, so the label follows when the reward
    // is changed there.
    canvas.rewardAmountTMP =
        AddOffer(*canvas.rewardButton, Text("level.collect"), "icons/gold", "rewardAmountTMP", StoryCanvas::kReward);
    canvas.adsRewardButton = BlankButton(tray, "adsRewardButton", Bottom({250, 150}, size), Tone::Leaf);
    canvas.adsRewardAmountTMP = AddOffer(*canvas.adsRewardButton, Text("level.watchAd"), "icons/gold-pile",
                                         "adsRewardAmountTMP", StoryCanvas::kAdReward);
    Pulse(Picture(canvas.adsRewardButton, "video", "icons/video", TopRight({-18, 24}, {104, 104})), 1.1f);

    auto& animator = reward.Add<engine::Animator>();
    // Moves the tray and not the group: it starts its own height, 334, below its place and is up
    // after 0.22 s, with its buttons, which are its children.
    animator.AddState("Show").PositionY(tray, {{0, -kTrayHeight}, {0.22f, 0, Ease::OutCubic}});
    animator.defaultState = "Show";
    return reward;
}

}  // namespace

void AddEndScreens(StoryCanvas& canvas, Node parent, const LevelData::BookData::Level& level) {
    // The two stages hang on the parent itself, so the flash and the confetti can reach past the
    // safe area; the screens with buttons below share one safe area.
    canvas.stage1 = Hidden(AddFlourish(parent));
    canvas.stage2 = Hidden(AddTitle(parent, level));
    auto& safe = SafeArea(parent);
    canvas.menuButton = AddWayHome(safe, "menuButton");
    // The corner button goes in first, so goToMainButton holds it at 0, the result's button at 1
    // and the failure's at 2. Moving the calls below would change those indices.
    canvas.goToMainButton.push_back(canvas.menuButton);
    // Hides the button's own object; the list and menuButton refer to the same button, so showing
    // it through either will do.
    Hidden(canvas.menuButton->GetObject());
    canvas.gameMode2CompleteObj = Hidden(AddResult(canvas, safe));
    canvas.gameMode2IncompleteObj = AddFailure(canvas, safe);
    canvas.goldRewardGroup = Hidden(AddReward(canvas, safe));
    // The texts are reached by position, 0 for praise up to 3 for running out of time, so a new
    // one belongs at the end.
    canvas.uiText = AddTextList(*parent, {"level.lovely", "level.ohDear", "level.outOfTries", "level.outOfTime"});
}

}  // namespace scenes
