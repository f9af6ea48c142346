/*
 * Types codes into a redeem field and follows each to its result: the text in the field, the used
 * codes in the preferences, the counted cheats and the log. A code goes to the rewards first and,
 * if these refuse it, to the cheats, so one press can make two requests; a local code makes none.
 * Tests pause between presses, since one that follows another too soon is ignored. The last tests
 * check the splitting of parameters and codes and the rule for addresses without a server.
 */
#include <regex>

#include "engine/core/Strings.h"
#include "framework/variables/SaveManager.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/PointerInput.h"
#include "qa/redeem/PasswordController.h"
#include "scenes/theme/Theme.h"
#include "support/CheatServer.h"

namespace {

using VeloFramework::Cheats::CheatsManager;
using VeloFramework::Cheats::PointerInput;

// The game's name counts as well as the success: a reply that names another game is refused in a
// later test.
constexpr const char* kClaimed = R"({"success":1,"reply":"Enjoy!","game":"Pemble","bundles":[]})";

/// A redeem field on a screen of its own, beside the framework hub.
class RedeemCodeTest : public CheatServerTest {
protected:
    void StartField() {
        StartWith([](engine::Object& root) {
            scenes::AddFrameworkHub(root);
            const theme::ScreenParts screen = theme::Screen(root, "screen");
            auto& row = theme::Row(screen.safe, "promoCodeObj", theme::Center({0, 0}, {900, 140}));
            auto& controller = row.GetObject().Add<PasswordController>();
            controller._inputField = theme::InputField(row, "promoCodeInput", "code", theme::Size(560, 126));
            controller._acceptButton = theme::Button(row, "promoCodeButton", "Redeem", theme::Size(300, 126));
            controller.cheats = {"PlumSKYfIsh", "ñViewMarkings", "ñViewDoubleMarkers"};
        });
    }
    /// Types into an emptied field and presses the button.
    void Redeem(const std::string& text) {
        engine::FindComponent<PasswordController>()->inputText("");
        Tap("promoCodeInput");
        Game().Type(text);
        Tap("promoCodeButton");
    }
    std::string Field() { return TextOf("promoCodeInput/text"); }
};

TEST_F(RedeemCodeTest, ARewardIsClaimedOnceAndByItsWholeEntry) {
    AnswerRewards(kClaimed);
    // The used codes are one text with a comma after each. "cat," is also the end of "bobcat,", so
    // a plain search would take the new code for a used one.
    WritePrefs(R"({"CodesUsed": "bobcat,"})");
    StartField();
    // Typed in capitals and stored as cat: the used codes are kept in lower case.
    Redeem("CAT");
    WaitForRequest(1);
    EXPECT_EQ(Field(), "Enjoy!");
    EXPECT_EQ(engine::Prefs().GetString("CodesUsed"), "bobcat,cat,");

    Wait(0.6);
    // A used code is still sent to the server. The refusal shows in the field afterwards, and the
    // list does not get a second cat.
    Redeem("cat");
    WaitForRequest(2);
    EXPECT_EQ(Field(), "u.u");
    EXPECT_EQ(engine::Prefs().GetString("CodesUsed"), "bobcat,cat,");

    Wait(2.1);
    Redeem("Dog");
    // The field changes while the request is under way. What gets stored must be the code that was
    // sent, dog, and not the text that stands there now.
    engine::FindComponent<PasswordController>()->inputText("typed meanwhile");  // before the reply comes
    WaitForRequest(3);
    EXPECT_EQ(engine::Prefs().GetString("CodesUsed"), "bobcat,cat,dog,");

    size_t requests = 3;
    // The first round claims the code and the second must find it again as one entry, "gold 1, 2",
    // although commas also separate the entries.
    for (const char* field : {"Enjoy!", "u.u"}) {  // a code with commas of its own, twice
        Wait(2.1);
        Redeem("Gold 1, 2");
        WaitForRequest(++requests);
        EXPECT_EQ(Field(), field);
        EXPECT_EQ(engine::Prefs().GetString("CodesUsed"), "bobcat,cat,dog,gold 1, 2,");
    }
}

TEST_F(RedeemCodeTest, ShowsWhatWentWrong) {
    struct Case {
        const char* rewards;
        const char* cheats;
        const char* field;
    };
    // The first row is a success for another game. The other two give no reward, so the cheats are
    // asked, and a refusal and an answer of the wrong shape end in the same words.
    const Case cases[] = {
        {R"({"success":1,"reply":"x","game":"Other game","bundles":[]})", "", "u.u"},
        {"{}", R"({"success":0,"message":"no such code"})", "WRONG CODE!"},
        {"null", "[]", "WRONG CODE!"},
    };
    StartField();
    size_t requests = 0;
    for (const auto& [rewards, cheats, field] : cases) {
        AnswerRewards(rewards);
        Answer("/game/redeem/thecode", cheats);
        Redeem("thecode");
        requests = RequestCount() + 1;
        WaitForRequest(requests);
        // Leaves time for the cheats' request and its reply, which follow the rewards' reply.
        Wait(0.5);
        EXPECT_EQ(Field(), field) << rewards << " " << cheats;
        Wait(2.1);
    }
    EXPECT_TRUE(Logged("Error : "));
    TakeErrors();
}

TEST_F(RedeemCodeTest, RepliesThatAreNoAnswerLeaveTheFieldAndAreLogged) {
    StartField();
    // An empty reply, JSON that breaks off, a web page and a bundles entry of the wrong type. None
    // of them decides about the code, so it stays in the field and an error is logged.
    for (const char* reply : {"", R"({"success":1,"bund)", "<html>Server error</html>", R"({"bundles":"none"})"}) {
        AnswerRewards(reply, 500);
        Redeem("thecode");
        WaitForRequest(RequestCount() + 1);
        EXPECT_EQ(Field(), "thecode") << reply;
        EXPECT_FALSE(TakeErrors().empty()) << reply;
        Wait(2.1);
    }
}

TEST_F(RedeemCodeTest, LocalCodesActOnTheDeviceAndOnlyInTheirOwnCase) {
    StartField();
    Redeem("ñViewMarkings");
    EXPECT_TRUE(PointerInput::IsShown());
    EXPECT_EQ(RequestCount(), 0u);
    EXPECT_EQ(Field(), "ñViewMarkings");
    Wait(2.1);
    // With its capitals gone the text matches no local code and is sent to the server like any
    // other.
    Redeem("ñviewmarkings");
    WaitForRequest(1);
    EXPECT_FALSE(Logged("ViewMarkings"));
    TakeErrors();
}

TEST_F(RedeemCodeTest, APressSoonAfterAnotherIsIgnored) {
    AnswerRewards(kClaimed);
    StartField();
    Redeem("one");
    Wait(0.1);
    // The press comes a tenth of a second after the last one, and a second later there is still
    // one request.
    Tap("promoCodeButton");
    Wait(1);
    EXPECT_EQ(RequestCount(), 1u);
}

TEST_F(RedeemCodeTest, TheAccessCodeUnlocksSnapshotsAtOnce) {
    AnswerRewards(R"({"success":0})");
    // Both lists of this cheat are empty, so it changes nothing itself. Its use counted in CEMS is
    // what opens the snapshots, without a restart.
    Answer("/game/redeem/ñfreetricks", R"({"success":1,"bundle":{"json":"{\"Variables\":[],\"Methods\":[]}"}})");
    StartField();
    Redeem("ñfreetricks");
    WaitForRequest(2);
    EXPECT_EQ(engine::Prefs().GetString("CEMS"), R"({"ñfreetricks":1})");
    EXPECT_NE(CheatsManager::MakeSnapshot(VeloFramework::Cheats::TypeSH::demand), nullptr);
    EXPECT_FALSE(Logged("freetricks"));
}

