#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../engine/EngineTest.h"
#include "qa/cheats/CheatMethodInvoker.h"

namespace {

using namespace VeloFramework::Cheats;
using testing::ElementsAre;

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
    const CheatMethodInfo& runCheat = listing[6];
    EXPECT_EQ(runCheat.methodDescription, "Run a cheat");
    EXPECT_TRUE(runCheat.isInternal);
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
        EXPECT_NE(CheatSystemUtility::GetMethodInfoByGuid(*type, "224a15e3-1b11-46d4-a023-470acc06a238"), nullptr);
    }
}

TEST(CheatRegistry, DescribingAnUnknownGuidFailsWithItsName) {
    EXPECT_THROW(
        {
            try {
                CheatMethodInfo("nope", kWithParameters, false);
            } catch (const std::invalid_argument& failure) {
                EXPECT_STREQ(failure.what(), "There's no Cheat Class with the GUID nope");
                throw;
            }
        },
        std::invalid_argument);
    try {
        CheatMethodInfo(kTestClass, "nope", false);
        FAIL();
    } catch (const std::invalid_argument& failure) {
        EXPECT_STREQ(failure.what(), "There's no Cheat Method in the class TestCheatsDefinition with the GUID nope");
    }
}

class CheatInvokerTest : public EngineTest {};

TEST_F(CheatInvokerTest, ConvertsTextsAndGivesZeroForWhatDoesNotParse) {
    CheatMethodInvoker::Invoke({kTestClass, kWithParameters, {CheatValue{130}, CheatValue{std::string("Hola")}}});
    CheatMethodInvokeInfo garbled{kTestClass, kWithParameters, {}};
    garbled.parameters = {{"System.Int32", "abc"}, {"System.String", "x"}};
    CheatMethodInvoker::Invoke(garbled);
    EXPECT_THAT(errors, ElementsAre("AAA with parameters int: 130, string: Hola", "The value cannot be parsed.",
                                    "AAA with parameters int: 0, string: x"));
}

TEST_F(CheatInvokerTest, RunsNothingForUnknownGuidsOrAWrongNumberOfArguments) {
    CheatMethodInvoker::Invoke({"00000000-0000-0000-0000-000000000000", kWithParameters, {}});
    CheatMethodInvoker::Invoke({kTestClass, "00000000-0000-0000-0000-000000000000", {}});
    CheatMethodInvoker::Invoke({kTestClass, kWithParameters, {CheatValue{1}}});
    EXPECT_TRUE(errors.empty());
}

TEST(CheatValues, ReadTheSixTypesAndWriteThemBack) {
    struct Case {
        const char* type;
        const char* text;
        CheatValue expected;
    };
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
        EXPECT_EQ(ParseCheatValue(type, CheatValueText(expected)), expected) << type;
    }
}

}  // namespace
