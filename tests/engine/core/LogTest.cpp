#include "engine/EngineTest.h"

namespace engine {
namespace {

using Log = EngineTest;

TEST_F(Log, ALongLineIsCutAtTheStartOfACharacterAndSaysHowMuchWasLeftOut) {
    std::vector<std::string> lines;
    log::Listen(app, [&](log::Level, std::string_view text) { lines.emplace_back(text); });
    const std::string shortLine(log::kLongestLine, 'a');
    std::string reply = "[Server] reply: x";
    while (reply.size() < 60'000) reply += "é";  // two bytes, the first at an even place

    log::Info(shortLine);
    log::Error("[Server] reply: x{}", reply.substr(17));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], shortLine);

    const std::string& cut = lines[1];
    const size_t kept = cut.find("… (");
    ASSERT_NE(kept, std::string::npos);
    EXPECT_EQ(kept, log::kLongestLine - 1) << "the character that would pass the limit is left out whole";
    EXPECT_EQ(cut.substr(0, kept), reply.substr(0, kept));
    EXPECT_EQ(cut.substr(kept), fmt::format("… ({} more bytes)", reply.size() - kept));
    EXPECT_EQ(errors, std::vector{cut}) << "as every listener hears it";
}

}  // namespace
}  // namespace engine
