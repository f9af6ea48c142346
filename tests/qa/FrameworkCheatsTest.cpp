/*
 * Calls the hub's cheats against a test server and checks which calls become requests and which
 * end as logged errors. Each test starts the hub first, calls the cheats, then waits for a
 * numbered request or a short pause, and compares the request's fields or path with what was
 * passed in.
 */
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/VeloframeworkCheats.h"
#include "support/CheatServer.h"

namespace {

using VeloFramework::Cheats::VeloframeworkCheats;

TEST_F(CheatServerTest, VerifyingAndDownloadingTakeSixDigitKeysAsTheyAre) {
    StartHub();
    // Five digits, seven digits and a letter among digits: both cheats refuse each one, which
    // gives the 3 x 2 = 6 errors counted below.
    for (const char* bad : {"12345", "1234567", "12a456"}) {
        VeloframeworkCheats::VerifyUser(bad);
        VeloframeworkCheats::DownloadSnapshot(bad);
    }
    Wait(0.3);
    EXPECT_EQ(RequestCount(), 0u);
    EXPECT_TRUE(Logged("VerifyUser - Invalid key: 1234567"));
    EXPECT_TRUE(Logged("DownloadSnapshot - Invalid key: 12a456"));
    EXPECT_EQ(TakeErrors().size(), 6u);

    // Verifying sends the key as text with its leading zero, while the snapshot's path carries it
    // as a number: 000123 becomes 123.
    VeloframeworkCheats::VerifyUser("012345");
    EXPECT_EQ(WaitForRequest(1).Field("key"), "012345");
    VeloframeworkCheats::DownloadSnapshot("000123");
    EXPECT_EQ(WaitForRequest(2).path, "/api/v2/cheats/game/snapshots/123");
}

TEST_F(CheatServerTest, SubscribingAddsTheStudioDomainToABareName) {
    StartHub();
    VeloframeworkCheats::SubscribeUser("Tess.Tester");
    EXPECT_EQ(WaitForRequest(1).Field("mailAddress"), "tess.tester@pemblenook.example");
    VeloframeworkCheats::SubscribeUser("QA@Elsewhere.Example");
    EXPECT_EQ(WaitForRequest(2).Field("mailAddress"), "qa@elsewhere.example");
    // The domain is added before the address is checked, so the error names the completed address.
    VeloframeworkCheats::SubscribeUser("two..dots");
    Wait(0.3);
    EXPECT_EQ(RequestCount(), 2u);
    EXPECT_EQ(TakeErrors(),
              std::vector<std::string>{"SubscribeUser - Invalid email address: two..dots@pemblenook.example"});
    EXPECT_FALSE(Logged("freetricks"));
}

TEST_F(CheatServerTest, ALongParameterOfACheatIsLoggedInPart) {
    StartHub();
    const std::string text(100'000, 'k');
    // One letter less plus the @ makes 100,000 bytes again, so every error ends in the same count:
    // 100,000 - 1,000 shown = 99,000.
    VeloframeworkCheats::SubscribeUser(text.substr(1) + "@");
    VeloframeworkCheats::VerifyUser(text);
    VeloframeworkCheats::DownloadSnapshot(text);
    VeloFramework::Cheats::CheatsManager::DownloadSnapshot(text);  // as the panel's typed id
    Wait(0.3);
    EXPECT_EQ(RequestCount(), 0u);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 3u);
    for (const std::string& error : errors) EXPECT_THAT(error, testing::EndsWith("… (99000 more bytes)"));
    EXPECT_FALSE(Logged(std::string(2000, 'k')));
}

}  // namespace
