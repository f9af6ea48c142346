/*
 * Checks how CheatsManager treats a cheat server's replies, whether they are good, refusing, very
 * long or garbled. Operations lists the requests by path. Most tests set the reply for a path with
 * Answer, make an Outcomes to hear the events and callbacks, send the request and wait for it.
 * Answer has to come before the send, and WaitForRequest takes the running total of requests, so a
 * test keeps one count across its loops.
 */
#include "qa/cheats/CheatsManager.h"
#include "support/CheatServer.h"

namespace {

using VeloFramework::Cheats::CheatsManager;
using VeloFramework::Cheats::SnapShot;
using VeloFramework::Cheats::TypeSH;
using VeloFramework::Cheats::Replies::Macro;

/// Counts what the events and callbacks of the cheat server's requests report.
struct Outcomes : engine::Tracked {
    // Reports in the order in which they came. Where a test compares the whole list, a report too
    // many fails just as a missing one does.
    std::vector<std::string> heard;

    // The events are shared by the requests, so each handler adds its own text, which tells which
    // event fired.
    Outcomes() {
        CheatsManager::OnUploadSetSuccess->Add(this,
                                               [this](int id) { heard.push_back("uploaded " + std::to_string(id)); });
        CheatsManager::OnUploadSetFail->Add(this, [this] { heard.emplace_back("upload failed"); });
        CheatsManager::OnUpdateSetSuccess->Add(this, [this] { heard.emplace_back("updated"); });
        CheatsManager::OnUpdateSetFail->Add(this, [this] { heard.emplace_back("update failed"); });
        CheatsManager::OnDownloadSetSuccess->Add(this, [this] { heard.emplace_back("downloaded"); });
        CheatsManager::OnDownloadSetFail->Add(this, [this] { heard.emplace_back("download failed"); });
    }
    // Captures what by value, since the callback runs after this method has returned.
    engine::Action Note(std::string what) {
        return {this, [this, what] { heard.push_back(what); }};
    }
};

// The path is both the key by which a test picks an operation and the path it gives to Answer, so
// it has to agree with what send requests: "/game/snapshots/5" goes with the id "5" in its call.
struct Operation {
    const char* path;
    std::function<void(Outcomes&)> send;
};

std::vector<Operation> Operations() {
    return {
        {"/game/devices", [](Outcomes&) { CheatsManager::SubscribeMe("tester@pemblenook.example", false); }},
        {"/game/verifyDevice",
         [](Outcomes& outcomes) {
             CheatsManager::VerifyMe("123456", outcomes.Note("verified"), outcomes.Note("not verified"));
         }},
        {"/game/snapshots/5", [](Outcomes&) { CheatsManager::DownloadSnapshot("5"); }},
        {"/game/snapshots",
         [](Outcomes&) {
             // This record ends with the lambda, before the test waits for the request, so
             // UploadSnapshot must not hold on to the pointer.
             const SnapShot local(engine::DateTime(2030, 1, 1), "", "", TypeSH::demand, 0);
             CheatsManager::UploadSnapshot(&local, "[]");
         }},
        {"/game/macros",
         [](Outcomes& outcomes) {
             // The callback keeps a reference to outcomes, so that object has to live until the
             // reply has been handled.
             CheatsManager::UploadMacro("me", "", "Tap 1 1\n", {},
                                        {&outcomes, [&outcomes](int) { outcomes.heard.emplace_back("macro sent"); }});
         }},
        {"/game/macros/3",
         [](Outcomes& outcomes) {
             CheatsManager::DownloadMacro(
                 3, {&outcomes, [&outcomes](const Macro&) { outcomes.heard.emplace_back("macro came"); }});
         }},
    };
}

TEST_F(CheatServerTest, RepliesThatCannotBeReadAreLoggedAndChangeNothing) {
    struct Bad {
        const char* body;
        int status;
    };
    // Six kinds of bad reply: nothing at all, JSON cut short, a page of HTML with an error status,
    // fields of the wrong type, wrong types inside nested records, and an array in place of an
    // object. With six operations they make 36 requests.
    const Bad replies[] = {{"", 200},
                           {R"({"success":1,"insertId")", 200},
                           {"<html><body>Bad gateway</body></html>", 502},
                           {R"({"success":"yes","message":1})", 200},
                           {R"({"success":1,"bundle":{"idSnapshot":"five"},"message":{"idMacro":[]}})", 200},
                           {"[1,2]", 200}};
    StartHub();
    size_t count = 0;
    for (const Bad& reply : replies) {
        for (const Operation& operation : Operations()) {
            Answer(operation.path, reply.body, reply.status);
            // Made anew for each request, so the list starts empty and what it holds can be tied
            // to this reply.
            Outcomes outcomes;
            operation.send(outcomes);
            WaitForRequest(++count);
            // Only failures are heard, so that a waiting panel closes.
            for (const std::string& heard : outcomes.heard)
                EXPECT_THAT(heard, testing::AnyOf("not verified", "upload failed", "download failed"))
                    << operation.path << " " << reply.body;
            const std::string body = reply.body;
            EXPECT_TRUE(Logged("reply is unreadable: " + body) || Logged("in the cheat server's reply: " + body))
                << operation.path << " " << body;
        }
    }
    // A successful subscription sets this key, as the last test here shows. Its absence proves
    // that no garbled reply to /game/devices passed for a success.
    EXPECT_FALSE(engine::Prefs().HasKey("dUIToServer"));
    TakeErrors();
}

TEST_F(CheatServerTest, EachRequestHasItsOwnTestOfSuccess) {
    StartHub();
    struct Case {
        const char* path;
        const char* body;
        std::vector<std::string> heard;
    };
    // The number in success does not mean the same everywhere: 2 verifies a device but is an error
    // for a macro. For a snapshot, the other fields tell an upload from an update: with success 0,
    // "Update refused" is a failed update, and a reply without a message is a failed upload.
    const Case cases[] = {
        {"/game/verifyDevice", R"({"success":2})", {"verified"}},
        {"/game/verifyDevice", R"({"success":0,"message":"unknown"})", {"not verified"}},
        {"/game/snapshots", R"({"success":1,"insertId":44})", {"uploaded 44"}},
        {"/game/snapshots", R"({"success":1,"message":"Updated"})", {"updated"}},
        {"/game/snapshots", R"({"success":0,"message":"Update refused"})", {"update failed"}},
        {"/game/snapshots", R"({"success":0})", {"upload failed"}},
        {"/game/macros", R"({"success":2,"insertId":9})", {}},
        {"/game/macros", R"({"success":1,"insertId":9})", {"macro sent"}},
        {"/game/macros/3", R"({"success":1,"message":{"idMacro":3,"macro":"Tap 1 1\n"}})", {"macro came"}},
        {"/game/snapshots/5", R"({"success":0})", {"download failed"}},
    };
    size_t count = 0;
    for (const Case& test : cases) {
        for (const Operation& operation : Operations()) {
            // The exact comparison picks one operation per case; a comparison by prefix would also
            // send /game/snapshots/5 for /game/snapshots.
            if (std::string_view(operation.path) != test.path) continue;
            Answer(operation.path, test.body);
            Outcomes outcomes;
            operation.send(outcomes);
            WaitForRequest(++count);
            EXPECT_EQ(outcomes.heard, test.heard) << test.path << " " << test.body;
        }
    }
    // UploadMacro is given no callback for a failure, so the case with success 2 is heard nowhere
    // and shows only in the log.
    EXPECT_TRUE(Logged("Error uploading macro: "));
}

TEST_F(CheatServerTest, TheServersLongTextsAreLoggedInPart) {
    const std::string text(100'000, 'm');
    const std::string macro = engine::Json::Object({{"idMacro", 3}, {"macro", text}}).Dump();
    // Together with the check for 2000 below, this brackets the length of the cut: 1000 characters
    // before the ellipsis pass, 800 fail here and 2500 fail there.
    const std::string kCut = std::string(900, 'm') + "… (";  // a line holds a part of the text and its length
    struct Case {
        const char* path;
        std::string body;
    };
    // The long text is the message itself in the first four replies, sits inside a nested record
    // for the macros, and fills creationTime in the last. Replies with and without success are
    // here because both kinds are logged.
    const Case cases[] = {
        {"/game/devices", R"({"success":2,"message":")" + text + R"("})"},
        {"/game/devices", R"({"success":0,"message":")" + text + R"("})"},
        {"/game/verifyDevice", R"({"success":0,"message":")" + text + R"("})"},
        {"/game/macros", R"({"success":0,"message":")" + text + R"("})"},
        {"/game/macros/3", R"({"success":0,"message":)" + macro + "}"},
        {"/game/macros/3", R"({"success":1,"message":)" + macro + "}"},
        {"/game/snapshots/5", R"({"success":1,"bundle":{"idSnapshot":5,"creationTime":")" + text + R"("}})"},
    };
    StartHub();
    size_t count = 0;
    for (const Case& test : cases) {
        for (const Operation& operation : Operations()) {
            if (std::string_view(operation.path) != test.path) continue;
            Answer(operation.path, test.body);
            // Earlier cases left lines with the same cut, so the test asks for a higher count and
            // not merely for the presence of one.
            const long cut = CountLogged(kCut);
            Outcomes outcomes;
            operation.send(outcomes);
            WaitForRequest(++count);
            Wait(0.1);
            EXPECT_GT(CountLogged(kCut), cut) << test.body.substr(0, 40);
            EXPECT_FALSE(Logged(std::string(2000, 'm'))) << test.body.substr(0, 40);
        }
    }
    TakeErrors();
}

TEST_F(CheatServerTest, WithoutAServerEveryRequestFailsAtOnce) {
    options.settings["cheatServer"] = "";
    StartHub();
    Outcomes outcomes;
    CheatsManager::VerifyMe("123456", outcomes.Note("verified"), outcomes.Note("not verified"));
    CheatsManager::DownloadSnapshot("5");
    // No request will arrive for WaitForRequest to see, so a short fixed wait gives the failures
    // time to be reported. A caller still hears of them although nothing was sent.
    Wait(0.1);
    EXPECT_EQ(outcomes.heard, (std::vector<std::string>{"not verified", "download failed"}));
    EXPECT_EQ(RequestCount(), 0u);
}

TEST_F(CheatServerTest, ASubscriptionCountsAnySuccessButNone) {
    StartHub();
    // The refusal is tested first, because the key's absence could no longer be checked once a
    // success has set it. A success of 0 leaves the key unset and 2 sets it to 1, so it does not
    // store the number from the reply.
    Answer("/game/devices", R"({"success":0,"message":"taken"})");
    CheatsManager::SubscribeMe("a@pemblenook.example", false);
    WaitForRequest(1);
    EXPECT_FALSE(engine::Prefs().HasKey("dUIToServer"));
    EXPECT_TRUE(Logged("SubscribeMe: Not subscribed (taken)"));

    Answer("/game/devices", R"({"success":2,"message":"welcome"})");
    CheatsManager::SubscribeMe("a@pemblenook.example", false);
    WaitForRequest(2);
    EXPECT_EQ(engine::Prefs().GetInt("dUIToServer"), 1);
    EXPECT_TRUE(Logged("SubscribeMe: welcome"));
}

}  // namespace
