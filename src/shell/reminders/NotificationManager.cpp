/*
 * Keeps reminders staged for the time after the player leaves. SetUp, run from Start, reads the
 * messages, picks one, asks for permission, registers the channel and stages the 8 and 24 hour
 * reminders. After that each change of focus cancels what is staged, and a loss of focus stages
 * all three afresh, counted from that moment. Every reminder goes out through Send, which takes
 * its text from the entry at messageIndex.
 */
#include "shell/reminders/NotificationManager.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/ports/Clock.h"
#include "engine/scene/Application.h"
#include "engine/storage/Json.h"

namespace {

using engine::TimeSpan;

engine::Notifications& Service() { return engine::App().Port<engine::Notifications>(); }

std::optional<NotificationManager::NotificationEntryList> ReadEntries(const std::string& text) {
    try {
        return {{engine::Json::Parse(text).Get<std::vector<NotificationManager::NotificationEntry>>("entries")}};
    } catch (const engine::JsonError&) {
        // Lets the caller tell unreadable text from an empty list, and keep its present messages.
        return std::nullopt;
    }
}

}  // namespace

NotificationManager::NotificationEntry NotificationManager::NotificationEntry::FromJson(const engine::Json& json) {
    // A null becomes an entry with an empty title and body.
    if (json.IsNull()) return {};
    return {json.Get("title", StringT()), json.Get("body", StringT())};
}

void NotificationManager::Awake() {
    // The first manager to wake stays the instance; a later one does not replace it while it
    // lives.
    if (!instance) instance = this;
}

engine::Routine NotificationManager::SetUp() {
    OverrideMessagesFromTextAsset();
    if (!HasMessages()) {
        engine::log::Warning("NotificationManager has no notification messages configured.");
        co_return;
    }
    // Messages from the text asset come in pairs, so a mismatch points to lists that were filled
    // in another way.
    if (messageTitle.size() != messageBody.size())
        engine::log::Warning("NotificationManager message count mismatch. Titles: {}, Bodies: {}. Using min count.",
                             messageTitle.size(), messageBody.size());
    // The shorter list sets the bound, so that the index suits both: 5 titles and 3 bodies give a
    // bound of 3.
    messageIndex = engine::Random().Range(0, int(std::min(messageTitle.size(), messageBody.size())));

    AWAIT(engine::WaitSeconds(1));
    // A routine of its own, so that staging does not wait for the player's answer.
    StartRoutine(RequestNotificationPermission());
    ClearScheduledNotifications();
    defaultNotificationChannel = {AndroidChannelId, AndroidChannelName, AndroidChannelDescription,
                                  engine::NotificationChannel::Importance::High};
    // Android shows a notification only through a registered channel, so this comes before the
    // reminders below.
    Service().RegisterChannel(defaultNotificationChannel);
    Stage8HReminder();
    Stage24HReminder();
}

engine::Routine NotificationManager::RequestNotificationPermission() {
    Service().RequestPermission();
    AWAIT(engine::WaitUntil([] { return Service().Permission() != engine::NotificationPermission::RequestPending; }));
    engine::log::Info("RequestNotificationPermission: {}", NameOf(Service().Permission()));
}

void NotificationManager::OnApplicationFocus(bool focus) {
    engine::log::Info("OnApplicationFocus: {}", engine::BoolText(focus));
    // Needed in both directions: on return the reminders are no longer wanted, and on leaving the
    // earlier ones would otherwise fire beside the new.
    ClearScheduledNotifications();
    if (focus || !HasMessages()) return;
    AddNotifications(TwoHourMinutes);
    Stage8HReminder();
    Stage24HReminder();
}

void NotificationManager::ClearScheduledNotifications() { Service().CancelAll(); }

void NotificationManager::AddNotifications(int amount) {
    engine::log::Info("Stage Notifications, Time in mins: {}", amount);
    Identifier_2H = Send(TimeSpan::FromMinutes(amount), engine::kWhite);
}

void NotificationManager::Stage8HReminder() { Identifier_8H = Send(TimeSpan::FromHours(EightHourDelay)); }

void NotificationManager::Stage24HReminder() { Identifier_24H = Send(TimeSpan::FromHours(TwentyFourHourDelay)); }

int NotificationManager::Send(TimeSpan delay, std::optional<engine::Color> color) const {
    // The due time is fixed at this call: an 8 hour reminder sent at 14:00 is due at 22:00.
    return Service().Send(
        {GetCurrentTitle(), GetCurrentBody(), AndroidSmallIcon, AndroidLargeIcon, color, engine::Now() + delay},
        AndroidChannelId);
}

bool NotificationManager::OverrideMessagesFromTextAsset() {
    if (!notificationTextAsset) {
        engine::log::Warning("Notification text asset is not assigned.");
        return false;
    }
    const auto list = ReadEntries(*notificationTextAsset);
    if (!list) {
        engine::log::Warning("Notification text asset is empty or invalid JSON.");
        return false;
    }
    // Cleared only after the text has been read, so a failure above keeps the old messages. A
    // valid list without entries leaves both empty, and SetUp then stages nothing.
    messageTitle.clear();
    messageBody.clear();
    for (const NotificationEntry& entry : list->entries) {
        messageTitle.push_back(CloneStringT(&entry.title));
        messageBody.push_back(CloneStringT(&entry.body));
    }
    return true;
}
