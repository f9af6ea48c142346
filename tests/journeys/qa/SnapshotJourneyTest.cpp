/*
 * Plays the running game through the ways a snapshot comes to be filed: a redeemed code whose
 * reply names one on the server, a timer set in the prefs, and a start over an index that cannot
 * be parsed. Prefs, save and server answers are laid down before the game boots, since the menu is
 * reached in the same call. The tests then act by touch or by waiting, and read the index
 * `/SHDB.txt` and the bodies under `/SnapShots` back from the device's files.
 */
#include "engine/storage/PersistentFiles.h"
#include "framework/variables/SaveManager.h"
#include "support/CheatServer.h"

namespace {

using Velomark::VeloFramework::SaveManager;

// The store's id for the variable `Name` of collection `User`. Snapshot bodies address a variable
// by this id, while the checks read it back by collection and name.
constexpr const char* kNameVariable = "c3ef3f30-2d12-47bb-824d-eb53d1d46b3a";

/// A tester's device on which the access code was redeemed, at the menu two days after the first start.
class SnapshotJourney : public CheatServerTest {
protected:
    // `extraPrefs` is pasted as raw text before the closing brace, so it has to begin with a
    // comma, as in `, "timeToSnapshot": 20`.
    void StartUnlocked(const std::string& extraPrefs = "") {
        WritePrefs(R"({"PlayerAge": 30, "HasShownGDPR": 1, "CEMS": "{\"ñfreetricks\":1}")" + extraPrefs + "}");
        auto save = ReturningPlayer(2);
        save.createdOA = (options.now - engine::TimeSpan::FromDays(2)).ToOADate();
        StartAtMenu(save);
    }
    void Redeem(const std::string& code) {
        Tap("settingButton");
        Tap("promoCodeInput");
        Game().Type(code);
        Tap("promoCodeButton");
    }
    // The cheat is dumped to text first and then placed as a string in the bundle's `json` field,
    // so the reply holds JSON escaped within JSON and takes two parses to read.
    static std::string Cheat(const std::string& methodGuid, const std::string& argument) {
        const engine::Json cheat = engine::Json::Object(
            {{"Methods", engine::Json::Array({engine::Json::Object(
                             {{"classGUID", "9D99A232-12D2-4E5C-B411-698E98A24CE7"},
                              {"methodGUID", methodGuid},
                              {"parameters", engine::Json::Array({engine::Json::Object(
                                                 {{"type", "System.String"}, {"value", argument}})})}})})}});
        return engine::Json::Object({{"success", 1}, {"bundle", engine::Json::Object({{"json", cheat.Dump()}})}})
            .Dump();
    }
};

TEST_F(SnapshotJourney, ADownloadedSnapshotIsFiledAndAppliedByTouch) {
    AnswerRewards("{}");
    // The argument has leading zeros on purpose of the check below: "000123" has to be requested
    // as snapshot 123.
    Answer("/game/redeem/snap", Cheat("E0CDC787-6BB0-4C13-9543-D3C2858D0830", "000123"));
    const std::string body = fmt::format(R"([{{"value":"Snapshotted","IdVariable":"{}"}}])", kNameVariable);
    Answer("/game/snapshots/123",
           engine::Json::Object(
               {{"success", 1},
                {"bundle", engine::Json::Object(
                               {{"idSnapshot", 123},
                                {"name", "Level two"},
                                {"description", "before the shop"},
                                {"device", engine::Json::Object({{"description", "A phone"}, {"OS", "Android 14"}})},
                                {"version", "0.9.0"},
                                {"creationTime", "2029-12-24 18:30:00.0000000"},
                                {"json", body}})}})
               .Dump());
    StartUnlocked();
    Redeem("snap");
    EXPECT_EQ(WaitForRequest(3).path, "/api/v2/cheats/game/snapshots/123");
    WaitFor("dialogButton1");
    EXPECT_TRUE(Shows("Snapshot 123 downloaded successfully"));
    Game().Shot("/tmp/qa-snapshot.png");

    const engine::Json index = engine::Json::Parse(*engine::files::Read("/SHDB.txt"));
    const engine::Json& record = index.Items("snapShot").back();
    // The file name comes from `creationTime` and not from the name "Level two": the space turns
    // into T and the colons into hyphens, so 18:30:00 reads 18-30-00.
    EXPECT_EQ(record.Get<std::string>("file"), "Snapshot_2029-12-24T18-30-00.0000000");
    EXPECT_EQ(record.Get<int>("type"), 3);
    EXPECT_EQ(record.Get<int>("idServer"), 123);
    EXPECT_TRUE(record.Get<bool>("important"));
    EXPECT_EQ(record.Get<std::string>("author"), "A phone");
    EXPECT_EQ(*engine::files::Read("/SnapShots/Snapshot_2029-12-24T18-30-00.0000000.txt"), body);

    Tap("dialogButton1");  // "Apply snapshot": the store takes it, and the game starts again
    WaitForScene("Splash");
    WaitForBoot();
    EXPECT_EQ(SaveManager::GetPersistentVariable<std::string>("User", "Name", ""), "Snapshotted");
    TakeErrors();  // the store notes each restore
}

TEST_F(SnapshotJourney, TimedSnapshotsAreTakenWhileThePlayerPlays) {
    StartUnlocked(R"(, "timeToSnapshot": 20)");
    // The first snapshot is due at the start and not after one interval, so 45 seconds at an
    // interval of 20 hold three, at about 0, 20 and 40; the next would come at 60.
    Wait(45);
    const engine::Json index = engine::Json::Parse(*engine::files::Read("/SHDB.txt"));
    ASSERT_EQ(index.Items("snapShot").size(), 3u);
    for (const engine::Json& record : index.Items("snapShot")) {
        EXPECT_EQ(record.Get<int>("type"), 0);
        EXPECT_TRUE(engine::files::Exists("/SnapShots/" + record.Get<std::string>("file") + ".txt"));
    }
}

TEST_F(SnapshotJourney, ADamagedIndexIsSetAsideAndTheGameGoesOn) {
    std::filesystem::create_directories(folder.Path() / "SnapShots");
    // The text stops inside the array, so it cannot parse. The stream is a temporary and closes at
    // the end of this statement, which puts the bytes on disk before the game starts.
    std::ofstream(folder.Path() / "SHDB.txt") << R"({"snapShot": [{"file": 12)";
    StartUnlocked(R"(, "timeToSnapshot": 20)");
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The damaged bytes are kept unchanged under another name, while a new index begins empty and
    // holds just the first timed snapshot a second later.
    EXPECT_EQ(*engine::files::Read("/SHDB.damaged.txt"), R"({"snapShot": [{"file": 12)");
    Wait(1);
    EXPECT_EQ(engine::Json::Parse(*engine::files::Read("/SHDB.txt")).Items("snapShot").size(), 1u);
}

}  // namespace
