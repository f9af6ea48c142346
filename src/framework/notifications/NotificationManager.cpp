/*
 * Builds a local notification and hands it to the platform's notification port, provided that the
 * player may be notified and the time has not passed. The overload that takes a delay turns it
 * into a moment and goes through the other, so both keep the same conditions. Cancelling takes no
 * identifier and clears them all.
 */
#include "framework/notifications/NotificationManager.h"

#include "engine/core/Log.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Notifications.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"

namespace Velomark {
namespace {

bool MayNotify() {
    constexpr int kUnknownAge = 100;
    const engine::Preferences& prefs = engine::Prefs();
    // A missing age reads as 100 and fails the comparison, as does a stored age of 100 or more.
    // The other two settings allow notifications while they are missing: only a lock of 1 or a
    // registration of 0 refuses.
    return prefs.GetInt("PlayerAge", kUnknownAge) < kUnknownAge && prefs.GetInt("NOTIFLOCK", 0) != 1 &&
           prefs.GetInt("NotifcationsRegistered", 1) != 0;
}

}  // namespace

void NotificationManager::CreateNotification(double secondsToWait, const std::string& message, const std::string& title,
                                             const std::string& idNotification, const std::string& soundName) {
    CreateNotification(engine::Now().AddSeconds(secondsToWait), message, title, idNotification, soundName);
}

void NotificationManager::CreateNotification(engine::DateTime returnTime, const std::string& message,
                                             const std::string& title, const std::string& idNotification,
                                             const std::string& /*soundName*/) {
    if (!MayNotify() || engine::Now() > returnTime) return;
    engine::Notification notification{.title = title,
                                      .text = message.empty() ? "ti tiri tiri ti ri... umh!" : message,
                                      .smallIcon = "notifications_box",
                                      .color = engine::kWhite,
                                      .fireTime = returnTime};
    // The first one fires at `returnTime`, and the next a day later.
    if (idNotification == "daily_notify") notification.repeatInterval = engine::TimeSpan::FromDays(1);
    engine::App().Port<engine::Notifications>().Send(notification, idNotification);
    engine::log::Info("Android Notification Registered");
}

void NotificationManager::CancelNotifications() {
    engine::App().Port<engine::Notifications>().CancelAll();
    engine::log::Info("Cancel Notifications");
}

}  // namespace Velomark
