#include "engine/storage/Json.h"

#include <gmock/gmock.h>

#include <deque>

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

    static Piece FromJson(const Json& json) {
        Piece piece{json.Get<std::string>("name"), json.Get("kind", Kind::Floor)};
        json.Read("at", piece.at);
        json.Read("layers", piece.layers);
        json.Read("hidden", piece.hidden);
        return piece;
    }

    Json ToJson() const {
        return Json::Object({{"name", name}, {"kind", kind}, {"at", at}, {"layers", layers}, {"hidden", hidden}});
    }
};

}  // namespace

TEST(Json, CarriesRecordsThereAndBackInMemberOrder) {
    const std::string text = R"([{"name":"lit \"é\"","kind":1,"at":[0.1,-2.0],"layers":[3,1],"hidden":true}])";
    EXPECT_EQ(Json(Json::Parse(text).As<std::deque<Piece>>()).Dump(), text);
    EXPECT_EQ(Json(Piece::FromJson(Json::Parse(R"({"name": "a", "at": null, "layers": [2.0]})"))).Dump(),
              R"({"name":"a","kind":0,"at":[0.0,0.0],"layers":[2],"hidden":false})");
}

TEST(Json, WritesIndentedTextInTheStoredLayout) {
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
    for (const std::string& text : {std::string(1'000'000, '['), std::string(100, '[') + std::string(100, ']'),
                                    std::string("{}\0x", 4), std::string("\"\xff\""), std::string("1e999")})
        EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 10);
    EXPECT_EQ(Json::Array({"a\xff", NAN}).Dump(), "[\"a\uFFFD\",null]");
}
