/*
 * Drives the story levels by touch alone, for the tests that build on it. Rooms and levels are
 * read from the game's own data files, and positions come from snapshots of the screen that are
 * taken again after each movement. A piece is lifted from the pouch or the bag, steered until it
 * hangs over its place, and dropped. The helpers share room_, the finger's position and the list
 * of placed pieces: room_ must be set before pieces are handled, and WaitForPlay() empties the
 * list when a level opens.
 */
#include "journeys/story/StoryJourney.h"

#include <algorithm>
#include <set>

#include "engine/core/Strings.h"
#include "engine/storage/Assets.h"

namespace {

using engine::Vec2;
using playtest::ScreenObject;

/// A pick-up drag that any screen takes for one: 100 pixels straight up.
constexpr float kLiftStep = 20;
constexpr int kLiftSteps = 5;
/// Near enough for a piece to land on the middle of its place, in pixels.
constexpr float kAim = 3;
/// The top controls, which a tap on the room must miss.
constexpr float kTopControls = 330;
/// Below this a page of the book hides behind the menu's buttons.
constexpr float kLowestPage = 600;

bool HasComponent(const ScreenObject& object, std::string_view name) {
    return std::ranges::find(object.components, name) != object.components.end();
}

Vec2 Middle(const ScreenObject& object) { return object.rect->Center(); }

}  // namespace

// An unknown guid throws, naming the room, so a mismatch between screen and data stops the test at
// once. The reference is into this room's own list.
const StoryJourney::Piece& StoryJourney::Room::PieceOf(std::string_view guid) const {
    const auto found = std::ranges::find(pieces, guid, &Piece::guid);
    if (found == pieces.end()) throw std::runtime_error(fmt::format("{} has no piece {}", id, guid));
    return *found;
}

std::vector<int> StoryJourney::Room::Layers() const {
    std::vector<int> layers;
    for (const Piece& piece : pieces) layers.push_back(piece.layer);
    std::ranges::sort(layers);
    return layers;
}

StoryJourney::Room StoryJourney::RoomOf(const std::string& id) {
    const Json file = engine::assets::LoadJson("levels/" + id);
    Room room{.id = id,
              .guid = file.Get<std::string>("guid"),
              .name = file["name"].Get<std::string>("EN"),
              .autoNextLevel = file.Get<bool>("autoNextLevel"),
              .timeTrial = file["timeTrial"],
              .hiddenObject = file["hiddenObject"]};
    const auto disabled = file.Get<std::vector<std::string>>("disabled");
    const std::vector<Json>& stages = file.Items("stages");
    for (const Json& piece : file.Items("pieces")) {
        const auto guid = piece.Get<std::string>("guid");
        // Disabled pieces are left out, so the totals and layers taken from the room count just
        // the pieces that can be placed.
        if (std::ranges::find(disabled, guid) != disabled.end()) continue;
        // A piece names its stage by index, and the stage names the set; an index out of range
        // throws.
        const int set = stages.at(piece.Get<size_t>("stage")).Get<int>("set");
        room.pieces.push_back({guid, piece.Get<int>("layer"), set, piece.Get<std::vector<std::string>>("allowed")});
    }
    return room;
}

std::vector<StoryJourney::Level> StoryJourney::AllLevels() {
    std::vector<Level> levels;
    const Json catalogue = engine::assets::LoadJson("catalogue/books");
    size_t before = 0, bookIndex = 0;
    for (const Json& book : catalogue.Items("books")) {
        const auto ids = book.Get<std::vector<std::string>>("levels");
        // index restarts with each book while before runs on: books of three and two levels give
        // index 0, 1, 2, 0, 1 and levelsBefore 0 to 4.
        for (size_t index = 0; index < ids.size(); ++index)
            levels.push_back({.bookGuid = book.Get<std::string>("guid"),
                              .bookIndex = bookIndex,
                              .index = index,
                              .levelsBefore = before++,
                              .isLastOfBook = index + 1 == ids.size(),
                              .room = RoomOf(ids[index])});
        ++bookIndex;
    }
    return levels;
}

std::vector<ScreenObject> StoryJourney::Seen() {
    std::vector<ScreenObject> seen;
    for (const engine::Object* object : playtest::ActiveObjects()) seen.push_back(playtest::Describe(*object));
    return seen;
}

// Looks at the piece's own place first and then at its look-alikes' places, and returns the first
// that is not yet filled. If a look-alike already stands in its own place, the piece is thus sent
// to the look-alike's. When all the places shown are filled, the first of them is returned, which
// lets a caller check its alpha; with none on screen the result is empty.
std::optional<ScreenObject> StoryJourney::SlotFor(const Piece& piece) const {
    std::vector<std::string> guids{piece.guid};
    guids.insert(guids.end(), piece.allowed.begin(), piece.allowed.end());
    std::optional<ScreenObject> own;
    for (const std::string& guid : guids) {
        for (const ScreenObject& slot : FindAll("layout/" + guid)) {
            if (!HasComponent(slot, "StoryFurnitureWorld")) continue;
            // A place counts as filled from an alpha of 0.99, the same limit that the counter
            // check uses.
            if (slot.alpha.value_or(0) < 0.99f) return slot;
            if (!own) own = slot;
        }
    }
    return own;
}

