/*
 * Works the snapshot list of the QA popup by touch: taking, uploading, restoring, downloading and
 * comparing. The player's name serves as the marker of a state: a test sets it through the store,
 * serializes it and taps the button, so that each snapshot can be told from the next by one value.
 * Results are read from three sides, namely the index file, the texts on the screen and the
 * requests that reached the test server. `OpenSection` has to come first, as it writes the prefs,
 * boots the game and walks to the list.
 */
#include "engine/storage/PersistentFiles.h"
#include "framework/variables/SaveManager.h"
#include "support/CheatServer.h"

namespace {

using Velomark::VeloFramework::SaveManager;

constexpr const char* kThisDevice = "0123456789abcdef0123456789abcdef";
constexpr const char* kNameVariable = "c3ef3f30-2d12-47bb-824d-eb53d1d46b3a";

/// A tester's marked device with the access code redeemed, in the popup's snapshot list.
class SnapshotSectionTest : public CheatServerTest {
protected:
    // The doubled braces are format escapes, and the value of `CEMS` is itself JSON held in a
    // string, hence the escaped quotes. The wait for the button marks the point from which the
    // section can be used.
    void OpenSection() {
        WritePrefs(
            fmt::format(R"({{"PlayerAge": 30, "HasShownGDPR": 1, "QA_MENU": "{}", "CEMS": "{{\"ñfreetricks\":1}}"}})",
                        kThisDevice));
        StartAtMenu(2);
        Tap("qaButton");
        Tap("sectionsDropdown");
        Tap("option4");
        WaitFor("snapshotSection/snapshotNow");
    }
    /// Opens a row, once the list that was just rebuilt has been laid out.
    void TapRow(const std::string& name) {
        Wait(0.3);
        Tap(name + "/header");
    }
    /// The names of the records in the index, oldest first.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        // A missing file is read as an empty object, and an object without the list gives no
        // names, so this can be called before the first snapshot exists.
        const engine::Json index = engine::Json::Parse(engine::files::Read("/SHDB.txt").value_or("{}"));
        if (index.Has("snapShot"))
            for (const engine::Json& record : index.Items("snapShot")) names.push_back(record.Get<std::string>("name"));
        return names;
    }
    static void SetName(const std::string& name) { SaveManager::SetPersistentVariable("User", "Name", name); }
    static std::string Name() { return SaveManager::GetPersistentVariable<std::string>("User", "Name", ""); }
    /// Stores the values now, as the store's timer would.
    static void Store() { SaveManager::Serialize(); }
    /// Snapshots of the player named "First", then "Second"; the names of all snapshots held.
    std::vector<std::string> TakeFirstAndSecond() {
        // The name is serialized before the tap, so stored values and live values agree when the
        // snapshot is taken. As the index runs from oldest to newest, element 0 of the result
        // holds "First" and element 1 holds "Second".
        for (const char* name : {"First", "Second"}) {
            SetName(name);
            Store();
            Tap("snapshotNow");
        }
        return Names();
    }
};

TEST_F(SnapshotSectionTest, TakeUploadRestoreAndComeBackToThePresentOnANewBranch) {
    // The reply's `insertId` is the id under which the server files the upload; 77 has to turn up
    // both in the notice and on the row.
    Answer("/game/snapshots", R"({"success": 1, "insertId": 77})");
    OpenSection();
    const std::vector<std::string> taken = TakeFirstAndSecond();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(TextOf("totalSnapshots"), "Snapshots: 2");
    Game().Shot("/tmp/qa-snapshots.png");

    TapRow(taken[0]);
    Game().Shot("/tmp/qa-snapshots-open.png");
    WaitFor("ElementButtons");
    Tap("upload");
    EXPECT_EQ(WaitForRequest(1).Field("name"), taken[0]);
    WaitFor("warningYes");
    EXPECT_TRUE(Shows("The snapshot was uploaded successfully\nSnapshot server ID: 77"));
    Tap("warningYes");
    EXPECT_EQ(TextOf(taken[0] + "/InServer"), "Server 77");

    // "Third" is stored but never put in a snapshot by hand. It stands for the present that the
    // restore leaves behind, and the reset at the end has to bring it back.
    SetName("Third");
    Store();
    TapRow(taken[0]);
    Tap("load");  // the game starts again in the restored state
    WaitForBoot();
    EXPECT_EQ(Name(), "First");
    TakeErrors();

    // The restore has restarted the game, so the popup is opened again by hand. `OpenSection`
    // would not do here: it writes the prefs and starts at the menu anew, where the test has to go
    // on from the restored state.
    Tap("qaButton");
    Tap("sectionsDropdown");
    Tap("option4");
    Tap("snapshotNow");  // filed on the branch that the restore began
    EXPECT_TRUE(Has("reset"));
    Game().Shot("/tmp/qa-snapshots-branch.png");
    const std::vector<std::string> after = Names();
    ASSERT_FALSE(after.empty());
    // With position 0, `rfind` can match only at the very start, so a result of 0 means that the
    // name begins with this prefix; whatever follows it is left open.
    EXPECT_EQ(after.back().rfind("Snapshot-1-", 0), 0u) << after.back();

    Tap("reset");
    WaitForBoot();
    EXPECT_EQ(Name(), "Third");
    TakeErrors();
}

