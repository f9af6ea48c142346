/*
 * Writes variables and then compares three things: the text under the preference key CollectionN,
 * the dirty flag and the captured log. A write first changes memory and marks the store dirty; it
 * reaches the preferences through Serialize, through a countdown that runs on the fixture's clock,
 * or through a pause of the app. RestartCollection goes the other way and loads the preference
 * text, so a test that plants text there has to call it before it reads a variable.
 */
#include "framework/hub/Velo.h"
#include "framework/variables/VariablesTest.h"

namespace {

using engine::DateTime;
using testing::ElementsAre;
using testing::HasSubstr;
using Velomark::VeloFramework::Collection;

using Store = VariablesTest;

// The defaults are read before the stored text and the flag are checked, which shows that reading
// leaves no entry behind and does not make the store dirty.
TEST_F(Store, StartsEmptyAndStoredAndAnswersWithTheDefaultTexts) {
    EXPECT_EQ(TextOf("User:Days"), "0");
    EXPECT_EQ(Stored(), "[]");
    EXPECT_FALSE(IsDirty());
    EXPECT_FALSE(Variable("User:Days").saved());
    EXPECT_EQ(TextOf("User:Name"), "absent");
}

TEST_F(Store, WritesTheValuesInTheirStoredFormToTheCharacter) {
    Variable("User:Days").SetText("12");
    Variable("User:Date").SetText("2024-05-01 13:45:30.1234567");
    // A null is written as an entry of its own and not left out, yet saved() stays false for the
    // variable.
    Variable("User:Name").SetText(std::nullopt);
    SaveManager::Serialize();
    // The entries stand in the order of the writes above, not in the authored order Name, Date,
    // Days. The comparison is exact, so a change of key order or spacing fails it too.
    EXPECT_EQ(Stored(),
              R"([{"value":"12","IdVariable":"3d69df4e-4e87-4b92-b3c0-9a9848945ee3"},)"
              R"({"value":"2024-05-01 13:45:30.1234567","IdVariable":"2b193a9e-4e8b-48db-afc0-2e3c5e04a768"},)"
              R"({"value":null,"IdVariable":"c3ef3f30-2d12-47bb-824d-eb53d1d46b3a"}])");
    EXPECT_FALSE(Variable("User:Name").saved());

    // The slash also ends the escape \x01, which would otherwise take in any hex digit after it.
    // In the stored form the control characters, U+0085 and the two line separators are escaped,
    // while the slash and é stay as they are. Reading that text back has to give the same
    // characters again.
    Variable("User:Name").SetText("\"\\\b\t\n\f\r\x01/é\u0085\u2028\u2029");
    SaveManager::Serialize();
    EXPECT_THAT(Stored(), HasSubstr(R"({"value":"\"\\\b\t\n\f\r\u0001/é\u0085\u2028\u2029",)"));
    SaveManager::Deserialize();
    EXPECT_EQ(TextOf("User:Name"), "\"\\\b\t\n\f\r\x01/é\u0085\u2028\u2029");
}

TEST_F(Store, GathersABurstOfWritesIntoOneWriteThreeSecondsAfterTheLast) {
    Variable("User:Days").SetText("1");
    RunSeconds(1);
    Variable("User:Days").SetText("2");
    // By now 3.9 seconds have passed since the first write but 2.9 since the second, and nothing
    // is stored: the second write started the countdown anew. The next 0.2 seconds take it past
    // three.
    RunSeconds(2.9);
    EXPECT_EQ(Stored(), "[]");
    EXPECT_TRUE(IsDirty());
    RunSeconds(0.2);
    EXPECT_THAT(Stored(), HasSubstr(R"("value":"2")"));
    EXPECT_FALSE(IsDirty());
}

TEST_F(Store, KeepsPairsThatItCannotUseAndWritesThemBack) {
    // The first two entries carry the same GUID, once in upper case and once without hyphens; the
    // third names a variable without a definition, and the last has no GUID, keys in another case
    // and an extra field.
    const std::string text = R"([{"value":"7","IdVariable":"3D69DF4E-4E87-4B92-B3C0-9A9848945EE3"},)"
                             R"({"value":"8","IdVariable":"3d69df4e4e874b92b3c09a9848945ee3"},)"
                             R"({"value":"kept","IdVariable":"0bad0bad-0000-4000-8000-000000000000"},)"
                             R"({"VALUE":"odd","idvariable":"not a guid","extra":1}])";
    engine::Prefs().SetString("CollectionN", text);
    SaveManager::RestartCollection();
    // Of two entries for one variable the first counts, so the answer is 7 and not 8. The unknown
    // but well-formed GUID of the third entry causes no warning.
    EXPECT_EQ(TextOf("User:Days"), "7");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("not a guid")));