std::vector<ScreenObject> StoryJourney::PouchListings() const {
    std::vector<ScreenObject> listings;
    for (const ScreenObject& object : Seen())
        if (HasComponent(object, "StoryFurnitureListing") && engine::Contains(object.path, "/pouch/") && object.rect &&
            object.rect->Width() > 1)
            listings.push_back(object);
    // Sorted from left to right, so the front listing is the leftmost in the pouch, which may lie
    // off screen.
    std::ranges::sort(listings, {}, [](const ScreenObject& listing) { return listing.rect->min.x; });
    return listings;
}

bool StoryJourney::IsPlaying() const { return Has("topGroup"); }

void StoryJourney::WaitForPlay() {
    // The list covers one visit to a level; leftovers from the last one would spoil the counts.
    placed_.clear();
    WaitForTransition();
    WaitFor("topGroup");
    Wait(2);  // the room grows and the pouch pops, for about a second and a half
}

// Returns the id of the piece now in the hand, empty if the drag lifted nothing. The finger stays
// down, and its position is kept for the moves that follow.
std::string StoryJourney::PickUp(Vec2 from) {
    Game().Down(0, from);
    finger_ = from;
    for (int step = 0; step < kLiftSteps; ++step) Game().Move(0, finger_ += Vec2{0, kLiftStep});
    return Find("decorateHand").id;
}

void StoryJourney::CarryTo(Vec2 point) {
    for (int step = 0; step < 40; ++step) {
        const Vec2 miss = point - Middle(Find("decorateHand"));
        if (glm::length(miss) <= kAim) return;
        // The piece need not hang right under the finger, so the finger is shifted by the piece's
        // remaining distance and not sent to the point itself. The pause lets the piece follow
        // before it is measured again.
        Game().Move(0, finger_ += miss);
        Wait(0.12);
    }
}

void StoryJourney::DropOnItsPlace() {
    // The piece is known by what the hand holds, so this works for a chosen listing and for a
    // random draw from the bag alike. Something must be in the hand, or the lookup throws.
    const Piece& piece = room_.PieceOf(Find("decorateHand").id);
    placed_.push_back(piece.guid);
    for (int step = 0; step < 40; ++step) {  // the room scrolls at the screen's edges, and its places with it
        const Vec2 goal = Middle(PlaceOf(piece)), miss = goal - Middle(Find("decorateHand"));
        if (glm::length(miss) <= kAim) break;
        Game().Move(0, finger_ += miss);
        Wait(0.12);
    }
    Lift();
    // The hand empties when the piece has landed; looking at the pouch or the counter sooner could
    // show the state before the drop.
    WaitUntil([&] { return Find("decorateHand").id.empty(); }, "the piece to land");
}

ScreenObject StoryJourney::PlaceOf(const Piece& piece) const {
    const auto slot = SlotFor(piece);
    if (!slot) throw std::runtime_error("The room shows no place for " + piece.guid);
    return *slot;
}

/// Replay's pouch holds a whole set, also the pieces of the set's later stages.
bool StoryJourney::PlaceNextPiece() {
    for (const ScreenObject& listing : PouchListings()) {
        if (!SlotFor(room_.PieceOf(listing.id))) continue;
        if (PickUp(Middle(BringIntoView(listing))).empty()) throw std::runtime_error("A drag up lifted nothing");
        DropOnItsPlace();
        ExpectCountOfSet();
        return true;
    }
    return false;
}

/// Scrolls the pouch with sideways drags, which lift nothing.
ScreenObject StoryJourney::BringIntoView(ScreenObject listing) {
    constexpr float kMargin = 30, kLongestDrag = 500;
    const float width = float(options.screen.width);
    while (listing.rect->min.x < 0 || listing.rect->max.x > width) {
        // A listing that starts at -200 needs a drag of 30 + 200 = 230 to the right. One that
        // starts at -800 needs 830, is cut to 500, and gets the rest on the next pass.
        const float wanted =
            listing.rect->min.x < 0 ? kMargin - listing.rect->min.x : width - kMargin - listing.rect->max.x;
        const float step = std::clamp(wanted, -kLongestDrag, kLongestDrag);
        // Centring the drag on the screen's middle keeps both ends within the screen.
        const Vec2 from{width / 2 - step / 2, Middle(listing).y};
        Game().Drag(from, from + Vec2{step, 0}, 0.3);
        Wait(0.5);
        // The snapshot still holds the old position, so the listing is looked up again after the
        // scroll.
        listing = Find("pouch/" + listing.id);
    }
    return listing;
}

void StoryJourney::PlaceEveryPiece() {
    while (IsPlaying()) {
        WaitUntilGone("wipe/page");
        if (!PlaceNextPiece()) Wait(0.5);  // the stage's wipe is about to begin
    }
}

