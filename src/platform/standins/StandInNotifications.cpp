/*
 * Keeps scheduled notifications in a map by id and hands each request to RecordCall. Nothing here
 * fires when a notification falls due: entries whose time has passed are dropped only when
 * PendingCount runs, which CancelAll also relies on.
 */
#include "platform/standins/StandInNotifications.h"

#include "engine/motion/Tween.h"
#include "engine/ports/Clock.h"
#include "platform/standins/CallRecord.h"

namespace platform {
namespace {

constexpr auto kService = "notifications";

}  // namespace

void StandInNotifications::RequestPermission() {
    RecordCall(kService, "requestPermission");
    permission_ = engine::NotificationPermission::RequestPending;
    // Permission() still reads RequestPending right after the request, and turns to Allowed once
    // this delayed action runs. No path here refuses.
    engine::Delay(this, 0, [this] { permission_ = engine::NotificationPermission::Allowed; });
}

void StandInNotifications::RegisterChannel(const engine::NotificationChannel& channel) {
    RecordCall(kService, "registerChannel",
               {{"id", channel.id},
                {"name", channel.name},
                {"description", channel.description},
                {"importance", channel.importance}});
}

int StandInNotifications::Send(const engine::Notification& notification, const std::string& channelId) {
    const auto& repeat = notification.repeatInterval;
    // The first id is 1. CancelAll does not reset the counter, so an id is not handed out again.
    pending_.emplace(++lastId_, notification);
    RecordCall(kService, "send",
               {{"id", lastId_},
                {"channel", channelId},
                {"title", notification.title},
                {"text", notification.text},
                {"smallIcon", notification.smallIcon},
                {"largeIcon", notification.largeIcon},
                {"hasColor", notification.color.has_value()},
                {"fireTime", notification.fireTime.Format("yyyy-MM-ddTHH:mm:ss")},
                {"hoursAhead", (notification.fireTime - engine::Now()).TotalHours()},
                {"repeatHours", repeat ? repeat->TotalHours() : 0.0}});
    return lastId_;
}

void StandInNotifications::CancelAll() {
    // Counted before the clear, and without the one-time notifications that are already due.
    RecordCall(kService, "cancelAll", {{"cancelled", int64_t(PendingCount())}});
    pending_.clear();
}

size_t StandInNotifications::PendingCount() {
    // A one-time entry whose fire time equals now counts as gone.
    std::erase_if(pending_, [now = engine::Now()](const auto& entry) {
        return !entry.second.repeatInterval && entry.second.fireTime <= now;
    });
    return pending_.size();
}

}  // namespace platform
