/*
 * Checks the CSV parser against a table of short texts and the rows that each must give.
 */
#include <gtest/gtest.h>

#include "qa/cheats/CsvReader.h"

namespace {

using VeloFramework::CsvReader;
using Rows = std::vector<CsvReader::Row>;

TEST(CsvReader, SplitsFieldsQuotesAndRows) {
    struct Case {
        std::string text;
        Rows expected;
    };
    // Blanks next to quotes stay in the field, as in " b,c ", while those that open a later row
    // are dropped, so a last line of blanks adds no row.
    const Case cases[] = {
        {"", {}},
        {"x", {{"x"}}},
        {"a,", {{"a", ""}}},
        {"a ", {{"a "}}},
        {R"(a, "b,c" ,d)", {{"a", " b,c ", "d"}}},
        {R"("say ""hi""",2)", {{R"(say "hi")", "2"}}},
        {"a\r\nb", {{"a"}, {"b"}}},
        {"a\n   b,c", {{"a"}, {"b", "c"}}},
        {"a\n  ", {{"a"}}},
        {"\"x\ny\"", {{"x\ny"}}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(CsvReader::Parse(text), expected) << text;
}

}  // namespace
