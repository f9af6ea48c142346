#include "engine/EngineTest.h"

namespace engine {
namespace {

TEST(LogExcerpt, CutsALongTextAtTheStartOfACharacterAndSaysHowMuchWasLeftOut) {
    const std::string whole(log::kLongestExcerpt, 'a');
    EXPECT_EQ(log::Excerpt(whole), whole);
    EXPECT_EQ(log::Excerpt(""), "");

    std::string reply = "x";
    while (reply.size() < 60'000) reply += "é";  // two bytes, the first at an odd place
    const std::string cut = log::Excerpt(reply);
    const size_t kept = log::kLongestExcerpt - 1;  // the character that would pass the limit is left out whole
    EXPECT_EQ(cut, fmt::format("{}… ({} more bytes)", reply.substr(0, kept), reply.size() - kept));
}

}  // namespace
}  // namespace engine
