/*
 * Checks reading, writing and looking up JSON, from records and error texts to hostile input and
 * speed. The Piece record shows how a type takes part: Json calls its FromJson and ToJson, also
 * when pieces sit in a container. Most tests parse a text and compare the dump, which fixes the
 * order of members and the form of numbers as well as the values.
 */
#include "engine/storage/Json.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <deque>
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/storage/Assets.h"

using engine::Json;
using engine::JsonError;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

enum class Kind { Floor, Wall };

struct Piece {
    std::string name;
    Kind kind = Kind::Floor;
    engine::Vec2 at;
    std::vector<int> layers;
    bool hidden = false;

    // The name is required and its absence throws. The other members keep their defaults when
    // missing, and Read also leaves "at" alone when it is null.
    static Piece FromJson(const Json& json) {
        Piece piece{json.Get<std::string>("name"), json.Get("kind", Kind::Floor)};
        json.Read("at", piece.at);
        json.Read("layers", piece.layers);
        json.Read("hidden", piece.hidden);
        return piece;
    }

    Json ToJson() const {
        // Members are written in the order listed here, which the comparisons of whole texts rely
        // on.
        return Json::Object({{"name", name}, {"kind", kind}, {"at", at}, {"layers", layers}, {"hidden", hidden}});
    }
};

}  // namespace

TEST(Json, CarriesRecordsThereAndBackInMemberOrder) {
    const std::string text = R"([{"name":"lit \"é\"","kind":1,"at":[0.1,-2.0],"layers":[3,1],"hidden":true}])";
    EXPECT_EQ(Json(Json::Parse(text).As<std::deque<Piece>>()).Dump(), text);
    // A whole number written as 2.0 is accepted for an int and comes back as 2.
    EXPECT_EQ(Json(Piece::FromJson(Json::Parse(R"({"name": "a", "at": null, "layers": [2.0]})"))).Dump(),
              R"({"name":"a","kind":0,"at":[0.0,0.0],"layers":[2],"hidden":false})");
}

TEST(Json, WritesIndentedTextInTheStoredLayout) {
    // Covers what the layout must settle: control characters are escaped, empty lists and objects
    // stay on one line, 3.0 keeps its fraction so that it reads as a real number, and a byte that
    // is not UTF-8 becomes the replacement character.
    const Json tree = Json::Object({{"name", "tab\t\"q\"\\\x01"},
                                    {"empty", Json::Array()},
                                    {"none", Json::Object()},
                                    {"list", Json::Array({1, -2.5, 1e30, 3.0, true, nullptr, Json::Array({0.1})})},
                                    {"caf\xc3\xa9", "\xe4\xb8\xad\xff"}});
    EXPECT_EQ(
        tree.Dump(1),
        "{\n \"name\": \"tab\\t\\\"q\\\"\\\\\\u0001\",\n \"empty\": [],\n \"none\": {},\n \"list\": [\n  1,\n  -2.5,\n"
        "  1e+30,\n  3.0,\n  true,\n  null,\n  [\n   0.1\n  ]\n ],\n \"caf\xc3\xa9\": \"\xe4\xb8\xad\uFFFD\"\n}");
}

TEST(Json, ErrorsNameTheFileAndTheMember) {
    // Conversion errors carry the path to the value, such as pieces[0].layers[0]. The 1.5 fails
    // for its fraction, while 3000000000 is whole but above the largest int, 2147483647. A broken
    // text has no path yet and gives a line instead.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"pieces": [{"name": "a"}, {}]})", "room.json: pieces[1]: the member \"name\" is missing"},
        {R"({"pieces": [{"name": 1}]})", "room.json: pieces[0].name: expected a text"},
        {R"({"pieces": [{"name": "", "layers": [1.5]}]})", "room.json: pieces[0].layers[0]: expected a whole number"},
        {R"({"pieces": [{"name": "", "layers": [3000000000]}]})", "layers[0]: the number is out of range"},
        {R"({"pieces": [{"name": "", "at": [1]}]})", "pieces[0].at: expected 2 numbers"},
        {"[]", "room.json: expected an object"},
        {"{\n\"pieces\": [", "room.json: parse error at line 2"},
    };
    for (const auto& [text, message] : cases) {
        const auto read = [text = text] { Json::Parse(text, "room.json").Get<std::vector<Piece>>("pieces"); };
        EXPECT_THAT(read, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
    EXPECT_THAT([] { engine::assets::LoadJson("no/such"); },
                ThrowsMessage<engine::assets::Missing>(HasSubstr("data/no/such.json")));
}

TEST(Json, SurvivesHostileText) {
    // Nesting has a limit, so a million brackets cannot exhaust the stack; a hundred are refused
    // too, even when balanced. The length of 4 keeps the zero byte and the "x" after it in the
    // string, which would otherwise end as a valid "{}". The number 1e999 exceeds a double.
    for (const std::string& text : {std::string(1'000'000, '['), std::string(100, '[') + std::string(100, ']'),
                                    std::string("{}\0x", 4), std::string("\"\xff\""), std::string("1e999")})
        EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 10);
    // Writing does not fail on bad values: the stray byte is replaced, and NaN, which JSON cannot
    // express, becomes null.
    EXPECT_EQ(Json::Array({"a\xff", NAN}).Dump(), "[\"a\uFFFD\",null]");
}

