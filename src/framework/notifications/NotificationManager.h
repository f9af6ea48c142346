#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace Velomark {

/// The framework's notifier: one notification at a time, and only for a player whose age is known.
/// `idNotification` is the channel; "daily_notify" repeats every day. Sounds cannot be chosen on this platform.
class NotificationManager : public engine::Component {
public:
    static void CreateNotification(double secondsToWait, const std::string& message, const std::string& title,
                                   const std::string& idNotification, const std::string& soundName = "");
    static void CreateNotification(engine::DateTime returnTime, const std::string& message, const std::string& title,
                                   const std::string& idNotification, const std::string& soundName = "");
    static void CancelNotifications();
};

}  // namespace Velomark
