/*
 * Turns a level's JSON into a LevelPlan and refuses one that breaks the rules of the layout.
 * Stages are read before the pieces are checked, because a piece's stage is an index into them.
 * The checks run only once all pieces are read, since a piece may name a look-alike that comes
 * later in the file. Code that builds the scene indexes by stage and looks up guids without
 * checking again, so it depends on these rules.
 */
#include "scenes/story/LevelPlan.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "shell/content/Lookup.h"

namespace scenes {
namespace {

using engine::Json;
using engine::Vec2;
using Piece = LevelPlan::Piece;

// Gives the enumerator whose value is the name's position in the list, so the list must follow the
// enum's order from 0. For a motion, "rock" is found at 2 and becomes Kind::Rock. Adding or moving
// an enumerator means changing the list too.
template <class Enum>
Enum ReadName(const Json& json, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, json.AsString());
    if (found == names.end()) json.Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return Enum(found - names.begin());
}

// Reads the room, a piece and an extra alike. Only the order may be left out, and is then 0.
LevelPlan::Picture ReadPicture(const Json& json) {
    return {json.Get<std::string>("sprite"), json.Get<Vec2>("position"), json.Get("order", 0)};
}

LevelPlan::Motion ReadMotion(const Json& json) {
    return {ReadName<LevelPlan::Motion::Kind>(json["kind"], {"sway", "swing", "rock", "bob", "pulse"}),
            json.Get<Vec2>("pivot")};
}

Piece ReadPiece(const Json& json) {
    using Slot = StoryFurnitureWorld;
    // The piece's own JSON object doubles as its picture: sprite, position and order stand beside
    // the guid.
    Piece piece{.guid = json.Get<std::string>("guid"),
                .name = json.Get<std::string>("name"),
                .picture = ReadPicture(json),
                .layer = json.Get<int>("layer"),
                .stage = json.Get<int>("stage"),
                .hasSilhouette = json.Get<bool>("silhouette"),
                .isFlipped = json.Get<bool>("flip"),
                .allowed = json.Get<std::vector<std::string>>("allowed"),
                .collider = ReadName<Slot::ColliderSize>(json["collider"], {"Default", "Expanded"}),
                .placement = ReadName<Slot::PlacementType>(json["placement"], {"Furniture", "Prop", "Wall"})};
    for (const Json& extra : json.Items("extras")) piece.extras.push_back(ReadPicture(extra));
    if (const Json* motion = json.Find("motion")) piece.motion = ReadMotion(*motion);
    return piece;
}

std::vector<int> ReadSets(const Json& stages) {
    std::vector<int> sets;
    for (const Json& stage : stages.Items()) {
        const int set = stage.Get<int>("set");
        // Stages with sets 0, 0, 1, 2 pass, while 0, 2 fails at its second stage. With no gaps,
        // the last set plus one is the number of sets, which the layout uses as a size.
        const bool followsOn = sets.empty() ? set == 0 : set == sets.back() || set == sets.back() + 1;
        if (!followsOn) stage.Fail("sets start at 0, never decrease and leave no number out");
        sets.push_back(set);
    }
    if (sets.empty()) stages.Fail("a level needs a stage");
    return sets;
}

bool Holds(const std::vector<std::string>& guids, const std::string& guid) {
    return std::ranges::find(guids, guid) != guids.end();
}

// Compares with earlier pieces only, which still covers each pair once, as it runs for every
// piece. The walk ends at the address of `piece`, so that must be an element of plan.pieces and
// not a copy.
void CheckIdentity(const LevelPlan& plan, const Piece& piece, const Json& json) {
    if (piece.stage < 0 || piece.stage >= std::ssize(plan.sets)) json.Fail(piece.name + " is in no stage of the level");
    for (const Piece* earlier = plan.pieces.data(); earlier != &piece; ++earlier) {
        if (earlier->guid == piece.guid) json.Fail(piece.name + " has the guid of " + earlier->name);
        if (earlier->layer == piece.layer) json.Fail(piece.name + " has the layer of " + earlier->name);
    }
}

/// Any other arrangement lets a swap leave a piece in the pouch that fits no open slot.
void CheckLookAlikes(const LevelPlan& plan, const Piece& piece, const Json& json) {
    for (const std::string& guid : piece.allowed) {
        const Piece* other = FindByGuid(plan.pieces, guid);
        // Fail has to throw here, since `other` is dereferenced right after.
        if (!other || other == &piece) json.Fail(piece.name + " allows " + guid + ", which is no other piece");
        const std::string pair = piece.name + " and " + other->name;
        if (other->stage != piece.stage) json.Fail(pair + " are interchangeable, but do not share a stage");
        // Everything else that the piece allows must be allowed by the other one too. If A allows
        // B and C, then B must allow both A and C; a B that allows only A fails, because C is
        // missing.
        const auto isShared = [&](const std::string& third) { return third == guid || Holds(other->allowed, third); };
        if (!Holds(other->allowed, piece.guid) || !std::ranges::all_of(piece.allowed, isShared))
            json.Fail(pair + " are interchangeable, but their group does not all name each other");
    }
}

// A disabled piece does not count, so a stage with nothing but disabled pieces fails. The disabled
// list is used for this check alone and is not kept in the plan.
void CheckStagesHavePieces(const LevelPlan& plan, const Json& json) {
    const auto disabled = json.Get<std::vector<std::string>>("disabled");
    for (size_t stage = 0; stage < plan.sets.size(); ++stage) {
        const auto playsInIt = [&](const Piece& piece) {
            return piece.stage == int(stage) && !Holds(disabled, piece.guid);
        };
        if (std::ranges::none_of(plan.pieces, playsInIt)) json["stages"][stage].Fail("it has no piece to place");
    }
}

}  // namespace

LevelPlan LevelPlan::FromJson(const Json& json) {
    LevelPlan plan{.room = ReadPicture(json["room"]),
                   .sets = ReadSets(json["stages"]),
                   .autoNextLevel = json.Get<bool>("autoNextLevel")};
    const Json& pieces = json["pieces"];
    for (const Json& piece : pieces.Items()) plan.pieces.push_back(ReadPiece(piece));

    // From here on plan.pieces must not grow: the checks compare pieces by address.
    for (size_t i = 0; i < plan.pieces.size(); ++i) {
        CheckIdentity(plan, plan.pieces[i], pieces[i]);
        CheckLookAlikes(plan, plan.pieces[i], pieces[i]);
    }
    CheckStagesHavePieces(plan, json);
    return plan;
}

}  // namespace scenes
