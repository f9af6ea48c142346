#include "framework/FrameworkTest.h"
#include "framework/notifications/NotificationManager.h"
#include "platform/standins/CallRecord.h"
#include "platform/standins/StandInNotifications.h"
#include "shell/reminders/NotificationManager.h"

namespace {

using engine::DateTime;
using platform::ServiceCall;
using testing::IsEmpty;
using testing::SizeIs;

/// The device's notifications, as the stand-in records them.
class Notifying : public FrameworkTest {
protected:
    Notifying() {
        app.AllPorts().Provide<engine::Notifications>(service);
        app.Service<platform::CallRecord>().Begin();
    }

    std::vector<ServiceCall> Calls(std::string_view call) {
        // Take empties the record, so what it returns is added to calls. Asking for one kind of
        // call therefore loses none of the others, and each answer covers everything since calls
        // was last cleared.
        for (ServiceCall& taken : app.Service<platform::CallRecord>().Take()) calls.push_back(std::move(taken));
        std::vector<ServiceCall> matching;
        for (const ServiceCall& made : calls)
            if (made.call == call) matching.push_back(made);
        return matching;
    }
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const ServiceCall& sent : Calls("send")) titles.push_back(sent.args.Get<std::string>("title"));
        return titles;
    }

    std::shared_ptr<platform::StandInNotifications> service = std::make_shared<platform::StandInNotifications>();
    std::vector<ServiceCall> calls;
};

class Reminders : public Notifying {
protected:
    // The first entry's Spanish body is blank on purpose, for the fallback to English.
    static constexpr const char* kThreeEntries = R"({"entries": [
        {"title": {"EN": "One", "SP": "Uno"}, "body": {"EN": "First", "SP": ""}},
        {"title": {"EN": "Two", "SP": "Dos"}, "body": {"EN": "Second", "SP": "Segunda"}},
        {"title": {"EN": "Three", "SP": "Tres"}, "body": {"EN": "Third", "SP": "Tercera"}}]})";

    NotificationManager& Start(std::optional<std::string> texts) {
        auto& reminders = engine::Object::Create("reminders").Add<NotificationManager>();
        reminders.notificationTextAsset = std::move(texts);
        // The texts are set before any frame runs, because the component reads them as it starts;
        // 1.5 s leaves time for that.
        RunSeconds(1.5);
        return reminders;
    }
    void Leave() { app.SetFocused(false); }
    void Return() { app.SetFocused(true); }
};

// Two reminders at the start and three for each of the two departures make eight, all from the one
// entry drawn at the start. Only three stay pending, because a focus change cancels the earlier
// ones.
TEST_F(Reminders, DrawOneMessageForTheWholeRunAndSetTwoRemindersAtTheStart) {
    Start(kThreeEntries);
    EXPECT_THAT(Calls("registerChannel"), SizeIs(1));
    EXPECT_THAT(Titles(), SizeIs(2));
    Leave();
    Return();
    Leave();
    const auto titles = Titles();
    ASSERT_THAT(titles, SizeIs(8));
    EXPECT_TRUE(std::all_of(titles.begin(), titles.end(), [&](const auto& title) { return title == titles[0]; }));
    EXPECT_EQ(service->PendingCount(), 3U);
}

TEST_F(Reminders, FollowTheLanguageAtTheTimeOfLeavingAndFallBackToEnglish) {
    NotificationManager& reminders = Start(kThreeEntries);
    // Overrides the drawn entry, so the expected texts are known.
    reminders.messageIndex = 0;
    StringT::language = StringT::Language::SP;
    Leave();
    // The last send is the one made on leaving; those before it were made before the language
    // changed.
    const ServiceCall sent = Calls("send").back();
    EXPECT_EQ(sent.args.Get<std::string>("title"), "Uno");
    // The fallback works text by text: the title stays Spanish while the blank body is taken from
    // English.
    EXPECT_EQ(sent.args.Get<std::string>("text"), "First");
}