TEST_F(SnapshotSectionTest, DownloadsByServerIdAndRefusesOneItHolds) {
    const std::string body = fmt::format(R"([{{"value":"Fetched","IdVariable":"{}"}}])", kNameVariable);
    Answer("/game/snapshots/123",
           engine::Json::Object(
               {{"success", 1},
                {"bundle", engine::Json::Object(
                               {{"idSnapshot", 123},
                                {"name", "From the server"},
                                {"description", ""},
                                {"device", engine::Json::Object({{"description", "A phone"}, {"OS", "Android 14"}})},
                                {"version", "0.9.0"},
                                {"creationTime", "2029-12-24 18:30:00.0000000"},
                                {"json", body}})}})
               .Dump());
    OpenSection();
    Tap("idToDownload");
    Game().Type("123");
    Tap("download");
    EXPECT_EQ(WaitForRequest(1).path, "/api/v2/cheats/game/snapshots/123");
    // Button 0 declines. The snapshot still has to be filed and listed, which the checks after the
    // notice confirm.
    Tap("nativeDialog/dialogButton0");  // the offer to apply it at once: not now
    WaitFor("warningYes");
    EXPECT_TRUE(Shows("The snapshot was downloaded successfully"));
    Tap("warningYes");
    EXPECT_TRUE(Has("From the server"));

    // The field is not filled again, so this second tap asks for 123 once more.
    Tap("download");
    EXPECT_TRUE(Shows("The snapshot 123 already exist with the name From the server"));
    EXPECT_EQ(TextOf("warningYes"), "Ok");
    // A request sent by mistake gets time to arrive before the count is read. A count still at one
    // shows that the refusal was decided from the index, without asking the server.
    Wait(0.3);
    EXPECT_EQ(RequestCount(), 1u);
}

TEST_F(SnapshotSectionTest, AnUnreadableReplyEndsTheWaitWithAFailureNotice) {
    struct Case {
        const char* reply;
        int status;
    };
    // The four replies fail at different depths: no body at all, JSON cut off midway, a page that
    // is not JSON with an error status, and valid JSON whose fields have the wrong types. The last
    // one comes with status 200, so neither the status nor a successful parse is enough to accept
    // a reply.
    for (const Case& bad : {Case{"", 200}, Case{"{\"success\": 1, \"bund", 200}, Case{"<html>oops</html>", 500},
                            Case{R"({"success": "yes", "insertId": []})", 200}}) {
        SCOPED_TRACE(bad.reply);
        Answer("/game/snapshots", bad.reply, bad.status);
        Answer("/game/snapshots/5", bad.reply, bad.status);
        OpenSection();
        Tap("snapshotNow");
        // Counted after the new snapshot is taken and before any transfer, so the comparison at
        // the end shows that neither the failed upload nor the failed download added or removed a
        // record.
        const size_t kept = Names().size();
        TapRow(Names().back());
        Tap("upload");
        WaitFor("warningYes");
        EXPECT_TRUE(Shows("Failed to upload snapshot"));
        Tap("warningYes");
        Tap("idToDownload");
        Game().Type("5");
        Tap("download");
        WaitFor("warningYes");
        EXPECT_TRUE(Shows("Failed to download snapshot"));
        Tap("warningYes");
        EXPECT_EQ(Names().size(), kept);
        TakeErrors();
    }
}

TEST_F(SnapshotSectionTest, ComparesASnapshotWithThePresentOrWithAnotherOnTheClipboard) {
    OpenSection();
    const std::vector<std::string> taken = TakeFirstAndSecond();
    ASSERT_EQ(taken.size(), 2u);
    SetName("Third");
    Store();

    using Values = std::pair<std::string, std::string>;
    // Copies the comparison, closes the notice and returns the two values of the one variable that
    // differs. The notice has to be closed each time, or the next call could meet the old one.
    const auto copied = [&] {
        Tap("copyToClipboard");
        WaitFor("warningYes");
        EXPECT_TRUE(Shows("Copied to clipboard"));
        Tap("warningYes");
        const engine::Json groups = engine::Json::Parse(Game().Device().Clipboard());
        EXPECT_EQ(groups.Items().size(), 1u) << "only the name changed";
        const engine::Json& group = groups[0];
        EXPECT_EQ(group.Get<std::string>("collection"), "User");
        EXPECT_TRUE(group.Get<bool>("GroupIncluded"));
        const engine::Json& variable = group["variables"][0];
        EXPECT_EQ(variable.Get<std::string>("idVar"), kNameVariable);
        EXPECT_EQ(variable.Get<std::string>("name"), "Name");
        EXPECT_FALSE(variable.Has("overValue")) << "written as null";
        return Values{variable.Get<std::string>("val1"), variable.Get<std::string>("val2")};
    };
    // With a single snapshot chosen, the second side is the present, which is "Third" because that
    // name was stored after both snapshots.
    TapRow(taken[0]);
    EXPECT_EQ(copied(), Values("First", "Third")) << "one, with the present";
    // Ticking a second row replaces the present as the other side: "Third" gives way to "Second",
    // and the row chosen first stays `val1`.
    Tap(taken[1] + "/selected");
    EXPECT_EQ(copied(), Values("First", "Second")) << "two, in the order chosen";
}

}  // namespace
