/*
 * Builds a scene in which testers try the framework's clock, a popup stack, a curtain, a link out
 * of the game and a saved variable. Build lays out one column and passes it, or a row in it, to
 * the Add functions; the order of their calls is the order of the widgets from top to bottom. A
 * button's click goes to a component that was added beside it, such as TimeTest or the popup
 * stack. What has to cover the demonstrations hangs from the scene's root or the canvas, not from
 * the column.
 */
#include "scenes/framework/DemoScene.h"

#include "engine/storage/Deployment.h"
#include "framework/popups/CurtainObject.h"
#include "framework/popups/NotificationPopup.h"
#include "framework/popups/PopupNavigationController.h"
#include "framework/screen/LocalizationString.h"
#include "framework/screen/ScreenSetup.h"
#include "framework/time/NTimeManager.h"
#include "framework/time/TimeTest.h"
#include "framework/variables/SaveManager.h"
#include "framework/variables/TestSaveManager.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;
using Velomark::TimeManager::NTimeManager;
using Velomark::TimeManager::TimeManagementUI;

/// The title in the device's language, with the game's name put in.
void TitleByDeviceLanguage(ui::Text& title) {
    auto& text = title.GetObject().Add<LocalizationString>();
    text.mydata = {{engine::DeviceLanguage::English, "{GameName}: framework demonstrations"},
                   {engine::DeviceLanguage::Spanish, "{GameName}: demostraciones del marco"},
                   {engine::DeviceLanguage::French, "{GameName} : démonstrations du cadre"}};
    text.myText = title;
}

// The name and both colours come from the block itself, so a tile follows whatever the
// configuration holds for that period.
void AddPeriodTile(Node grid, std::string name, std::string_view caption, const TimeManagementUI& block) {
    auto& tile = Panel(grid, std::move(name), Fill(), block.periodColor);
    Label(tile, "label", std::string(caption) + std::string(NameOf(block.ownerPeriod)), Fill(),
          kBody.Colored(block.textColor));
}

/// The period of the day that the framework's clock is in, and the one after it: side by side when the screen lies
/// on its side, one above the other when it stands.
void AddDayPeriods(Node column) {
    auto& area = Box(column, "dayPeriods", Size(900, 260));
    auto& grid = Grid(Box(Box(area, "frame"), "inset"), "grid", 0, {100, 100}, Fill(), 16);
    grid.GetObject().Add<Calcule>().Grid = grid;

    const std::vector<TimeManagementUI> day = NTimeManager::Config().GetArrangedTimeDay();
    // A day without blocks leaves the area without tiles. Going on would clamp to an upper bound
    // of -1, below the lower one, and then take a remainder by zero.
    if (day.empty()) return;
    const int now = NTimeManager::Config().GetCurrentTimePeriod(NTimeManager::CurrentTime());
    // The period serves as an index into the day, so it is held inside it: with 24 blocks, -1
    // becomes 0 and 30 becomes 23.
    const size_t current = size_t(std::clamp(now, 0, int(day.size()) - 1));
    // Neighbouring blocks can share an owner, so the search steps on to the first block with
    // another one, going round the end of the day. With owners A, A, B, B and current 0, it passes
    // 1 and stops at 2; with current 3 it wraps to 0 and stays there. If one period owns the whole
    // day, it comes back to current and stops, and both tiles show the same block.
    size_t next = (current + 1) % day.size();
    while (next != current && day[next].ownerPeriod == day[current].ownerPeriod) next = (next + 1) % day.size();
    AddPeriodTile(grid, "currentPeriod", "Now: ", day[current]);
    AddPeriodTile(grid, "nextPeriod", "Next: ", day[next]);
}

/// A notification from a popup stack of the scene's own, which sits over the demonstrations. Its button comes after
/// two seconds.
void AddNotice(Node row, engine::Object& root) {
    using namespace Velomark::CentrilizedManager;
    // Sorted one above the leave dialog and two above the demonstrations, so a notification covers
    // both.
    auto& stack =
        ui::AddOverlayCanvas(root, "popUps", sorting::kTesterTools + 2).GetObject().Add<PopupNavigationController>();
    Button(row, "noticeButton", "A notification", Size(440, 130), Tone::Butter).onClick.Add(stack, [&stack] {
        auto* notice = stack.GetPopup<NotificationPopup>();
        // Without a popup the click ends here, as all the lines below dereference it.
        if (!notice) return;
        notice->title()->SetText("Notification");
        notice->Configure({.localizedText = "Its button comes after two seconds.",
                           .icon = engine::LoadSprite("icons/star-gold"),
                           .waitTime = 2,
                           .openMode = StoryAlertOpenMode::waitToCloseByUserInput});
        // Accepting pops the stack, which undoes the push below. The push comes last, when the
        // title, the message and this action are already in place.
        notice->SetOnAccept(stack.PopAction());
        stack.PushNavigationItem(*notice);
    });
}

