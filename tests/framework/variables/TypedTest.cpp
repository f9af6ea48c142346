/*
 * Checks how typed values become the store's texts and how those texts are read back. The
 * TextForms tests call the converters TextOf and Read directly, without the fixture, while the
 * Typed tests go through SaveManager and PersistentVariable handles, where definitions, defaults,
 * events and the log come in. A variable holds text whatever its kind, so a value written as one
 * type can be asked for as another, and much of the file settles what happens then.
 */
#include <cmath>
#include <limits>

#include "framework/variables/PersistentVariable.h"
#include "framework/variables/VariablesTest.h"

namespace {

using engine::DateTime;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Velomark::VeloFramework::PersistentTypeData;
using Velomark::VeloFramework::PersistentVariable;

constexpr std::string_view kDragSpeed = "Tuning:DragSpeed", kDistance = "Tuning:Distance", kLives = "Tuning:Lives";

// Stands for the object kinds: a type with FromJson and ToJson is stored as JSON text and not as a
// plain value.
struct Bookmark {
    std::string value;

    static Bookmark FromJson(const engine::Json& json) { return {json.Get<std::string>("value")}; }
    engine::Json ToJson() const { return engine::Json::Object({{"value", value}}); }
    bool operator==(const Bookmark&) const = default;
};

using Typed = VariablesTest;

TEST(TextForms, WriteEachKindAsTheStoreAlwaysHas) {
    const auto text = [](const auto& value) { return PersistentTypeData::TextOf(value); };
    EXPECT_EQ(text(-12), "-12");
    EXPECT_EQ(text(0.1f), "0.1");
    // A Float shows up to seven significant digits and a Double fifteen. A number with more digits
    // before the point gets an exponent of at least two digits: 10000000 has eight and becomes
    // 1E+07, while 123456.7 just fits.
    EXPECT_EQ(text(10000000.0f), "1E+07");
    EXPECT_EQ(text(0.00001f), "1E-05");
    EXPECT_EQ(text(123456.7f), "123456.7");
    EXPECT_EQ(text(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(text(1e15), "1E+15");
    EXPECT_EQ(text(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(text(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(text(std::nan("")), "NaN");
    EXPECT_EQ(text(true), "True");
    // A tick is a tenth of a microsecond, so 1234567 ticks are the seven decimals .1234567.
    EXPECT_EQ(text(DateTime::FromTicks(DateTime(2024, 5, 1, 13, 45, 30).Ticks() + 1234567)),
              "2024-05-01 13:45:30.1234567");
    EXPECT_EQ(text(std::string("as it is")), "as it is");
    EXPECT_EQ(text(Bookmark{"b1"}), R"({"value":"b1"})");
}

TEST(TextForms, ReadWhatTheStoreWroteAndTheUsualVariants) {
    EXPECT_EQ(PersistentTypeData::Read<int>(" -12 "), -12);
    EXPECT_EQ(PersistentTypeData::Read<int>("+7"), 7);
    // An int takes neither a fraction nor a thousands separator, while a float accepts the comma.
    EXPECT_EQ(PersistentTypeData::Read<int>("2.5"), std::nullopt);
    EXPECT_EQ(PersistentTypeData::Read<int>("1,000"), std::nullopt);
    EXPECT_EQ(PersistentTypeData::Read<float>("1,234.5"), 1234.5f);
    EXPECT_EQ(PersistentTypeData::Read<double>(" 1E-05 "), 0.00001);
    EXPECT_EQ(PersistentTypeData::Read<double>("-Infinity"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(PersistentTypeData::Read<bool>(" false "), false);
    EXPECT_EQ(PersistentTypeData::Read<bool>("TRUE"), true);
    EXPECT_EQ(PersistentTypeData::Read<bool>("yes"), std::nullopt);
    // One second has 10,000,000 ticks, so the remainder is the fraction of the second.
    EXPECT_EQ(PersistentTypeData::Read<DateTime>("2024-05-01 13:45:30.1234567")->Ticks() % 10'000'000, 1234567);
    EXPECT_EQ(PersistentTypeData::Read<Bookmark>(R"({"value":"b2"})"), Bookmark{"b2"});
    // An empty text gives a default object, whereas JSON of the wrong shape gives nothing.
    EXPECT_EQ(PersistentTypeData::Read<Bookmark>(""), Bookmark{});
    EXPECT_EQ(PersistentTypeData::Read<Bookmark>("[1]"), std::nullopt);
}

TEST_F(Typed, ConvertsAValueOfAnotherKindWithAWarningOrRefusesIt) {
    struct Case {
        std::function<void()> write;
        std::string_view variable;
        std::string expected;
        bool isRefused;
    };
    // The rows build on each other: the two refused writes to kLives expect the 42 that the row
    // before them left there. Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
    // The value 1e10 does not fit an int, and a date has no number to offer.
    const Case cases[] = {
        {[] { SaveManager::SetPersistentVariable(kDragSpeed, 5); }, kDragSpeed, "5", false},
        {[] { SaveManager::SetPersistentVariable(kLives, 2.5); }, kLives, "2", false},
        {[] { SaveManager::SetPersistentVariable(kLives, 3.5); }, kLives, "4", false},
        {[] { SaveManager::SetPersistentVariable(kLives, true); }, kLives, "1", false},
        {[] { SaveManager::SetPersistentVariable(kLives, std::string("42")); }, kLives, "42", false},
        {[] { SaveManager::SetPersistentVariable(kLives, 1e10); }, kLives, "42", true},
        {[] { SaveManager::SetPersistentVariable(kLives, DateTime(2024, 5, 1)); }, kLives, "42", true},
        {[] { SaveManager::SetPersistentVariable(kDistance, std::string("far")); }, kDistance, "0", true},
    };
    for (const Case& test : cases) {
        warnings.clear();
        errors.clear();
        test.write();
        EXPECT_EQ(Variable(test.variable).GetValue<std::string>(), test.expected);
        // The warning comes with any mismatch of kinds, even where the value converts without
        // loss, as 5 does for a Float. A refusal adds an error to it.
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("The type dont match in "))) << test.expected;
        EXPECT_EQ(errors.size(), test.isRefused ? 1U : 0U) << test.expected;
        if (test.isRefused) {
            EXPECT_THAT(errors, ElementsAre(HasSubstr("Invalid Cast in "))) << test.expected;
        }
    }
}

// An object for a plain variable, a plain value for an object, an unknown path and an empty GUID
// all end the same way: nothing is written and no warning appears. The write further down shows
// that the Bookmark variable does take an object.
TEST_F(Typed, WritesNothingAcrossTheLineBetweenObjectsAndPlainValues) {
    SaveManager::SetPersistentVariable(kLives, Bookmark{"b1"});
    SaveManager::SetPersistentVariable("Story:Bookmark", 5);
    SaveManager::SetPersistentVariable("Nowhere:Lives", 5);
    SaveManager::SetPersistentVariable(engine::Guid(), 5);
    EXPECT_EQ(Stored(), "[]");
    EXPECT_FALSE(IsDirty());
    EXPECT_THAT(warnings, IsEmpty());

    SaveManager::SetPersistentVariable("Story:Bookmark", Bookmark{"b4"});
    EXPECT_EQ(SaveManager::GetPersistentVariable("Story:Bookmark", Bookmark{}), Bookmark{"b4"});
}

TEST_F(Typed, ReadsTheCallersDefaultOnlyForAVariableThatDoesNotExist) {
    bool def = false;
    // User:Days exists but was not written, so its own default 0 wins over the caller's 7, and def
    // reports that no saved value was used.
    EXPECT_EQ(SaveManager::GetPersistentVariable(Id(kDays), def, 7), 0);
    EXPECT_TRUE(def);
    EXPECT_EQ(SaveManager::GetPersistentVariable(Id("0bad0bad-0000-4000-8000-000000000000"), def, 7), 7);
    EXPECT_TRUE(def);
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>("User", "Nothing", def, 7), 7);

    SaveManager::SetPersistentVariable<int>(kDays, 12);
    EXPECT_EQ(SaveManager::GetPersistentVariable("User:Days", def, 7), 12);
    EXPECT_FALSE(def);
    // The text "12" written by the int is read here as a double.
    EXPECT_EQ(SaveManager::GetPersistentVariable<double>(std::string(kDays), 0.0), 12.0);
}

TEST_F(Typed, ReadsTheDefaultWithAWarningWhenTheTextDoesNotConvert) {
    Variable(kLives).SetText("yes");
    // The fallback is the definition's default 3, not the caller's 0.
    EXPECT_EQ(SaveManager::GetPersistentVariable(kLives, 0), 3);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Tuning:Lives")));
    // Reading does not round: "2.5" is no int, although writing the number 2.5 to an Int stores 2.
    // With the default unreadable as well, the result is the type's zero and not the caller's 7.
    Variable(kDragSpeed).SetText("2.5");
    EXPECT_EQ(SaveManager::GetPersistentVariable(kDragSpeed, 7), 0);  // nor does its default 1.5
}

TEST_F(Typed, KeepsADateToTheTenthOfAMicrosecond) {
    // The last digit is finer than a microsecond, so a detour through whole microseconds would
    // lose the 7.
    const DateTime when = DateTime::FromTicks(DateTime(2024, 5, 1, 13, 45, 30).Ticks() + 1234567);
    SaveManager::SetPersistentVariable(kDate, when);
    EXPECT_EQ(SaveManager::GetPersistentVariable(kDate, DateTime()), when);
    EXPECT_EQ(TextOf(kDate), "2024-05-01 13:45:30.1234567");
}

TEST_F(Typed, HandlesAgreeThroughTheStoreAndCompareByValue) {
    const PersistentVariable<int> days(kDays, "User", "Days"), sameDays(kDays, "User", "Days"),
        lives("9af82944-0c2d-5823-a52d-677f568c922c", "Tuning", "Lives", 0),
        missing("0bad0bad-0000-4000-8000-000000000000", "User", "Missing", 11);
    days.SetValue(3);
    EXPECT_EQ(sameDays.Value(), 3);
    EXPECT_TRUE(days.Equals(sameDays));
    // These are different variables. Lives was not written and answers with its definition's 3,
    // not with the handle's 0, and equal values are enough for Equals and for the hash.
    EXPECT_TRUE(days.Equals(lives));
    EXPECT_TRUE(days.Equals(3));
    EXPECT_EQ(days.GetHashCode(), lives.GetHashCode());

    // A write through a handle without a definition is lost. Value() then gives the handle's own
    // default, while ToString() gives no text.
    missing.SetValue(5);
    EXPECT_EQ(missing.Value(), 11);
    EXPECT_EQ(missing.ToString(), std::nullopt);
    EXPECT_EQ(days.ToString(), "3");
}

TEST_F(Typed, RaisesTheChangeEventForEachWrite) {
    int changes = 0;
    Variable(kDays).ChangeVariableEvent.Add(&app, [&] { ++changes; });
    SaveManager::SetPersistentVariable(kDays, 1);
    SaveManager::SetPersistentVariable(kDays, 1.0);
    SaveManager::SaveScritableFile().SetVariableValue(Id(kDays), "2");
    // Three calls raise two events, so a listener cannot count on one event per call.
    EXPECT_EQ(changes, 2);
}

}  // namespace
