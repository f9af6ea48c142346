/*
 * Lets a tester shift the framework clock and watch the result. The section reads days and hours
 * from its inputs and hands NTimeManager one offset, which its own Update and the TimeDebug line
 * then show through CurrentTime. The offset lives in NTimeManager, not in these components, so
 * both change the same one and the last write wins.
 */
#include "qa/popup/TimeCheatsUISection.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Scenes.h"
#include "framework/time/CastleTime.h"
#include "framework/time/NTimeManager.h"
#include "shell/boot/QuobStudio.h"

namespace VeloFramework::Cheats {
namespace {

using Velomark::TimeManager::NTimeManager;

constexpr std::string_view kShownPattern = "dd/MM/yyyy hh:mm tt";

/// An empty input counts as 0; nothing for a text that is no whole number.
std::optional<int> WholeOrZero(const ui::InputField& input) {
    return input.GetText().empty() ? std::optional<int>(0) : engine::ParseInt(input.GetText());
}

}  // namespace

void TimeCheatsUISection::Awake() {
    overwriteTimeButton->onClick.Add(this, [this] { OnOverwriteHoursButtonClick(); });
    resetTimeButton->onClick.Add(this, [this] { OnResetTimeButtonClick(); });
    reloadSceneButton->onClick.Add(this, [this] { OnReloadSceneButtonClick(); });
}

// The section starts with a zero offset, so one set earlier does not carry on past this point.
void TimeCheatsUISection::Start() { NTimeManager::OverwriteCurrentTime({}); }

void TimeCheatsUISection::Update() {
    currentTimeText->SetText("Current: " + CastleTime::Now().Format(kShownPattern));
    overwrittenTimeText->SetText("Overwritten: " + NTimeManager::CurrentTime().Format(kShownPattern));
}

void TimeCheatsUISection::OnOverwriteHoursButtonClick() {
    const std::optional<int> days = WholeOrZero(*daysInputField), hours = WholeOrZero(*hoursInputField);
    // Both inputs must be readable before anything changes; one bad text leaves the offset as it
    // was.
    if (!days || !hours) return;
    // Days and hours add up: 1 and 6 give an offset of 30 hours, 2 and an empty input give 48.
    NTimeManager::OverwriteCurrentTime(engine::TimeSpan::FromDays(*days) + engine::TimeSpan::FromHours(*hours));
    NotifyResult("Time Overwritten");
}

void TimeCheatsUISection::OnResetTimeButtonClick() {
    NTimeManager::OverwriteCurrentTime({});
    NotifyResult("Time Reset");
}

void TimeCheatsUISection::OnReloadSceneButtonClick() {
    // Reported before the load is asked for, while this section's scene is still in place.
    NotifyResult("Scene Reloaded");
    engine::Scenes().Load(kLoadingScene, engine::LoadMode::Single);
}

std::string TimeDebug::Line() {
    const engine::TimeSpan offset = NTimeManager::OverwrittenTime();
    return NTimeManager::CurrentTime().Format("yyyy/MM/dd HH:mm:ss") + " (" + (offset.Hours() > 0 ? "+" : "") +
           offset.ToString() + ")";
}

void TimeDebug::OnEnable() {
    if (!checkTimer || !DateTimeUI) return;
    // The toggle takes over the text's present state without notifying, so that enabling does not
    // itself switch the text.
    checkTimer->SetOnWithoutNotify(DateTimeUI->GetObject().ActiveSelf());
    // Removed before it is added, since OnEnable can run many times and each run would otherwise
    // leave one more handler.
    checkTimer->onValueChanged.Remove(this);
    checkTimer->onValueChanged.Add(this, [this](bool on) { ShowTimer(on); });
}

void TimeDebug::FixedUpdate() {
    const std::string line = Line();
    if (DateTimeUI) DateTimeUI->SetText(line);
    if (DateTime) DateTime->SetText(line);
}

void TimeDebug::OverwriteHours() {
    const std::string& text = OverwritenHours->GetText();
    // Unlike in the section's inputs, an empty text is not turned into 0 here; it goes to ParseInt
    // as it is.
    engine::log::Info(text);
    const std::optional<int> hours = engine::ParseInt(text);
    if (!hours) return;
    engine::log::Info("{}", *hours);
    NTimeManager::OverwriteCurrentTime(engine::TimeSpan::FromHours(*hours));
}

void TimeDebug::ShowTimer(bool value) {
    if (DateTimeUI) DateTimeUI->GetObject().SetActive(value);
}

}  // namespace VeloFramework::Cheats
