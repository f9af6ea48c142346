/*
 * Adds the NotificationManager under the hub's root and gives it the contents of "reminders.json";
 * without that file its text field keeps its default.
 */
#include "scenes/hub/Reminders.h"

#include "engine/storage/Assets.h"
#include "shell/reminders/NotificationManager.h"

namespace scenes {

void AddReminders(const HubParts& parts) {
    constexpr std::string_view kTexts = "reminders.json";
    auto& reminders = parts.root.AddChild("NotificationManager").Add<NotificationManager>();
    if (engine::assets::Exists(kTexts)) reminders.notificationTextAsset = engine::assets::Read(kTexts);
}

}  // namespace scenes
