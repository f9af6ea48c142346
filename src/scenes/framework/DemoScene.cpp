#include "scenes/framework/DemoScene.h"

#include "framework/time/TimeTest.h"
#include "framework/variables/SaveManager.h"
#include "framework/variables/TestSaveManager.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

void AddTimeButtons(TimeTest& test, Node column) {
    const auto add = [&](std::string name, const char* words, std::function<void()> action) {
        Button(column, std::move(name), words, Size(700, 130), Tone::Sky).onClick.Add(test, std::move(action));
    };
    add("setTimerButton", "Time up in 5 s", [&test] { test.SetTimer(); });
    add("totalDaysButton", "Blocks in a day", [&test] { test.GetTotalDays(); });
    add("periodButton", "Period of block 12", [&test] { test.GetPeriodNameByBlock(12); });
    add("currentBlockButton", "Current block", [] { TimeTest::GetCurrentBlock(); });
    add("arrangedDayButton", "The day, block by block", [] { TimeTest::GetArrangedInfo(); });
}

void Build(engine::Object& root) {
    const ScreenParts screen = Screen(root, "demo", sorting::kTesterTools);
    Solid(screen.canvas, "backdrop", kPaper, Fill()).GetObject().SetSiblingIndex(0);
    auto& column = Column(screen.safe, "column", Center({0, 0}, {900, 0}), 30);
    Label(column, "title", "Framework demonstrations", Size(900, 110), kHeading);

    auto& test = root.AddChild("TimeTest").Add<TimeTest>();
    test.feedback = Label(column, "feedback", "", Size(900, 100), kBody);
    AddTimeButtons(test, column);

    auto& variables = root.AddChild("TestSaveManager").Add<TestSaveManager>();
    variables.test = Velomark::VeloFramework::SaveManager::GetPersistentVariableBase("Tuning:Lives");
}

}  // namespace

engine::SceneDefinition FrameworkDemoScene() { return {std::string(kFrameworkDemoScene), Build}; }

}  // namespace scenes
