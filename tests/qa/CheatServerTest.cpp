/*
 * Checks what CheatsManager and HttpPasswordRequest send, by method, path, field names and values,
 * and when they send nothing. A test starts the hub, makes a call and takes the request that the
 * server saw from WaitForRequest, whose argument is the number of requests so far.
 */
#include "qa/cheats/CheatsManager.h"
#include "qa/redeem/HttpPasswordRequest.h"
#include "support/CheatServer.h"

namespace {

using testing::ElementsAre;
using VeloFramework::Cheats::CheatsManager;
using VeloFramework::Cheats::SnapShot;
using VeloFramework::Cheats::TypeSH;
using Names = std::vector<std::string>;

/// Made once the game runs, since a record takes its branch and version from it.
SnapShot LocalSnapshot() { return {engine::DateTime(2030, 1, 1, 12), "", "", TypeSH::demand, 4}; }

TEST_F(CheatServerTest, EveryRequestCarriesItsFieldsInOrder) {
    StartHub();
    struct Case {
        std::function<void()> send;
        std::string method, path;
        Names fields;
    };
    // Field names are compared in order and with repeats, so the second version in a snapshot
    // upload counts. Names differ between requests: a snapshot download sends dui where a macro
    // download sends deviceUniqueIdentifier. A snapshot's id loses its leading zeros in the path,
    // 000123 becoming 123, and ö is escaped as its two UTF-8 bytes, C3 and B6.
    const Case cases[] = {
        {[] { CheatsManager::SubscribeMe("tester@pemblenook.example", false); },
         "POST",
         "/api/v2/cheats/game/devices",
         {"deviceUniqueIdentifier", "deviceDescription", "OS", "mailAddress", "tokenCM", "bundleName", "resH", "resW",
          "framerate"}},
        {[] { CheatsManager::VerifyMe("012345", {}, {}); },
         "POST",
         "/api/v2/cheats/game/verifyDevice",
         {"deviceUniqueIdentifier", "bundleName", "key"}},
        {[] { CheatsManager::DownloadSnapshot("000123"); },
         "GET",
         "/api/v2/cheats/game/snapshots/123",
         {"bundleName", "version", "dui"}},
        {[] {
             const SnapShot local = LocalSnapshot();
             CheatsManager::UploadSnapshot(&local, "[]");
         },
         "POST",
         "/api/v2/cheats/game/snapshots",
         {"json", "name", "description", "deviceUniqueIdentifier", "version", "bundleName", "version", "creationTime"}},
        {[] { CheatsManager::UploadMacro("me", "taps", "Tap 1 1\n", engine::DateTime(2030, 1, 1), {}); },
         "POST",
         "/api/v2/cheats/game/macros",
         {"macro", "name", "description", "deviceUniqueIdentifier", "bundleName", "version", "creationTime"}},
        {[] { CheatsManager::DownloadMacro(7, {}); },
         "GET",
         "/api/v2/cheats/game/macros/7",
         {"bundleName", "version", "deviceUniqueIdentifier"}},
        {[] { HttpPasswordRequest::CallVeloCheat("cöde", "1,2"); },
         "GET",
         "/api/v2/cheats/game/redeem/c%C3%B6de",
         {"bundleName", "version", "lrc", "params"}},
        {[] { HttpPasswordRequest::CallVeloCheat("plain", ""); },
         "GET",
         "/api/v2/cheats/game/redeem/plain",
         {"bundleName", "version", "lrc"}},
        {[] { HttpPasswordRequest::RedeemCheat("GOLD 1,  2"); }, "POST", "/api/claimV2/", {"uuid", "reward"}},
    };
    size_t count = 0;
    for (const Case& test : cases) {
        // Sent one at a time, so that the request seen next belongs to this case.
        test.send();
        const SeenRequest seen = WaitForRequest(++count);
        EXPECT_EQ(seen.method, test.method) << test.path;
        EXPECT_EQ(seen.path, test.path);
        EXPECT_EQ(seen.Names(), test.fields) << test.path;
    }
    Logged("");
    TakeErrors();  // the empty replies
}

TEST_F(CheatServerTest, FieldsCarryTheDeviceTheAppAndTheValues) {
    StartHub();
    CheatsManager::VerifyMe("012345", {}, {});
    const SeenRequest verify = WaitForRequest(1);
    // The key travels as text and keeps its leading zero, unlike the id of a snapshot.
    EXPECT_EQ(verify.Field("key"), "012345");
    EXPECT_EQ(verify.Field("bundleName"), "com.pemblenook.pemble");
    EXPECT_EQ(verify.Field("deviceUniqueIdentifier").size(), 32u);

    const SnapShot local = LocalSnapshot();
    CheatsManager::UploadSnapshot(&local, "[1]");
    const SeenRequest upload = WaitForRequest(2);
    EXPECT_EQ(upload.Field("json"), "[1]");
    // The 4 is the last value in LocalSnapshot. The creationTime below is its noon on 1 January
    // 2030, written with seven decimals to the second.
    EXPECT_EQ(upload.Field("name"), "Snapshot-0-4");
    EXPECT_EQ(upload.Field("creationTime"), "2030-01-01 12:00:00.0000000");

    // With this key set, the redeem request below starts with dui, a field that the redeem cases
    // above do not have.
    engine::Prefs().SetInt("dUIToServer", 1);
    AnswerRewards("{}");
    // The text is split after the name, which goes out in lower case as "code". The rest loses its
    // blanks, so "1,  2" arrives as "1,2". This one call makes both request 3 and request 4.
    HttpPasswordRequest::RedeemCheat("Code 1,  2");
    const SeenRequest claim = WaitForRequest(3);
    EXPECT_EQ(claim.Field("reward"), "code");
    const SeenRequest redeem = WaitForRequest(4);  // a rewards reply without bundles falls back to the cheat server
    EXPECT_EQ(redeem.Names(), (Names{"dui", "bundleName", "version", "lrc", "params"}));
    EXPECT_EQ(redeem.Field("lrc"), "0");
    EXPECT_EQ(redeem.Field("params"), "1,2");
    TakeErrors();
}

TEST_F(CheatServerTest, SendsNoSnapshotThatIsOnTheServerAlready) {
    StartHub();
    SnapShot online = LocalSnapshot();
    // The server's id marks the snapshot as uploaded, so the first call sends nothing. The other
    // three lack a snapshot, a macro text and a numeric id: "12a" does not pass for 12.
    online.IDServer(12);
    CheatsManager::UploadSnapshot(&online);
    CheatsManager::UploadSnapshot(nullptr);
    CheatsManager::UploadMacro("me", "", std::nullopt, {}, {});
    CheatsManager::DownloadSnapshot("12a");
    // Gives a request sent by mistake time to arrive before the count is checked.
    Wait(0.5);
    EXPECT_EQ(RequestCount(), 0u);
}

}  // namespace