    Variable("User:Days").SetText("9");
    SaveManager::Serialize();
    // The new value goes into the first entry and the duplicate keeps its 8. Writing back also
    // normalises: GUIDs that parse become lower case with hyphens, the keys get their usual
    // spelling, and the extra field is dropped.
    EXPECT_EQ(Stored(), R"([{"value":"9","IdVariable":"3d69df4e-4e87-4b92-b3c0-9a9848945ee3"},)"
                        R"({"value":"8","IdVariable":"3d69df4e-4e87-4b92-b3c0-9a9848945ee3"},)"
                        R"({"value":"kept","IdVariable":"0bad0bad-0000-4000-8000-000000000000"},)"
                        R"({"value":"odd","IdVariable":"not a guid"}])");
}

// The texts are cut off, an object in place of a list, and a number where a string belongs. A copy
// of each goes under a key with a running number, so a later failure does not overwrite an earlier
// copy.
TEST_F(Store, SetsAsideValuesThatDoNotParseAndStartsEmpty) {
    for (const char* text :
         {R"([{"value":"12","IdVariable":)", R"({"value":"12"})", R"([{"value":12,"IdVariable":"x"}])"}) {
        engine::Prefs().SetString("CollectionN", text);
        errors.clear();
        SaveManager::RestartCollection();
        EXPECT_EQ(Stored(), "[]") << text;
        EXPECT_THAT(errors, ElementsAre(HasSubstr("CollectionN"))) << text;
    }
    EXPECT_EQ(engine::Prefs().GetString("CollectionNDamaged1"), R"([{"value":"12","IdVariable":)");
    EXPECT_EQ(engine::Prefs().GetString("CollectionNDamaged3"), R"([{"value":12,"IdVariable":"x"}])");

    // The text null counts as readable: it stays under its key and is not replaced by an empty
    // list.
    engine::Prefs().SetString("CollectionN", "null");
    SaveManager::RestartCollection();
    EXPECT_EQ(Stored(), "null");
}

TEST_F(Store, FindsDefinitionsByGuidNamesOrIndexText) {
    const VariableBase* days = &Variable(kDays);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase(Id(kDays)), days);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("User", "Days"), days);
    // What follows a second colon is ignored here, while GetPersistentVariableMatchWith finds
    // nothing for such a key.
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("User:Days:ignored"), days);
    // As index text a GUID in upper case finds nothing, although the store's entries are matched
    // in that form.
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("3D69DF4E-4E87-4B92-B3C0-9A9848945EE3"), nullptr);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("user:Days"), nullptr);
    EXPECT_TRUE(SaveManager::SaveScritableFile().GetVariableID("User", "").IsEmpty());
    EXPECT_TRUE(SaveManager::ExistCollection("Tuning"));
    EXPECT_FALSE(SaveManager::ExistPersistentVariable(engine::Guid()));
    EXPECT_EQ(days->FullPath(), "User:Days");
}