void StoryJourney::DrawAndPlaceEveryPiece() {
    while (IsPlaying()) {
        if (PickUp(CenterOf("furnitureBag")).empty()) throw std::runtime_error("The bag gave nothing");
        DropOnItsPlace();
        // The last drop removes the controls, and the counter with them, so it can't be read any
        // more.
        if (!IsPlaying()) break;
        // Here the counter runs over the whole room, unlike the replay's, which counts one set.
        EXPECT_EQ(TextOf("furnitureAmountLeftTMP"), fmt::format("{}/{}", placed_.size(), room_.pieces.size()));
    }
}

void StoryJourney::ExpectCountOfSet() const {
    if (!IsPlaying()) return;  // the counter went with the rest of the controls
    // The set of the piece just dropped is the one on the counter. For a set of 8 with 3 places
    // filled the text must be "3/8".
    const int set = room_.PieceOf(placed_.back()).set;
    std::set<std::string> inPlace;  // by the slots, which also know what was placed before the level was opened
    for (const ScreenObject& slot : Seen())
        if (HasComponent(slot, "StoryFurnitureWorld") && slot.alpha.value_or(0) >= 0.99f) inPlace.insert(slot.id);
    int placed = 0, all = 0;
    for (const Piece& piece : room_.pieces) {
        if (piece.set != set) continue;
        ++all;
        placed += inPlace.contains(piece.guid);
    }
    EXPECT_EQ(TextOf("furnitureAmountLeftTMP"), fmt::format("{}/{}", placed, all));
}

void StoryJourney::FindEveryTarget() {
    // Taps are kept in the band between the target bar and the top controls, since a tap outside
    // it would press a control instead of the room.
    const float top = float(options.screen.height) - kTopControls;
    while (IsPlaying()) {
        const float bottom = Find("gameMode3BottomObject/targets").rect->max.y;
        std::optional<ScreenObject> target;
        // The last tappable target in the list wins; any would do, as the loop starts over with a
        // fresh look after each find.
        for (const ScreenObject& button : Seen())
            if (engine::Contains(button.path, "/targets/") && button.IsTappable()) target = button;
        if (!target) break;
        const engine::Rect place = *PlaceOf(room_.PieceOf(target->name)).rect;
        // A piece may be hollow in its middle: try a grid over it, from the middle out.
        std::vector<Vec2> points{place.Center()};
        // Five steps each way, at 0.2, 0.35, 0.5, 0.65 and 0.8 of the size, give 25 points after
        // the centre.
        for (float u = 0.2f; u < 0.9f; u += 0.15f)
            for (float v = 0.2f; v < 0.9f; v += 0.15f) points.push_back(place.min + place.Size() * Vec2{u, v});
        for (const Vec2& point : points) {
            if (point.y <= bottom || point.y >= top) continue;
            Game().Tap(point);
            // A found target can no longer be tapped, which ends the tries for this piece. If it
            // still can be after all the points, the check below throws.
            if (!CanTap("targets/" + target->name)) break;
        }
        if (CanTap("targets/" + target->name)) throw std::runtime_error("No tap finds " + target->name);
    }
}

void StoryJourney::ReadTheDialogs() {
    WaitUntil(
        [&] {
            // Checked before each tap, so the tapping stops once the reward can be pressed.
            if (CanTap("rewardButton")) return true;
            Game().Tap(ScreenMiddle());
            Wait(0.3);
            return false;
        },
        "the reward", 60);
}

void StoryJourney::TakeReward() {
    Tap("rewardButton");
    // Waits for the room to go and not for a certain scene, as the way on may be the menu or the
    // next level.
    WaitUntil([&] { return !HasScene(room_.id); }, "the way on from " + room_.id);
    WaitForTransition();
}

void StoryJourney::OpenMode(const Level& level, std::string_view modeButton) {
    if (!Has("bookLevels")) {  // a replay leads back to the book's pages, the first play to the books
        CenterBook(level.bookGuid);
        Tap("simpleScrollSnap/" + level.bookGuid);
        WaitForTransition();
    }
    // Measured anew at each use, because every swipe moves the page.
    const auto page = [&] { return Middle(FindAll("bookLevels/page/button").at(level.index)); };
    for (int swipe = 0; swipe < 8 && page().y < kLowestPage; ++swipe) {  // the pages scroll up
        Game().Drag({ScreenMiddle().x, kLowestPage}, {ScreenMiddle().x, kLowestPage + 400}, 0.3);
        Wait(0.8);
    }
    Game().Tap(page());
    Tap(modeButton);
    WaitForScene(level.room.id);
    // Set before play begins, since the placing helpers look up their pieces in room_.
    room_ = level.room;
    WaitForPlay();
}

void StoryJourney::CenterBook(const std::string& guid) {
    constexpr float kSwipe = 200;
    for (int swipe = 0; swipe < 12; ++swipe) {
        // A book right of the middle is pulled left and one on the left is pulled right, 400 px a
        // swipe, until it rests within 2 px of the middle.
        const float away = CenterOf("simpleScrollSnap/" + guid).x - ScreenMiddle().x;
        if (std::abs(away) < 2) return;
        const Vec2 middle = CenterOf("simpleScrollSnap"), reach{away > 0 ? kSwipe : -kSwipe, 0};
        Game().Drag(middle + reach, middle - reach, 0.2);
        Wait(0.5);
    }
}