TEST_F(RedeemCodeTest, ARemoteCheatWithUnfilledParametersAppliesNothing) {
    AnswerRewards("{}");
    // The marks %%0%% and %%2%% wait for typed parameters, and none were typed. The method beside
    // the variable is then not run either, and the use is not counted.
    Answer(
        "/game/redeem/gift",
        R"({"success":1,"bundle":{"json":"{\"Methods\":[{\"classGUID\":\"F95DD097-01B6-49FE-9173-C8303DAE263C\",\"methodGUID\":\"8416BA85-7998-49ED-A2A2-C4D50A981F28\",\"parameters\":[]}],\"Variables\":[{\"idVariable\":\"%%0%%\",\"value\":\"%%2%%\",\"operation\":0}]}"}})");
    StartField();
    Redeem("gift");
    WaitForRequest(2);
    EXPECT_TRUE(Logged("Missing parameters: %%0%%,%%2%% in the cheat gift"));
    EXPECT_EQ(CheatsManager::GetCheatUses("gift"), 0);

    // Without the variable the same method runs, as its logged AAA shows. Its class id is in small
    // letters here and its method id in capitals, and both are found.
    Answer(
        "/game/redeem/gift",
        R"({"success":1,"bundle":{"json":"{\"Methods\":[{\"classGUID\":\"f95dd097-01b6-49fe-9173-c8303dae263c\",\"methodGUID\":\"8416BA85-7998-49ED-A2A2-C4D50A981F28\",\"parameters\":[]}]}"}})");
    Wait(2.1);
    // The code still stands in the field, so a press alone sends it again: requests 3 and 4 are
    // its second round.
    Tap("promoCodeButton");
    WaitForRequest(4);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"AAA"});
    EXPECT_EQ(CheatsManager::GetCheatUses("gift"), 1);
    Wait(2.1);
    Tap("promoCodeButton");
    WaitForRequest(6);
    // In the third round lrc is 1, the same number as the uses counted before this press.
    EXPECT_EQ(WaitForRequest(6).Field("lrc"), "1");
    TakeErrors();
}

