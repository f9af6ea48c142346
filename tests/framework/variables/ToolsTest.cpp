// The operations that the testers' tools use: remote operations, the search, backups and the older store's migration.

#include "framework/variables/VariablesTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Velomark::VeloFramework::VarOperations;

using Tools = VariablesTest;

constexpr std::string_view kDragSpeed = "29a80fae-5b70-5ef5-98df-d8ef26264e84";  // Float
constexpr std::string_view kDistance = "235d4fa6-0fbc-57d7-8f87-a6f9d8e9c9af";   // Double
constexpr std::string_view kDebugGrid = "f5f3122c-0f59-52ce-b3af-c5f24ab8bb08";  // Bool
constexpr std::string_view kGreeting = "f2c59649-b27f-5bc8-b0e8-c7dc7be76e1f";   // String

TEST_F(Tools, ApplyRemoteOperationsInTheKindOfEachVariable) {
    // One operation with the text set before it and the text expected after it. In the rows where
    // isApplied is false both texts are the same, because a refused operation leaves the variable
    // as it was.
    struct Case {
        std::string_view variable;
        std::string current;
        int code;
        std::string operand;
        std::string expected;
        bool isApplied = true;
    };
    // The codes can be read off the rows: 0 sets the operand's text, 1 negates, 2 to 5 add,
    // subtract, multiply and divide, 6 takes the remainder, 7 a power, 8 a root, and -1 brings
    // back the default. An Int stays whole: 5 plus 2.5 gives 7, and 7 divided by 2 gives 3. The
    // remainder keeps the sign of the left side, so -7 by 3 leaves -1.
    const Case cases[] = {
        {kDays, "5", 2, "2.5", "7"},
        {kDays, "5", 3, "7", "-2"},
        {kDays, "5", 4, "-3", "-15"},
        {kDays, "7", 5, "2", "3"},
        {kDays, "5", 1, "", "-5"},
        {kDays, "5", 9, "1", "5"},
        {kDays, "5", 0, "abc", "abc"},
        {kDays, "5", -1, "", "0"},
        {kDays, "5", 5, "0", "5", false},
        {kDays, "2147483647", 2, "1", "2147483647", false},
        {kDays, "abc", 2, "1", "abc", false},
        {kDays, "5", 2, "one", "5", false},
        {kDays, "5", -2, "", "5", false},
        {kDragSpeed, "1", 5, "0", "Infinity"},
        {kDragSpeed, "0.1", 2, "0.2", "0.3"},
        {kDragSpeed, "0.1", 1, "", "-0.1"},
        {kDistance, "-7", 6, "3", "-1"},
        {kDistance, "9", 8, "2", "3"},
        {kDistance, "2", 7, "10", "1024"},
        {kDistance, "1", 5, "3", "0.333333333333333"},
        {kDebugGrid, "true", 1, "", "False"},
        {kDebugGrid, "False", 2, "1", "False", false},
        {kGreeting, "Hi", 1, "", "Hi", false},
        {kGreeting, "Hi", 0, "Bye", "Bye"},
        {kDate, "2024-05-01 00:00:00.0000000", 2, "1", "2024-05-01 00:00:00.0000000", false},
    };
    // Code 0 does not check the operand, so an Int can come to hold "abc", and an addition to that
    // text is then refused. An Int also refuses a division by zero and a sum past 2147483647,
    // whereas a Float divided by zero becomes Infinity.
    for (const Case& test : cases) {
        VariableBase& variable = Variable(test.variable);
        variable.SetText(test.current);
        errors.clear();
        const bool applied =
            SaveManager::ApplyOperation(variable, {std::string(test.variable), test.operand, VarOperations(test.code)});
        const std::string what = variable.FullPath() + " " + test.current + " " + std::to_string(test.code);
        EXPECT_EQ(applied, test.isApplied) << what;
        // Texts are compared, not numbers, so the store's rounding shows: the Float sum of 0.1 and
        // 0.2 has to read 0.3, and a third as a Double has fifteen digits.
        EXPECT_EQ(TextOf(test.variable), test.expected) << what;
    }
}

TEST_F(Tools, LogsEachOperationAndAnErrorForAnUnreadableNumber) {
    Variable(kDays).SetText("5");
    SaveManager::ApplyOperation(Variable(kDays), {"", "2", VarOperations::Addition});
    SaveManager::ApplyOperation(Variable(kDays), {"", "x", VarOperations::Addition});
    SaveManager::ApplyOperation(Variable(kGreeting), {"", "", VarOperations(12)});
    // A line holds the operation, the kind of the variable and its text at that moment. A code
    // without a name, such as 12, is logged as its number.
    EXPECT_THAT(lines, testing::IsSupersetOf({"Addition Int 5", "Addition Int 7", "12 String Hello!"}));
    // Only the operand "x" leads to an error. The operation that a String does not support is
    // logged, but not as an error.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("User:Days")));
    EXPECT_TRUE(Logged("Invalid operation for variable type"));
}