TEST_F(Reminders, StaySilentWithoutTextsButStillCancelOnEveryFocusChange) {
    for (const std::optional<std::string>& texts : {std::optional<std::string>(), {"{\"entries\":[]}"}, {"not json"}}) {
        // Both lists gather over the whole test, so each row starts by emptying them.
        calls.clear();
        warnings.clear();
        auto& reminders = Start(texts);
        Leave();
        Return();
        EXPECT_THAT(Calls("registerChannel"), IsEmpty()) << texts.value_or("none");
        EXPECT_THAT(Calls("send"), IsEmpty()) << texts.value_or("none");
        // One cancel for leaving and one for returning, even with nothing to send.
        EXPECT_THAT(Calls("cancelAll"), SizeIs(2)) << texts.value_or("none");
        EXPECT_TRUE(Logged("NotificationManager has no notification messages configured.")) << texts.value_or("none");
        // An object left alive would also react to the next row's focus changes and add its own
        // cancels.
        reminders.GetObject().Destroy();
        RunFrames();
    }
}

// Two titles and one body leave one usable pair, so the index can only be 0 and "B" must never be
// sent.
TEST_F(Reminders, UseOnlyThePairsThatHaveBothTexts) {
    auto& reminders = engine::Object::Create("reminders").Add<NotificationManager>();
    const auto english = [](const char* text) {
        StringT words;
        words.EN = text;
        return words;
    };
    reminders.messageTitle = {english("A"), english("B")};
    reminders.messageBody = {english("a")};
    RunSeconds(1.5);
    EXPECT_TRUE(Logged("NotificationManager message count mismatch. Titles: 2, Bodies: 1. Using min count."));
    EXPECT_EQ(reminders.messageIndex, 0);
    EXPECT_THAT(Titles(), testing::Each(std::string("A")));
    // The missing asset is reported, but the lists filled by hand are still used.
    EXPECT_TRUE(Logged("Notification text asset is not assigned."));
}

using FrameworkNotifier = Notifying;

// Ages up to 99 count as known; 100, 999 and no age at all do not. A stored lock of 1 blocks
// sending, and so does the row that stores 0 for both lock and registration, although the same age
// with neither stored is sent. A time already past is dropped.
TEST_F(FrameworkNotifier, NotifiesOnlyAPlayerOfKnownAgeAndOnlyAhead) {
    struct Case {
        std::optional<int> age, locked, registered;
        double secondsAhead;
        bool isSent;
    };
    const Case cases[] = {
        {36, {}, {}, 60, true},   {{}, {}, {}, 60, false}, {999, {}, {}, 60, false}, {99, {}, {}, 60, true},
        {100, {}, {}, 60, false}, {36, 1, {}, 60, false},  {36, 0, 0, 60, false},    {36, {}, {}, -1, false},
    };
    for (const Case& test : cases) {
        // A key that is absent differs from one holding 0, so leftovers from the previous row must
        // go, and an empty optional below writes nothing.
        engine::Prefs().DeleteAll();
        if (test.age) engine::Prefs().SetInt("PlayerAge", *test.age);
        if (test.locked) engine::Prefs().SetInt("NOTIFLOCK", *test.locked);
        if (test.registered) engine::Prefs().SetInt("NotifcationsRegistered", *test.registered);
        calls.clear();
        Velomark::NotificationManager::CreateNotification(test.secondsAhead, "Come back", "Pemble", "general");
        EXPECT_EQ(Calls("send").size(), test.isSent ? 1U : 0U) << test.age.value_or(-1) << " " << test.secondsAhead;
    }
}

TEST_F(FrameworkNotifier, RepeatsTheDailyNotificationAndHasAWordWhenGivenNone) {
    // Without a known age nothing would be sent, and back() below would have no element.
    engine::Prefs().SetInt("PlayerAge", 36);
    const DateTime returnTime = engine::Now().AddHours(3);
    Velomark::NotificationManager::CreateNotification(returnTime, "", "Pemble", "daily_notify");
    const ServiceCall sent = Calls("send").back();
    EXPECT_EQ(sent.args.Get<std::string>("channel"), "daily_notify");
    // The channel name brings the repeat: the call itself gives only a time, a text, a title and
    // the channel.
    EXPECT_EQ(sent.args.Get<double>("repeatHours"), 24);
    // A blank text is replaced by this stock phrase, so the notification isn't shown empty.
    EXPECT_EQ(sent.args.Get<std::string>("text"), "ti tiri tiri ti ri... umh!");
    EXPECT_EQ(sent.args.Get<std::string>("smallIcon"), "notifications_box");
    EXPECT_TRUE(Logged("Android Notification Registered"));

    Velomark::NotificationManager::CancelNotifications();
    EXPECT_EQ(service->PendingCount(), 0U);
    EXPECT_TRUE(Logged("Cancel Notifications"));
}

}  // namespace