TEST_F(RedeemCodeTest, ALongListOfUnfilledParametersIsLoggedInPart) {
    engine::Json variables = engine::Json::Array();
    // Each variable lacks two parameters, so the full list has 4,000 marks of six bytes with their
    // commas, about 24,000 bytes.
    for (int i = 0; i < 2'000; ++i)
        variables.Add(engine::Json::Object({{"idVariable", "%%0%%"}, {"value", "%%2%%"}, {"operation", 0}}));
    const std::string cheat = engine::Json::Object({{"Variables", variables}}).Dump();
    AnswerRewards("{}");
    Answer("/game/redeem/gift",
           engine::Json::Object({{"success", 1}, {"bundle", engine::Json::Object({{"json", cheat}})}}).Dump());
    StartField();
    Redeem("gift");
    WaitForRequest(2);
    Wait(0.1);
    EXPECT_TRUE(Logged("Missing parameters: %%0%%,%%2%%,%%0%%,"));
    EXPECT_TRUE(Logged(" more bytes) in the cheat gift"));
    std::string many;
    // 200 pairs of twelve bytes make 2,400, more than the shortened list may show.
    for (int i = 0; i < 200; ++i) many += "%%0%%,%%2%%,";
    EXPECT_FALSE(Logged(many));
    EXPECT_EQ(CheatsManager::GetCheatUses("gift"), 0);
}

TEST_F(RedeemCodeTest, ARemoteCheatSetsPersistentVariables) {
    AnswerRewards("{}");
    Answer(
        "/game/redeem/name",
        R"({"success":1,"bundle":{"json":"{\"Variables\":[{\"idVariable\":\"c3ef3f30-2d12-47bb-824d-eb53d1d46b3a\",\"value\":\"Tess\",\"operation\":0}]}"}})");
    StartField();
    // The word after the blank is a parameter: the request's path and the counted use both go by
    // name alone. The value that is set stands in the bundle itself, not in what was typed.
    Redeem("name Tess");
    WaitForRequest(2);
    EXPECT_EQ(Velomark::VeloFramework::SaveManager::GetPersistentVariable<std::string>("User", "Name", ""), "Tess");
    EXPECT_EQ(CheatsManager::GetCheatUses("name"), 1);
}

TEST(CleanParameters, TrimsTheFieldsOfOneLine) {
    // Starts with some text, to show that an empty input clears the output although no fields come
    // back.
    std::string clean = "old";
    EXPECT_EQ(CheatsManager::CleanParameters("", clean), std::nullopt);
    EXPECT_EQ(clean, "");
    EXPECT_EQ(CheatsManager::CleanParameters(R"( 1 , " a b " ,3 )", clean),
              (std::vector<std::string>{"1", "a b", "3"}));
    EXPECT_EQ(clean, "1,a b,3");
}

TEST(RedeemCodeSplit, TakesTheLeadingCodeAndItsParameters) {
    struct Case {
        const char* text;
        const char* code;
        const char* parameter;
    };
    // The code ends at the first blank and further blanks are skipped, as in the third case. A
    // sign such as ! before the blank prevents the split, and the whole text is the code.
    for (const auto& [text, code, parameter] :
         {Case{"GOLD 1, 2", "GOLD", "1, 2"}, Case{"ñCode", "ñCode", ""}, Case{"a-b_c@d  x y", "a-b_c@d", "x y"},
          Case{"no!split here", "no!split here", ""}}) {
        std::string gotCode, gotParameter;
        HttpPasswordRequest::SplitCode(text, gotCode, gotParameter);
        EXPECT_EQ(gotCode, code) << text;
        EXPECT_EQ(gotParameter, parameter) << text;
    }
}