TEST_F(Tools, AssimilatesABatchInOrderAndSkipsUnknownVariables) {
    // In order, the first entry sets User:Days to 10, the next two are skipped with a warning
    // each, and the last takes 5 away, which leaves 5. With the first and last exchanged the
    // result would be 10. The GUID in upper case finds the same variable, and skipped entries do
    // not make the call return false.
    const std::string batch = R"({"Variables":[)"
                              R"({"idVariable":"3d69df4e-4e87-4b92-b3c0-9a9848945ee3","value":"10","operation":0},)"
                              R"({"idVariable":"not a guid","value":"1","operation":2},)"
                              R"({"idVariable":"0bad0bad-0000-4000-8000-000000000000","value":"1","operation":2},)"
                              R"({"idVariable":"3D69DF4E-4E87-4B92-B3C0-9A9848945EE3","value":"5","operation":3}]})";
    EXPECT_TRUE(SaveManager::JSONAssimilation(batch));
    EXPECT_EQ(TextOf(kDays), "5");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("not a guid"), HasSubstr("0bad0bad")));
    EXPECT_TRUE(IsDirty());

    EXPECT_FALSE(SaveManager::JSONAssimilation("{\"Variables\":"));
    errors.clear();
}

TEST_F(Tools, FindVariablesByCollectionAndNameInAuthoredOrder) {
    struct Case {
        std::string key;
        bool atStart;
        // Left empty, this lets variables of any kind through.
        std::optional<std::type_index> type;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> user{"User:Name", "User:Date", "User:Days"};
    // With a colon, the part before it picks the collection regardless of case and the rest is
    // looked for in the variable's name: "User:a" finds all three names because each contains an
    // a, but none of them starts with one. Without a colon the key may match either name, so "us"
    // brings the whole User collection and "di" finds Distance and DialogSeen. An empty collection
    // part or a second colon finds nothing.
    const Case cases[] = {
        {"user:", false, {}, user},
        {"USER:da", true, {}, {"User:Date", "User:Days"}},
        {"User:a", false, {}, {"User:Name", "User:Date", "User:Days"}},
        {"User:a", true, {}, {}},
        {"us", true, {}, user},
        {"di", true, {}, {"Tuning:Distance", "Story:DialogSeen"}},
        {"ee", false, {}, {"Tuning:DragSpeed", "Story:Greeting", "Story:DialogSeen"}},
        {"tuning", false, typeid(bool), {"Tuning:DebugGrid"}},
        {"", false, typeid(int), {"User:Days", "Tuning:Lives"}},
        {":Days", false, {}, {}},
        {"User:Days:x", false, {}, {}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(SaveManager::GetPersistentVariableMatchWith(test.key, test.atStart, test.type), test.expected)
            << test.key;
}

TEST_F(Tools, ListEveryVariableWithItsGuid) {
    const auto keys = SaveManager::GetAllVariablesKeys(typeid(double));
    EXPECT_THAT(keys,
                ElementsAre(std::pair<const std::string, std::string>("Tuning:Distance", std::string(kDistance))));
    // This counts the game's own definitions, so adding a variable to them changes the number.
    EXPECT_EQ(SaveManager::GetAllVariablesKeys().size(), 10U);
}

TEST_F(Tools, BackUpWhatWasStoredAndRestoreItWhole) {
    Variable(kDays).SetText("4");
    SaveManager::Serialize();
    const std::string backup = SaveManager::MakeBackup();
    Variable(kDays).SetText("5");
    // A backup is made from the stored text. The 5 is still waiting in memory, so both backups are
    // equal and hold the 4.
    EXPECT_EQ(SaveManager::MakeBackup(), backup);

    Variable(kGreeting).SetText("Bye");
    int restores = 0;
    std::string seenByTheHandler;
    // The handler reads a variable to show that it runs after the values have been replaced, not
    // before.
    SaveManager::OnSaveRestoreBackUp.Add(&app, [&] {
        ++restores;
        seenByTheHandler = TextOf(kDays);
    });
    SaveManager::RestoreBackup(backup);
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(seenByTheHandler, "4");
    // The greeting was changed after the backup, which has no entry for it. It falls back to its
    // default, since restoring replaces the values and does not merge them.
    EXPECT_EQ(TextOf(kGreeting), "Hello!");
    // "Restore" is logged at the error level even when the backup is accepted, so this line alone
    // does not mean a failure.
    EXPECT_THAT(errors, ElementsAre("Restore"));
}

TEST_F(Tools, RefuseABackupThatIsNotOneAndKeepTheStore) {
    Variable(kDays).SetText("4");
    SaveManager::Serialize();
    // Nothing at all, a list that is cut off, and JSON of the wrong shape.
    for (const char* text : {"", "[{\"value\":", "{}"}) {
        errors.clear();
        SaveManager::RestoreBackup(text);
        EXPECT_EQ(TextOf(kDays), "4") << text;
        EXPECT_THAT(Stored(), HasSubstr("\"4\"")) << text;
        EXPECT_THAT(errors, ElementsAre("Restore", HasSubstr("cannot be read"))) << text;
    }
}

class Migration : public VariablesTest {
protected:
    // The older layout keeps keys and values in two lists that belong together by position. "Left"
    // is a third key beside two values and so has none; "Gone:Thing" and "Tuning:Ghost" have
    // values but no definition.
    static constexpr std::string_view kOld =
        R"({"DataBase":{"m_keys":["User","Gone","Tuning"],"m_values":[)"
        R"({"Collection":{"m_keys":["Days","Name","Left"],"m_values":[{"Type":0,"defaultData":"12","idData":""},)"
        R"({"Type":2,"defaultData":"Ann","idData":""}]}},)"
        R"({"Collection":{"m_keys":["Thing"],"m_values":[{"Type":0,"defaultData":"1","idData":""}]}},)"
        R"({"Collection":{"m_keys":["Lives","Ghost"],"m_values":[{"Type":0,"defaultData":"9","idData":""},)"
        R"({"Type":0,"defaultData":"2","idData":""}]}}]}})";

    // The text has to be in place before the restart, because the move to the new store happens
    // there.
    void StartWithOldStore(std::string_view text) {
        engine::Prefs().SetString("Collection", text);
        SaveManager::RestartCollection();
    }
};

TEST_F(Migration, MovesTheOlderStoreOverOnceAndKeepsACopy) {
    StartWithOldStore(kOld);
    EXPECT_EQ(TextOf("User:Days"), "12");
    EXPECT_EQ(TextOf("User:Name"), "Ann");
    EXPECT_EQ(TextOf("Tuning:Lives"), "9");
    EXPECT_THAT(Stored(), HasSubstr(R"({"value":"12","IdVariable":"3d69df4e-4e87-4b92-b3c0-9a9848945ee3"})"));
    // Removing the old key is what makes the move happen once; the text lives on unchanged under
    // OldCollection.
    EXPECT_FALSE(engine::Prefs().HasKey("Collection"));
    EXPECT_EQ(engine::Prefs().GetString("OldCollection"), kOld);
    EXPECT_TRUE(
        Logged(R"(The Collection "Gone:Thing" don't exist in NewCollection File (Or not parse Guid assigned))"));
    EXPECT_TRUE(
        Logged(R"(The Variable "Tuning:Ghost" don't exist in NewCollection File (Or not parse Guid assigned))"));
    // A key without a value is passed over silently, unlike a value without a definition.
    EXPECT_FALSE(Logged("User:Left"));

    Variable("User:Days").SetText("13");
    SaveManager::Serialize();
    // Clearing the lines limits the next check to what the second start logs. That start finds no
    // old key and so keeps the 13.
    lines.clear();
    SaveManager::RestartCollection();
    EXPECT_FALSE(Logged("Exist"));
    EXPECT_EQ(TextOf("User:Days"), "13");

    // The copy goes back under the old key, and the next start moves it again, so the 12 replaces
    // the newer 13.
    SaveManager::RestoreOldSave();
    SaveManager::RestartCollection();
    EXPECT_EQ(TextOf("User:Days"), "12");
}

// Damaged text under the old key stays where it is and gets no copy, while damaged text under
// CollectionN is set aside. The new store still starts, empty and with one error.
TEST_F(Migration, LeavesAnOlderStoreThatDoesNotParseForALaterStart) {
    StartWithOldStore("{\"DataBase\":[");
    EXPECT_EQ(engine::Prefs().GetString("Collection"), "{\"DataBase\":[");
    EXPECT_FALSE(engine::Prefs().HasKey("OldCollection"));
    EXPECT_EQ(Stored(), "[]");
    EXPECT_EQ(errors.size(), 1U);
    errors.clear();
}

TEST_F(Migration, RestoresNoCopyOverAnOlderStoreStillToBeMoved) {
    engine::Prefs().SetString("Collection", kOld);
    // No restart has moved the planted text yet, so its values exist nowhere else and must survive
    // this call.
    SaveManager::RestoreOldSave();
    EXPECT_EQ(engine::Prefs().GetString("Collection"), kOld);
}

}  // namespace
