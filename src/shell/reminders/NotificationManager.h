#pragma once

#include <vector>

#include "engine/ports/Notifications.h"
#include "engine/scene/Component.h"
#include "shell/text/StringT.h"

/// Reminds an absent player to come back, after 2, 8 and 24 hours, with one message drawn at each start.
class NotificationManager : public engine::Component {
public:
    struct NotificationEntry {
        StringT title, body;

        static NotificationEntry FromJson(const engine::Json& json);
    };
    struct NotificationEntryList {
        std::vector<NotificationEntry> entries;
    };

    static constexpr int TwoHourMinutes = 120, EightHourDelay = 8, TwentyFourHourDelay = 24;
    static constexpr auto AndroidChannelId = "android_notification_channel";
    static constexpr auto AndroidChannelName = "Notification_Channel";
    static constexpr auto AndroidChannelDescription = "Hourly Notification";
    static constexpr auto AndroidSmallIcon = "small_icon";
    static constexpr auto AndroidLargeIcon = "large_icon";

    static inline engine::Ref<NotificationManager> instance;

    std::vector<StringT> messageTitle, messageBody;
    /// JSON that replaces the two lists.
    std::optional<std::string> notificationTextAsset;
    int messageIndex = 0;
    engine::NotificationChannel defaultNotificationChannel;
    int Identifier_2H = 0, Identifier_8H = 0, Identifier_24H = 0;

    static engine::Routine RequestNotificationPermission();
    static void ClearScheduledNotifications();
    /// The first reminder, `amount` minutes from now.
    void AddNotifications(int amount);
    void Stage8HReminder();
    void Stage24HReminder();

    std::string GetCurrentTitle() const { return messageTitle.at(messageIndex).Get(); }
    std::string GetCurrentBody() const { return messageBody.at(messageIndex).Get(); }
    /// False, with a warning, when the lists stay as they were.
    bool OverrideMessagesFromTextAsset();
    static StringT CloneStringT(const StringT* source) { return source ? *source : StringT(); }

private:
    void Awake() override;
    void Start() override { StartRoutine(SetUp()); }
    void OnApplicationFocus(bool focus) override;

    engine::Routine SetUp();
    bool HasMessages() const { return !messageTitle.empty() && !messageBody.empty(); }
    int Send(engine::TimeSpan delay, std::optional<engine::Color> color = {}) const;
};
