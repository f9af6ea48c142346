/*
 * Checks the conversion of numbers to text and back, and the reading of GUIDs. Readers must accept
 * a text as a whole or return nothing, so a valid beginning such as the 12 of "12a" is not enough.
 */
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Guid.h"

using namespace engine;

TEST(NumberText, WritesEachForm) {
    // FixedText rounds a half away from zero, 2.5 to 3, and drops the minus sign when nothing but
    // zeros remain. GeneralText takes a count of significant digits and turns to an exponent when
    // 1e7 needs an eighth.
    const std::pair<std::string, const char*> cases[] = {
        {ShortestText(0.1f), "0.1"},
        {ShortestText(250.0), "250"},
        {ShortestText(-INFINITY), "-Infinity"},
        {GeneralText(1.0 / 3, 15), "0.333333333333333"},
        {GeneralText(1e7f, 7), "1E+07"},
        {GeneralText(0.00001f, 7), "1E-05"},
        {FixedText(2.5, 0), "3"},
        {FixedText(-0.001, 2), "0.00"},
        {FixedText(4.99, 2), "4.99"},
        {ThousandsText(-123456), "-123,456"},
        {ThousandsText(1000), "1,000"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(NumberText, ReadsWholeTextsOnly) {
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    for (const char* text : {"", "-", "+-1", "1.0", "1,000", "12a", "0x10", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;

    EXPECT_EQ(ParseDouble("1,234.5"), 1234.5);
    EXPECT_EQ(ParseDouble("-.5E+1"), -5);
    EXPECT_TRUE(std::isnan(ParseFloat("NaN").value()));
    // Group commas may stand only between digits before the point. 1e39 is well formed but exceeds
    // the largest float, about 3.4e38.
    for (const char* text : {"", ".", ",1", "1.2,3", "1e", "inf", "1e39", "1 2"})
        EXPECT_FALSE(ParseFloat(text)) << text;

    EXPECT_EQ(ParseBool(" fALSE "), false);
    EXPECT_FALSE(ParseBool("1"));
}

TEST(Guid, ReadsItsUsualSpellings) {
    for (const char* text : {"{0905F4AD-f56d-4c6e-89a1-1535aeb6d635}", "(0905f4ad-f56d-4c6e-89a1-1535aeb6d635)",
                             "0905f4adf56d4c6e89a11535aeb6d635"})
        EXPECT_EQ(Guid::Parse(text).value().ToString(), "0905f4ad-f56d-4c6e-89a1-1535aeb6d635");
    // Hyphens must be in their usual places or missing altogether, and an opening brace needs its
    // own kind of closing one.
    for (const char* text : {"", "b1", "0905f4adf-56d-4c6e-89a1-1535aeb6d635", "0905f4adf56d4c6e89a11535aeb6d63g",
                             "{0905f4ad-f56d-4c6e-89a1-1535aeb6d635)"})
        EXPECT_FALSE(Guid::Parse(text)) << text;
}