/// A curtain that drops over the whole screen and rises again a second and a half later.
void AddCurtain(Node row, engine::Object& canvas) {
    constexpr float kRaised = 2200, kDropSeconds = 0.6f, kDownSeconds = 1.5f;
    auto& holder = Box(canvas, "curtain");
    auto& curtain = holder.Add<Velomark::CentrilizedManager::CurtainObject>();
    // The character and the words are children of the drape, so moving the drape moves them with
    // it.
    engine::Object& drape = Solid(holder, "drape", kCoral).GetObject();
    Character(drape, "pemble", kPembleDelighted, Center({0, -260}), 1.4f);
    Label(drape, "label", "Back in a moment", Center({0, 260}, {900, 120}), kHeading.Colored(kCream));
    // The drape waits at the height where Enter starts and Exit ends, so it doesn't jump when
    // either state takes over.
    drape.SetLocalPosition(Vec2{0, kRaised});
    auto& animator = drape.Add<engine::Animator>();
    // Falls from 2200 to 0 in 0.6 seconds and bounces as it lands; Exit takes the same path back
    // and gathers speed as it leaves.
    animator.AddState("Enter").PositionY(drape, {{0, kRaised}, {kDropSeconds, 0, engine::Ease::OutBounce}});
    animator.AddState("Exit").PositionY(drape, {{0, 0}, {kDropSeconds, kRaised, engine::Ease::InCubic}});

    Button(row, "curtainButton", "A curtain", Size(440, 130), Tone::Coral).onClick.Add(curtain, [&curtain] {
        curtain.StartRoutine(curtain.EnterExitOnTime(kDownSeconds));
    });
}

/// Asks before the studio's website takes the player out of the game.
void AddWebsiteLink(Node column, engine::Object& root) {
    const DialogParts dialog =
        Dialog(root, "leaveDialog", "Leave the game?", {.sortingOrder = sorting::kTesterTools + 1});
    Paragraph(dialog.content, "message", "The studio's website opens in your browser.", 700);
    // The component sits on an object of its own, outside the dialog that it reaches through
    // panel.
    auto& ask = root.AddChild("OutOfAppPopup").Add<OutOfAppPopup>();
    ask.panel = dialog.root;
    Button(dialog.buttons, "acceptButton", "Open", {}, Tone::Leaf).onClick.Add(ask, [&ask] { ask.Accept(); });
    Button(dialog.buttons, "cancelButton", "Stay", {}, Tone::Cream).onClick.Add(ask, [&ask] { ask.Cancel(); });

    Button(column, "websiteButton", "Studio website", Size(700, 130), Tone::Lilac).onClick.Add(ask, [&ask] {
        // The click only asks: the way to the website is an action handed to Show, and the address
        // is looked up when that action runs, not when the scene is built.
        ask.Show({ask, [] { GoToWebsite::Go_to_website(engine::Deployment().Address("website", "/")); }});
    });
}

void AddTimeButtons(TimeTest& test, Node column) {
    // Capturing by reference is enough here, because add is called only inside this function. The
    // actions stay with the buttons after it returns, so those that need the test capture it
    // themselves.
    const auto add = [&](std::string name, const char* words, std::function<void()> action) {
        Button(column, std::move(name), words, Size(700, 130), Tone::Sky).onClick.Add(test, std::move(action));
    };
    add("setTimerButton", "Time up in 5 s", [&test] { test.SetTimer(); });
    add("totalDaysButton", "Blocks in a day", [&test] { test.GetTotalDays(); });
    add("periodButton", "Period of block 12", [&test] { test.GetPeriodNameByBlock(12); });
    // This action and the next call static members, so they capture nothing.
    add("currentBlockButton", "Current block", [] { TimeTest::GetCurrentBlock(); });
    add("arrangedDayButton", "The day, block by block", [] { TimeTest::GetArrangedInfo(); });
}

void Build(engine::Object& root) {
    const ScreenParts screen = Screen(root, "demo", sorting::kTesterTools);
    // The screen has already put its safe area in the canvas; index 0 moves the backdrop behind
    // it.
    Solid(screen.canvas, "backdrop", kPaper, Fill()).GetObject().SetSiblingIndex(0);
    auto& column = Column(screen.safe, "column", Center({0, 0}, {900, 0}), 30);
    TitleByDeviceLanguage(Label(column, "title", "", Size(900, 110), kHeading));

    auto& test = root.AddChild("TimeTest").Add<TimeTest>();
    // Made before the buttons, so the line of feedback stands above them in the column.
    test.feedback = Label(column, "feedback", "", Size(900, 100), kBody);
    AddTimeButtons(test, column);
    AddDayPeriods(column);
    auto& popUps = Row(column, "popUps", Size(900, 130), 20);
    AddNotice(popUps, root);
    // The curtain goes in the canvas and not in the safe area, whose margins it would otherwise
    // leave uncovered.
    AddCurtain(popUps, screen.canvas);
    AddWebsiteLink(column, root);

    auto& variables = root.AddChild("TestSaveManager").Add<TestSaveManager>();
    // The variable is looked up by name once, while the scene is being built.
    variables.test = Velomark::VeloFramework::SaveManager::GetPersistentVariableBase("Tuning:Lives");
}

}  // namespace

engine::SceneDefinition FrameworkDemoScene() { return {std::string(kFrameworkDemoScene), Build}; }

}  // namespace scenes