TEST(RedeemEmail, ChecksAddressesAsTheSubscriptionNeedsThem) {
    for (const char* good : {"tester@pemblenook.example", "First.Last+qa@mail.example.org", R"("odd one"@xy.example)"})
        EXPECT_TRUE(PasswordController::IsValidEmail(good)) << good;
    for (const char* bad : {"tester", ".a@x.example", "a.@x.example", "a..b@x.example", "a@x", "a@-x.example"})
        EXPECT_FALSE(PasswordController::IsValidEmail(bad)) << bad;
}

/// The rule written as a grammar, for the short texts that a backtracking matcher still answers.
bool MatchesTheRule(const std::string& text) {
    static const std::regex rule(
        R"(("([^"\r\\]|\\["\r\\])*"|([-a-z0-9!#$%&'*+/=?^_`{|}~]+(\.[-a-z0-9!#$%&'*+/=?^_`{|}~]+)*)?))"
        R"(@[a-z0-9][\w.-]*[a-z0-9]\.[a-z][a-z.]*[a-z])",
        std::regex::icase);
    return std::regex_match(text, rule);
}

/// Every text of up to `length` characters of `alphabet`, each put between `before` and `after`.
void ExpectTheRuleFor(std::string_view alphabet, size_t length, const std::string& before, const std::string& after) {
    std::vector<size_t> digits;
    int accepted = 0;
    while (digits.size() <= length) {
        std::string middle;
        for (size_t digit : digits) middle += alphabet[digit];
        const std::string text = before + middle + after;
        const bool expected = MatchesTheRule(text);
        accepted += expected;
        ASSERT_EQ(PasswordController::IsValidEmail(text), expected) << testing::PrintToString(text);
        // The first place counts fastest. With two characters, {1, 0} rolls over to {0, 1}, and
        // {1, 1} becomes {0, 0} and gains a third place, so texts come in order of length,
        // starting with the empty one.
        size_t place = 0;  // the next text, as a count in base `alphabet.size()`
        while (place < digits.size() && ++digits[place] == alphabet.size()) digits[place++] = 0;
        if (place == digits.size()) digits.push_back(0);
    }
    // If the rule had accepted no text at all, the sweep would have compared nothing but refusals.
    EXPECT_GT(accepted, 0) << before << "..." << after;
}

TEST(RedeemEmail, AnswersAsTheRuleDoesForEveryShortLocalPartAndDomain) {
    // Nine characters in up to four places give 7,381 local parts, and seven in up to five places
    // give 19,608 domains. Each further place multiplies the work by the size of the alphabet.
    ExpectTheRuleFor("a.\"\\\r\n@!-", 4, "", "@pemble.example");
    ExpectTheRuleFor("aZ1._-@", 5, "qa@", "");
}

TEST(RedeemEmail, AnAddressOfAnyLengthIsAnswered) {
    // A backtracking matcher can run out of stack on texts of this size, so the expected answers
    // are written out instead of being taken from the rule above.
    const std::string local(20'000, 'a'), domain(1'000'000, 'b');
    EXPECT_TRUE(PasswordController::IsValidEmail(local + "@pemble.example"));
    EXPECT_TRUE(PasswordController::IsValidEmail("qa@" + domain + ".example"));
    EXPECT_TRUE(PasswordController::IsValidEmail("qa@pemble." + domain));
    // Inside quotes an @ is plain text, so the address is split at the one after the closing
    // quote.
    EXPECT_TRUE(PasswordController::IsValidEmail('"' + std::string(20'000, '@') + "\"@pemble.example"));
    std::string dotted;
    // Half a million words of one letter are accepted when a word follows the last dot and refused
    // when the @ does.
    for (int i = 0; i < 500'000; ++i) dotted += "a.";
    EXPECT_TRUE(PasswordController::IsValidEmail(dotted + "a@pemble.example"));
    EXPECT_FALSE(PasswordController::IsValidEmail(dotted + "@pemble.example"));
    EXPECT_FALSE(PasswordController::IsValidEmail(local + "..a@pemble.example"));
    EXPECT_FALSE(PasswordController::IsValidEmail("qa@" + domain + "-.example"));
    EXPECT_FALSE(PasswordController::IsValidEmail(local));
}

}  // namespace
