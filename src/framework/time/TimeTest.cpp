/*
 * Exercises the day cycle and a five-second timer whose due date is kept in the preferences.
 * SetTimer schedules the run and stores the date; after a restart, Start finds the key and
 * schedules it again; OnTimeUp removes it.
 */
#include "framework/time/TimeTest.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/hub/Velo.h"
#include "framework/time/NTimeManager.h"

using Velomark::TimeManager::NTimeManager;

void TimeTest::Start() {
    if (engine::Prefs().HasKey(prefKey)) SetScheduleFromPref();
}

void TimeTest::SetTimer() {
    constexpr double kTimerSeconds = 5;
    const engine::DateTime due = engine::Now().AddSeconds(kTimerSeconds);
    Schedule(due);
    engine::Prefs().SetString(prefKey, due.ToString());
}

void TimeTest::SetScheduleFromPref() {
    // Text that does not parse becomes the minimum date, which is long past, so ScheduleNewTask
    // runs OnTimeUp at once and the bad entry is deleted.
    Schedule(engine::DateTime::Parse(engine::Prefs().GetString(prefKey)).value_or(engine::DateTime::Min()));
}

void TimeTest::Schedule(engine::DateTime due) {
    Velo::TimeManager()->ScheduleNewTask({this, "OnTimeUp", [this] { OnTimeUp(); }}, due);
}

void TimeTest::OnTimeUp() const {
    Show("Time Up");
    // Without this, the next start would find the date and report the same timer again.
    engine::Prefs().DeleteKey(prefKey);
}

void TimeTest::GetTotalDays() const { Show(std::to_string(NTimeManager::DayLenght())); }

void TimeTest::GetPeriodNameByBlock(int index) const {
    Show(NameOf(NTimeManager::Config().GetPeriobByBlockIndex(index)));
}

void TimeTest::GetArrangedInfo() {
    for (const auto& block : NTimeManager::Config().GetArrangedTimeDay()) engine::log::Info(NameOf(block.ownerPeriod));
}

void TimeTest::GetCurrentBlock() {
    const int block = NTimeManager::Config().GetCurrentTimePeriod(NTimeManager::CurrentTime());
    engine::log::Info("Curernt Block : {}", block);
    engine::log::Info("Curren Period Name : {}", NameOf(NTimeManager::Config().GetPeriobByBlockIndex(block)));
}

void TimeTest::Show(std::string_view text) const {
    if (feedback) feedback->SetText(std::string(text));
}
