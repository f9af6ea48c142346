#include "shell/hub/Absence.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "shell/save/SaveManager.h"

// Now is rounded as the stored date was, so that exactly three hours later reads as exactly three hours.
engine::TimeSpan TimeSince(double dateOA) {
    return engine::DateTime::FromOADate(SaveManager::GetDateTimeNow()) - engine::DateTime::FromOADate(dateOA);
}

void ApplyDailyReset() {
    SaveManager::Data& data = SaveManager::data;
    const double hours = TimeSince(data.dailyOA).TotalHours();
    engine::log::Info("DailyOASpan, totalHours: {}", int(hours));
    if (hours <= 24) return;

    engine::log::Info("DailyOASpan 24 has passed");
    data.premiumData.energyAds = data.premiumData.goldAds = SaveManager::kDailyAdRefills;
    data.adsDenied = 0;
    data.dailyOA = SaveManager::GetDateTimeNow();
    SaveManager::SaveGame();
}
