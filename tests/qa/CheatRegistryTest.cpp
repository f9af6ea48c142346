/*
 * Tests the registry of cheat methods, from listing them and finding them by GUID to invoking
 * them, and the records and values that are read from JSON or text. The invocation tests need the
 * engine, as they judge a call by the lines it leaves in errors: the sample cheat logs its
 * arguments, so such a line proves that it ran. The other tests work on the registry and the
 * parsers alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../engine/EngineTest.h"
#include "qa/cheats/CheatMethodInvoker.h"
#include "qa/cheats/CheatServerReplies.h"
#include "qa/cheats/TestCheatsDefinition.h"

namespace {

using namespace VeloFramework::Cheats;
using testing::ElementsAre;

// This GUID belongs to TestCheatsDefinition and the next to a method of it that takes an int and a
// string. The tests below use them as a pair that exists.
constexpr const char* kTestClass = "F95DD097-01B6-49FE-9173-C8303DAE263C";
constexpr const char* kWithParameters = "224A15E3-1B11-46D4-A023-470ACC06A238";

TEST(CheatRegistry, ListsEveryMethodClassByClassInDeclarationOrder) {
    const std::vector<CheatMethodInfo> listing = CheatMethodInvoker::GetAllCheatMethods();
    std::vector<std::string> names;
    for (const CheatMethodInfo& method : listing) names.push_back(method.className + "." + method.methodName);
    EXPECT_THAT(names,
                ElementsAre("ReplaySystemCheats.ExecuteMacro", "ReplaySystemCheats.DownloadAndExecuteMacro",
                            "ReplaySystemCheats.StartRecordingInputs", "ReplaySystemCheats.StopRecordingAndUpload",
                            "ReplaySystemCheats.CancelRecording", "VeloframeworkCheats.OpenCheatsPopup",
                            "VeloframeworkCheats.RunCheat", "VeloframeworkCheats.SubscribeUser",
                            "VeloframeworkCheats.VerifyUser", "VeloframeworkCheats.DownloadSnapshot",
                            "VeloframeworkCheats.ShowPointers", "VeloframeworkCheats.OpenCCPAPopup",
                            "VeloframeworkCheats.OpenGDPRPopup", "TestCheatsDefinition.DoSomethingA",
                            "TestCheatsDefinition.DoSomethingB", "TestCheatsDefinition.DoSomethingWithParametersA"));
    // Index 6 is the second method of the second class: the five of ReplaySystemCheats come first,
    // then OpenCheatsPopup and RunCheat. A method added before it shifts this index.
    const CheatMethodInfo& runCheat = listing[6];
    EXPECT_EQ(runCheat.methodDescription, "Run a cheat");
    EXPECT_TRUE(runCheat.isInternal);
    // Ends the test on a wrong count, since parameters[1] below could otherwise read past the end.
    ASSERT_EQ(runCheat.parameters.size(), 2u);
    EXPECT_EQ(runCheat.parameters[1].internalType, "System.String");
    EXPECT_EQ(runCheat.parameters[1].type, "String");
    EXPECT_EQ(runCheat.parameters[1].name, "parameter");
}

TEST(CheatRegistry, FindsGuidsInAnyLetterCase) {
    for (const char* guid :
         {"f95dd097-01b6-49fe-9173-c8303dae263c", kTestClass, "F95dd097-01B6-49fe-9173-C8303dae263C"}) {
        const CheatClass* type = CheatSystemUtility::GetClassByGuid(guid);
        ASSERT_NE(type, nullptr) << guid;
        EXPECT_EQ(type->name, "TestCheatsDefinition");
        // The same GUID as kWithParameters, but in lower case, so the lookup of methods is tested
        // for letter case as well.
        EXPECT_NE(CheatSystemUtility::GetMethodInfoByGuid(*type, "224a15e3-1b11-46d4-a023-470acc06a238"), nullptr);
    }
}

// Each half spoils one GUID and keeps the other valid, so the message shows which of the two
// lookups failed.
TEST(CheatRegistry, DescribingAnUnknownGuidFailsWithItsName) {
    EXPECT_THROW(
        {
            try {
                CheatMethodInfo("nope", kWithParameters, false);
            } catch (const std::invalid_argument& failure) {
                EXPECT_STREQ(failure.what(), "There's no Cheat Class with the GUID nope");
                // Thrown on for EXPECT_THROW, which fails if the constructor throws nothing. The
                // catch alone would let that pass unnoticed.
                throw;
            }
        },
        std::invalid_argument);
    try {
        CheatMethodInfo(kTestClass, "nope", false);
        // Reached only when nothing was thrown; without it the test would then pass with no check
        // made.
        FAIL();
    } catch (const std::invalid_argument& failure) {
        EXPECT_STREQ(failure.what(), "There's no Cheat Method in the class TestCheatsDefinition with the GUID nope");
    }
}

// Gives the invocation tests the engine's fixture, whose errors list collects the log lines they
// compare.
class CheatInvokerTest : public EngineTest {};

TEST_F(CheatInvokerTest, ConvertsTextsAndGivesZeroForWhatDoesNotParse) {
    CheatMethodInvoker::Invoke({kTestClass, kWithParameters, {CheatValue{130}, CheatValue{std::string("Hola")}}});
    CheatMethodInvokeInfo garbled{kTestClass, kWithParameters, {}};
    // Arguments given as type and text are converted when the method is invoked. "abc" is no
    // Int32, so one line reports it and the method still runs, with 0 in its place and the other
    // argument intact.
    garbled.parameters = {{"System.Int32", "abc"}, {"System.String", "x"}};
    CheatMethodInvoker::Invoke(garbled);
    EXPECT_THAT(errors, ElementsAre("AAA with parameters int: 130, string: Hola", "The value cannot be parsed.",
                                    "AAA with parameters int: 0, string: x"));
}

TEST_F(CheatInvokerTest, RunsNothingForUnknownGuidsOrAWrongNumberOfArguments) {
    CheatMethodInvoker::Invoke({"00000000-0000-0000-0000-000000000000", kWithParameters, {}});
    CheatMethodInvoker::Invoke({kTestClass, "00000000-0000-0000-0000-000000000000", {}});
    // This method exists but takes two arguments, and here it gets one. Had any of the three calls
    // got through, it would have logged a line.
    CheatMethodInvoker::Invoke({kTestClass, kWithParameters, {CheatValue{1}}});
    EXPECT_TRUE(errors.empty());
}

TEST_F(CheatInvokerTest, TheSampleWritesTheListingToTheLogWhileNoExportIsSet) {
    auto& sample =
        *engine::Instantiate({"sample", [](engine::Object& object) { object.Add<Tests::TestCheatsSample>(); }})
             .Get<Tests::TestCheatsSample>();
    sample.GetMethodsInfo();
    ASSERT_EQ(errors.size(), 1u);
    const engine::Json listing = engine::Json::Parse(errors[0]);
    // Makes sure that index 15 below exists: the three classes have 5 + 8 + 3 = 16 methods.
    ASSERT_EQ(listing.Items("methods").size(), 16u);
    EXPECT_EQ(listing["methods"][15].Get<std::string>("methodName"), "DoSomethingWithParametersA");
    EXPECT_NE(errors[0].find("\n  "), std::string::npos) << "indented";

    // The line with the listing has to go, since ElementsAre below matches the whole list.
    errors.clear();
    // This export has no methods, yet InvokeMethod makes two calls, so they come from the sample
    // itself.
    sample.exportedJson = R"({"methods":[]})";
    sample.InvokeMethod();
    EXPECT_THAT(errors, ElementsAre("AAA with parameters int: 130, string: Hola prro",
                                    "AAA with parameters int: 214341, string: Tobug prro"));
    // Has to hold a value before it is dereferenced below. The argument is kept as the text
    // "214341", not as a number.
    ASSERT_TRUE(sample.methodInvokeInfoB);
    EXPECT_EQ(sample.methodInvokeInfoB->parameters[0].value, "214341");
}

TEST(CheatRecords, ReadTheServersDefinitionsWithTheirDefaults) {
    using namespace VeloFramework::Cheats::Replies;
    const auto data =
        engine::Json::Parse(R"({"success":1,"bundle":{"version":"1.2"},"nextVersion":{"idGameDefinition":4}})")
            .As<GameDefinitionData>();
    EXPECT_EQ(data.success, 1);
    EXPECT_EQ(data.bundle.version, "1.2");
    // An id that the reply lacks reads as -1. The bundle here has only a version, and prevVersion
    // is missing altogether but still reads as a record of defaults.
    EXPECT_EQ(data.bundle.idGameDefinition, -1);
    EXPECT_EQ(data.nextVersion.idGameDefinition, 4);
    EXPECT_EQ(data.prevVersion.idGameDefinition, -1);
    EXPECT_EQ(engine::Json::Parse(R"({"definition":{"methods":16}})").As<GameDefinitionResponse>().definition.methods,
              16);

    const char* text =
        R"({"variables":[{"idVariable":"v","value":"3","operation":2}],)"
        R"("methods":[{"nameString":"RunCheat","idMethod":7,"parameters":[{"type":"System.String","value":"x"}]}]})";
    const auto structure = engine::Json::Parse(text).As<CheatStructure>();
    EXPECT_EQ(structure.methods.at(0).parameters.at(0).value, "x");
    // Comparing the two dumps finds a key that the record drops, adds or renames when it is
    // written back, which checks of single fields would miss.
    EXPECT_EQ(engine::Json(structure).Dump(), engine::Json::Parse(text).Dump());

    const auto imported =
        engine::Json::Parse(
            R"({"methods":[{"classGUID":"c","methodGUID":"m","parameters":[{"type":"System.Int32","value":"1"}]}]})")
            .As<Tests::ImportedCheatMethodsData>();
    EXPECT_EQ(imported.methods.at(0).methodGUID, "m");
    EXPECT_EQ(imported.methods.at(0).parameters.at(0).type, "System.Int32");
}

TEST(CheatValues, ReadTheSixTypesAndWriteThemBack) {
    struct Case {
        const char* type;
        const char* text;
        CheatValue expected;
    };
    // A String keeps its blanks, while a Boolean is read without them and in any letter case. The
    // parts of the date differ from one another, so swapped fields would show. 1.5 and 0.25 have
    // exact binary forms, so they can be compared for equality.
    const Case cases[] = {
        {"System.String", " as is ", CheatValue{std::string(" as is ")}},
        {"System.Boolean", " tRUE ", CheatValue{true}},
        {"System.Single", "1.5", CheatValue{1.5f}},
        {"System.Int32", "-42", CheatValue{-42}},
        {"System.Double", "0.25", CheatValue{0.25}},
        {"System.DateTime", "2030-01-02 03:04:05", CheatValue{engine::DateTime(2030, 1, 2, 3, 4, 5)}},
    };
    for (const auto& [type, text, expected] : cases) {
        EXPECT_EQ(ParseCheatValue(type, text), expected) << type;
        EXPECT_EQ(CheatTypeOf(expected), type);
        // Compares values and not texts, because " tRUE " reads as true and writing that back need
        // not give the same spelling.
        EXPECT_EQ(ParseCheatValue(type, CheatValueText(expected)), expected) << type;
    }
}

}  // namespace
