/*
 * Describes local notifications and the port through which they are sent. A channel is registered
 * with an id of its own, and Send names a channel by that id. Permission is requested by one call
 * and read by another, because the player answers in between.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

namespace engine {

enum class NotificationPermission {
    NotRequested,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    RequestPending,
    NotificationsBlockedForApp
};

// The enumerator's value is the index into the names, so both lists must keep the same order and
// length. A value past the end makes `at` throw. The views point at string literals and stay
// valid.
inline std::string_view NameOf(NotificationPermission status) {
    constexpr std::array kNames{"NotRequested",       "Allowed",        "Denied",
                                "DeniedDontAskAgain", "RequestPending", "NotificationsBlockedForApp"};
    return kNames.at(size_t(status));
}

struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
    // Counting goes on from -1, so Private is 0 and Public is 1.
    enum class LockScreenVisibility { Secret = -1, Private, Public };

    std::string id, name, description;
    Importance importance = Importance::Default;
    bool bypassesDoNotDisturb = false, showsBadge = false, usesLights = false, vibrates = false;
    std::vector<int> vibrationPattern;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

struct Notification {
    std::string title, text, smallIcon, largeIcon;
    std::optional<Color> color;
    /// Local time.
    DateTime fireTime;
    std::optional<TimeSpan> repeatInterval;
};

/// The device's local notifications.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// The permission is pending until the player has answered.
    virtual void RequestPermission() = 0;
    virtual NotificationPermission Permission() const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Returns the notification's id.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    /// Both those that are scheduled and those that show.
    virtual void CancelAll() = 0;
};

}  // namespace engine
