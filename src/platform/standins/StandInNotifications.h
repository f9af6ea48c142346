#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "engine/ports/Notifications.h"

namespace platform {

/// Records what is scheduled and shows nothing. Permission is granted a moment after it is asked for. A notification
/// is pending until its time has come, unless it repeats, or until it is cancelled.
class StandInNotifications : public engine::Notifications, public engine::Tracked {
public:
    void RequestPermission() override;
    engine::NotificationPermission Permission() const override { return permission_; }
    void RegisterChannel(const engine::NotificationChannel& channel) override;
    int Send(const engine::Notification& notification, const std::string& channelId) override;
    void CancelAll() override;

    size_t PendingCount();

private:
    engine::NotificationPermission permission_ = engine::NotificationPermission::NotRequested;
    int lastId_ = 0;
    std::map<int, engine::Notification> pending_;
};

}  // namespace platform