TEST(Json, LargeObjectsKeepTheirOrderAndFindEachMember) {
    // A repeated name keeps its first place and takes its last value, in a small object as in a large one.
    EXPECT_EQ(Json::Parse(R"({"a": {"x": 1}, "b": 2, "a": {"y": 3}, "a": 4, "b": [5], "c": {"d": 6, "d": 7}})").Dump(),
              R"({"a":4,"b":[5],"c":{"d":7}})");
    // The later object replaces the earlier one; their members are not merged.
    EXPECT_EQ(Json::Parse(R"({"a": {"x": 1}, "a": {"y": 3}})")["a"].Dump(), R"({"y":3})");
    std::string text = "{";
    for (int i = 0; i < 100; ++i) text += fmt::format("\"m{}\": {}, ", i, i);
    // Completes the open text with a repeated name, so there are 100 members and not 101.
    Json json = Json::Parse(text + R"("m5": "again"})");
    ASSERT_EQ(json.Members().size(), 100u);
    EXPECT_EQ(json.Members()[5].first, "m5");
    EXPECT_EQ(json.Get<std::string>("m5"), "again");
    EXPECT_EQ(json.Dump().substr(0, 28), R"({"m0":0,"m1":1,"m2":2,"m3":3)");

    // Members after the removed one move up, so looking up "m1" and "m99" shows that names still
    // lead to the right places.
    EXPECT_TRUE(json.Remove("m0"));
    EXPECT_FALSE(json.Has("m0"));
    EXPECT_EQ(json.Get<int>("m1"), 1);
    EXPECT_EQ(json.Get<int>("m99"), 99);
    for (int i = 100; i < 300; ++i) json.Set(fmt::format("m{}", i), i);
    // Once removed, the name has lost its first place and is added at the end like a new one.
    json.Set("m0", 0);
    EXPECT_EQ(json.Members().back().first, "m0");
    const Json copy = json;
    // Replacing the source must leave the copy's members and its look-up intact.
    json = Json::Object();
    EXPECT_EQ(copy.Get<std::string>("m5"), "again");
    for (int i = 0; i < 300; ++i) {
        if (i == 5) continue;
        EXPECT_EQ(copy.Get<int>(fmt::format("m{}", i)), i) << i;
    }
}

TEST(Json, AnObjectOfManyMembersIsReadAsFastAsAsManyObjectsOfOne) {
    constexpr int kCount = 10'000;
    // Names as they come, and names picked for hashing into a narrow band of any table of a power of two slots that
    // could hold them: such a file is easily made.
    std::vector<std::string> plain, crowded;
    for (int i = 0; plain.size() < kCount; ++i) plain.push_back(fmt::format("member{}", i));
    // Keeps names whose hash has its low 15 bits below 512, about one in 64, so some 640,000 are
    // tried. In a table of 32768 slots, 10,000 names would then start in 512 of them, about 20 to
    // each.
    for (int i = 0; crowded.size() < kCount; ++i)
        if (std::string name = fmt::format("member{}", i); (std::hash<std::string_view>()(name) & 0x7fff) < 512)
            crowded.push_back(std::move(name));
    for (const auto& names : {plain, crowded}) {
        std::string members, objects;
        for (int i = 0; i < kCount; ++i) {
            members += fmt::format("{}\"{}\": {}", i ? "," : "", names[size_t(i)], i);
            objects += fmt::format("{}{{\"{}\": {}}}", i ? "," : "", names[size_t(i)], i);
        }
        // The fastest of three reads, each with a look-up of every seventh member.
        const auto seconds = [&](const std::string& text, const auto& lookUp) {
            double fastest = INFINITY;
            // The fastest round is the one least disturbed by other work on the machine.
            for (int round = 0; round < 3; ++round) {
                const auto start = std::chrono::steady_clock::now();
                const Json json = Json::Parse(text);
                for (int i = 0; i < kCount; i += 7) EXPECT_EQ(lookUp(json, i).template Get<int>(names[size_t(i)]), i);
                fastest =
                    std::min(fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            }
            return fastest;
        };
        // Both look-ups return references, since copying the document on each call would swamp
        // what is measured. The object is searched among 10,000 names, the list's entry among one.
        const double object = seconds("{" + members + "}", [](const Json& json, int) -> const Json& { return json; });
        const double list =
            seconds("[" + objects + "]", [](const Json& json, int i) -> const Json& { return json[size_t(i)]; });
        // Comparing the two times makes the limit independent of the machine's speed. If each name
        // were sought among all the others, the object would take far more than three times as
        // long.
        EXPECT_LT(object / list, 3) << object << " s for the object, " << list << " s for the list, names such as "
                                    << names.back();
    }
}