TEST_F(Store, IndexesTheFirstOfRepeatedNamesAndIdsAndKeepsThoseOfNoCollection) {
    const std::string one = "11111111-0000-4000-8000-000000000000", two = "22222222-0000-4000-8000-000000000000",
                      three = "33333333-0000-4000-8000-000000000000";
    const auto definition = [](const std::string& id, const char* name, const char* collection) {
        return engine::Json::Object(
            {{"idVariable", id}, {"nameVariable", name}, {"nameCollection", collection}, {"idType", 0}});
    };
    // The variable y repeats the GUID of the first x and is left out of the names as well. The
    // second x has a GUID of its own, but the name already leads to the first. The variable z
    // belongs to no listed collection, so it can be found by GUID but not by names.
    SaveController found(engine::Json::Object(
        {{"Collections", engine::Json::Array({engine::Json::Object({{"nameCollection", "A"}}),
                                              engine::Json::Object({{"nameCollection", "A"}})})},
         {"Variables", engine::Json::Array({definition(one, "x", "A"), definition(one, "y", "A"),
                                            definition(two, "x", "A"), definition(three, "z", "Nowhere")})}}));
    EXPECT_EQ(found.GetVariable(Id(one))->NameVariable(), "x");
    EXPECT_EQ(found.GetVariableID("A", "x"), Id(one));
    EXPECT_TRUE(found.GetVariableID("A", "y").IsEmpty()) << "its GUID was taken";
    EXPECT_NE(found.GetVariable(three), nullptr);
    EXPECT_TRUE(found.GetVariableID("Nowhere", "z").IsEmpty());
    EXPECT_EQ(found.Collections.GetCollectionListID("A"), 0);
}

TEST_F(Store, LetsTheAuthoringToolsEditOnlyCollectionsMadeWithThem) {
    auto& collections = SaveManager::SaveScritableFile().Collections;
    EXPECT_TRUE(collections.GetCollection("Tuning")->IsEditable());
    EXPECT_FALSE(collections.GetCollection("User")->IsEditable());
    EXPECT_TRUE(Collection("Empty").IsEditable());
    EXPECT_FALSE(Collection(std::string(SaveManager::idToDelete)).IsEditable());
}

TEST_F(Store, KeepsGlobalVariablesInMemoryByType) {
    SaveManager::SetGlobalVar<int>("lives", 3);
    SaveManager::SetGlobalVar<std::string>("greeting", "hi");
    SaveManager::SetGlobalVar<std::nullptr_t>("nothing", nullptr);
    EXPECT_EQ(SaveManager::GetGlobalVar<int>("lives", 0), 3);
    // The type has to match exactly: an int asked for as a float is not converted, and the
    // caller's default comes back.
    EXPECT_EQ(SaveManager::GetGlobalVar<float>("lives", -1), -1);
    EXPECT_EQ(SaveManager::GetStringGlobalVar("lives"), "3");
    EXPECT_EQ(SaveManager::GetStringGlobalVar("nothing"), std::nullopt);
    EXPECT_EQ(SaveManager::GetGlobalType("greeting"), std::type_index(typeid(std::string)));
    EXPECT_FALSE(SaveManager::ExistVar("missing"));
    // The key does not exist at all, whereas "[]" stands there once a variable has been read:
    // global variables leave the store alone.
    EXPECT_FALSE(engine::Prefs().HasKey("CollectionN"));
}

TEST_F(Store, APauseStoresWhatIsUnsavedAndCallsOffTheCountdown) {
    engine::Object::Create("hub").Add<Velo>();
    RunFrames();
    Variable("User:Days").SetText("5");
    app.SetPaused(true);
    EXPECT_THAT(Stored(), HasSubstr(R"("value":"5")"));
    EXPECT_FALSE(IsDirty());

    engine::Prefs().SetString("CollectionN", "[]");  // so that any later write would show
    app.SetPaused(false);
    app.SetFocused(false);
    app.SetFocused(true);
    // Four seconds outlast the countdown that the write of 5 began, so one still running would
    // have replaced the planted text.
    RunSeconds(4);
    EXPECT_EQ(Stored(), "[]") << "a clean store writes nothing, and the countdown was called off";
}

}  // namespace
