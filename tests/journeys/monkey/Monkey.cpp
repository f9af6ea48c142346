/*
 * Plays the game at random from a seed with touches, the back key, waits and kills, and throws as
 * soon as the log, the stored save or the screen breaks a rule. Play drives the loop: Step rolls
 * one action against a snapshot of the screen, CheckLog drains the log and records in earned_
 * whether pieces could have been gained, and CheckSave hands the stored save to the Ledger, which
 * compares it with the one before. At intervals CheckWayOut presses its way towards the menu or a
 * lesson. Note keeps a short trail of actions, which Fail prints together with the seed and the
 * step.
 */
#include "journeys/monkey/Monkey.h"

#include <fstream>
#include <sstream>

#include "engine/core/Strings.h"
#include "engine/storage/Assets.h"

namespace {

using engine::Json;
using engine::Vec2;
using playtest::ScreenObject;

// Bounds the trail that Note keeps, so a long run does not grow in memory and a failure message
// stays readable.
constexpr size_t kRecentActions = 40;
// CheckWayOut waits about a second after each move, so a screen gets roughly a minute of game time
// before it counts as a dead end.
constexpr int kWayOutMoves = 60;
constexpr std::string_view kSpotlight = "TutorialMasking/maskButton";
/// The one error line that a run may show: a web service that the settings leave without an address.
constexpr std::string_view kUnreachableServer = "[CrossPromo] API Error: No address is set";
/// An ad network that has no ad to give is as far out of reach as a server; its managers log that as an error.
constexpr std::array<std::string_view, 2> kNoAdToGive{"[MediationInterstitialManager] : 509 Load Fail: no fill",
                                                      "[MediationBannerManager]: BannerOnAdLoadFailedEvent"};

bool HasComponent(const ScreenObject& object, std::string_view name) {
    return std::ranges::find(object.components, name) != object.components.end();
}

// The rect is optional and has to be tested before its width is read. A listing squeezed to a
// width of 1 or less is left out, as a finger could not pick it up.
bool IsPouchListing(const ScreenObject& object) {
    return HasComponent(object, "StoryFurnitureListing") && engine::Contains(object.path, "/pouch/") && object.rect &&
           object.rect->Width() > 1;
}

bool IsBagSlot(const ScreenObject& object) {
    return engine::Contains(object.path, "/slots/") && !object.id.empty() && object.rect && object.rect->Width() > 1;
}

bool IsPlace(const ScreenObject& object) { return HasComponent(object, "StoryFurnitureWorld") && object.rect; }

/// The controls of a room that keep a touch from its pieces: the selected piece's keep button and the bar above.
bool IsRoomControl(const ScreenObject& object, std::string_view room) {
    // The room is passed as a path prefix that ends in a slash, so that a room whose name merely
    // begins with the same letters does not match.
    static const std::set<std::string_view> kNames{"keepFurniturebutton", "homeButton", "settingsButton",
                                                   "furnitureShopButton", "currencyButton"};
    return kNames.contains(object.name) && object.path.starts_with(room) && object.IsTappable() && object.rect;
}

/// The names that a player looks for to get out of where they are, the most likely first.
int WayOutRank(const ScreenObject& object) {
    // The position in this list is the rank, so the order matters. Matching is by substring and
    // the first word found wins: a name like "closeRewardButton" ranks 0 for "close", not 12 for
    // "reward".
    static const std::vector<std::string> kWords{"close",    "home",    "back",  "cancel", "later", "no",    "ok",
                                                 "continue", "collect", "claim", "next",   "skip",  "reward"};
    const std::string name = engine::ToLower(object.name);
    for (size_t i = 0; i < kWords.size(); ++i)
        if (engine::Contains(name, kWords[i])) return int(i);
    return -1;
}

/// The confirmation of the exit popup ends the process, which is a way out of nothing.
bool QuitsTheGame(const ScreenObject& object) {
    return object.name == "confirmButton" && engine::Contains(object.path, "/exitPopUp/");
}

std::string Describe(Vec2 point) { return fmt::format("{:.0f},{:.0f}", point.x, point.y); }

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// What the save must keep

/// The pieces and currencies of the last save that was checked, and what may explain a change since.
struct Monkey::Ledger {
    // The layer numbers of the pieces that make up one level. A save's placedID entries are
    // checked against them.
    struct LevelLayers {
        std::set<int> all;
    };
    std::map<std::string, LevelLayers> levels;  ///< by level guid, from the catalogue

    // Empty until the first Check, so the first save is judged on its own and becomes the baseline
    // for the next.
    std::optional<SaveManager::Data> last;

    Ledger() {
        const Json catalogue = engine::assets::LoadJson("catalogue/books");
        for (const Json& book : catalogue.Items("books"))
            for (const Json& id : book.Items("levels")) {
                const Json level = engine::assets::LoadJson("levels/" + id.AsString());
                LevelLayers& layers = levels[level.Get<std::string>("guid")];
                for (const Json& piece : level.Items("pieces")) layers.all.insert(piece.Get<int>("layer"));
            }
    }

    /// The decoration pieces that the player owns, in the bag and in every room.
    static std::map<std::string, int> Owned(const SaveManager::Data& save) {
        // Bag and rooms are summed so that moving a piece between them changes nothing: 2 in the
        // bag and 1 placed make 3, and so do 1 in the bag and 2 placed. Only the total per guid
        // matters to CompareWith.
        std::map<std::string, int> owned;
        for (const SaveManager::IsoFurniture& piece : save.furnitureBag) owned[piece.guid] += piece.amount;
        for (const SaveManager::RoomPlacedFurniture& room : save.roomLayouts)
            for (const SaveManager::IsoPlacedFurniture& piece : room.placedFurniture) ++owned[piece.guid];
        return owned;
    }

    /// What is wrong with the save on its own, or with how it follows the last one; empty when nothing.
    /// `purchases` tells whether something could have been bought or earned since.
    std::vector<std::string> Check(const SaveManager::Data& save, bool purchases) {
        std::vector<std::string> problems;
        // The format string arrives at run time, hence vformat. The parts are taken by const
        // reference because make_format_args keeps references to them, and they live until the
        // call ends.
        const auto problem = [&](std::string_view format, const auto&... parts) {
            problems.push_back(fmt::vformat(format, fmt::make_format_args(parts...)));
        };
        if (save.gold < 0) problem("gold is {}", save.gold);
        if (save.energy < 0) problem("energy is {}", save.energy);
        if (save.adsTicket < 0) problem("tickets are {}", save.adsTicket);

        for (const SaveManager::BookData& book : save.bookData)
            for (const SaveManager::LevelData& level : book.levelData) {
                const auto known = levels.find(level.guid);
                // The set drops repeats, so a size that differs from the list's shows a duplicate:
                // 3, 3, 5 gives 2 against 3.
                const std::set<int> placed(level.placedID.begin(), level.placedID.end());
                if (placed.size() != level.placedID.size()) problem("level {} holds a piece twice", level.guid);
                // A level that the catalogue does not list has no layers to compare with, so only
                // the duplicate test above applies to it.
                if (known == levels.end()) continue;
                for (int layer : placed)
                    if (!known->second.all.contains(layer))
                        problem("level {} holds an unknown piece {}", level.guid, layer);
                // Comparing sizes is enough here: repeats are gone from the set and strangers were
                // reported above, so equal counts without such a report mean the same pieces.
                if (level.completed && placed.size() != known->second.all.size())
                    problem("level {} is completed with {} of {} pieces", level.guid, placed.size(),
                            known->second.all.size());
            }
        for (const SaveManager::RoomPlacedFurniture& room : save.roomLayouts) {
            // The key includes the piece's guid, so two different pieces on one cell are accepted;
            // only the same piece on the same cell of the same grid is a problem.
            std::set<std::tuple<std::string, std::string, int, int>> spots;
            for (const SaveManager::IsoPlacedFurniture& piece : room.placedFurniture)
                if (!spots.insert({piece.guid, piece.gridGuid, piece.cellX, piece.cellY}).second)
                    problem("{} stands twice on {} {},{} in {}", piece.guid, piece.gridGuid, piece.cellX, piece.cellY,
                            room.roomName);
        }
        for (const SaveManager::IsoFurniture& piece : save.furnitureBag)
            if (piece.amount < 0) problem("the bag holds {} of {}", piece.amount, piece.guid);

        // The comparison has to come before the assignment below, which makes this save the
        // baseline for the next call.
        if (last) CompareWith(*last, save, purchases, problem);
        last = save;
        return problems;
    }

    // A template because the reporter is a generic lambda that takes a varying number of parts,
    // which a plain function type could not express.
    template <class Problem>
    void CompareWith(const SaveManager::Data& before, const SaveManager::Data& now, bool purchases,
                     const Problem& problem) {
        // The walk goes over the earlier save, so every book, level and placed piece it knew must
        // still be there, while records that are new in the later save pass unremarked.
        for (const SaveManager::BookData& book : before.bookData) {
            const SaveManager::BookData* after = nullptr;
            for (const SaveManager::BookData& candidate : now.bookData)
                if (candidate.guid == book.guid) after = &candidate;
            if (!after) {
                problem("the record of book {} is gone", book.guid);
                continue;
            }
            if (after->currentLevel < book.currentLevel)
                problem("book {} went back from level {} to {}", book.guid, book.currentLevel, after->currentLevel);
            for (const SaveManager::LevelData& level : book.levelData) {
                const auto same = std::ranges::find(after->levelData, level.guid, &SaveManager::LevelData::guid);
                if (same == after->levelData.end()) {
                    problem("the record of level {} is gone", level.guid);
                    continue;
                }
                if (level.completed && !same->completed) problem("level {} is no longer completed", level.guid);
                // Pieces may be added to a level between two saves but not taken away: going from
                // 1, 2 to 1, 2, 4 is fine, going to 1, 4 reports piece 2.
                for (int layer : level.placedID)
                    if (std::ranges::find(same->placedID, layer) == same->placedID.end())
                        problem("level {} lost its piece {}", level.guid, layer);
            }
        }

        // The town lesson's room step starts the rooms afresh once, when it grants the bed.
        if (!before.tutorialBedGiven && now.tutorialBedGiven) return;
        // Both totals are needed because the two loops below look in opposite directions, one for
        // losses and one for gains.
        const auto owned = Owned(now);
        const auto ownedBefore = Owned(before);
        // A piece is earned by gold, a purchase, an ad or its ticket, or the shop's free piece, which is drawn anew
        // each time it is given (and given without an ad once ads are bought off).
        const auto freePieces = [](const SaveManager::Data& save) {
            std::vector<int> drawn;
            for (const SaveManager::IsoShopTab& tab : save.furnitureShopTabs) drawn.push_back(tab.randomFurnitureId);
            return drawn;
        };
        // One sign of earning excuses all gains since the last check, as the save does not tell
        // which piece was paid for. Losses are reported whatever this says.
        const bool earned = purchases || now.gold < before.gold || now.adsTicket < before.adsTicket ||
                            now.tutorialIsoRandom != before.tutorialIsoRandom || freePieces(now) != freePieces(before);
        // A guid absent from the later save counts as zero. With 3 before and 1 now, the message
        // says that 2 were lost and 1 is left.
        for (const auto& [guid, count] : ownedBefore) {
            const auto found = owned.find(guid);
            const int left = found == owned.end() ? 0 : found->second;
            if (left < count) problem("{} of {} were lost: {} left", count - left, guid, left);
        }
        for (const auto& [guid, count] : owned) {
            const auto found = ownedBefore.find(guid);
            const int had = found == ownedBefore.end() ? 0 : found->second;
            if (count > had && !earned) problem("{} of {} came from nowhere: {} now", count - had, guid, count);
        }
    }
};

// ---------------------------------------------------------------------------------------------------------------------
// The run

SaveManager::Data Monkey::LateProgress(const SaveManager::Data& returning) {
    // Works on a copy. Buildings and decorations are appended to whatever the given save already
    // lists, while the balances and lesson flags are overwritten.
    SaveManager::Data save = returning;
    save.gold = 2400;
    save.energy = 5;
    save.adsTicket = 2;
    save.tutorialDecoration = save.tutorialBookReady = save.tutorialTimeTrialGameMode = true;
    save.tutorialSearchGameMode = save.adsReady = true;
    const Json buildings = engine::assets::LoadJson("town/buildings");
    for (const Json& building : buildings.Items("buildings"))
        save.townMapUnlocks.push_back({building.Get<std::string>("guid"), true});
    const Json decorations = engine::assets::LoadJson("catalogue/decorations");
    for (const Json& piece : decorations.Items("decorations"))
        save.furnitureBag.push_back({piece.Get<std::string>("guid"), 2});
    return save;
}

int Monkey::LevelCount() {
    int levels = 0;
    const Json catalogue = engine::assets::LoadJson("catalogue/books");
    for (const Json& book : catalogue.Items("books")) levels += int(book.Items("levels").size());
    return levels;
}

engine::Json Monkey::LateSave() {
    // The path is built by joining adjacent string literals, so the macro has to expand to a
    // literal and not to a variable.
    std::ifstream file(PEMBLE_MONKEY_FIXTURES "/late-save.json");
    std::stringstream text;
    text << file.rdbuf();
    return engine::Json::Parse(text.str(), "late-save.json")["save"];
}

void Monkey::Play(const Run& run) {
    run_ = run;
    // The monkey's dice and the game's own seed are both set before the launch, since the game
    // started by Relaunch is meant to run under this seed.
    random_.seed(run.seed);
    options.seed = run.seed;
    ledger_ = std::make_shared<Ledger>();
    Relaunch();
    // Sets the baseline before any action, so that the first comparison covers the first steps and
    // not the whole history of the save.
    CheckSave();
    // The counter is a member because Note and Fail print it. It stands at steps + 1 after the
    // loop, which is the number that the closing checks carry in the trail.
    for (step_ = 1; step_ <= run.steps; ++step_) {
        Step();
        CheckLog();
        if (step_ % 10 == 0) CheckSave();
        // The interval must not be zero, as it is used as a divisor. A value above the number of
        // steps leaves only the check at the end.
        if (step_ % run.wayOutEvery == 0) CheckWayOut();
        if (step_ % 10000 == 0) {
            std::printf("Seed %llu: %ld steps\n", static_cast<unsigned long long>(run.seed), step_);
            std::fflush(stdout);
        }
    }
    CheckSave();
    CheckWayOut();
    Report();
}

void Monkey::Report() {
    // The ledger has no save when CheckSave never found book data on the disk, and then there is
    // nothing to sum up.
    if (!ledger_->last) {
        std::printf("Seed %llu: nothing was ever stored\n", static_cast<unsigned long long>(run_.seed));
        return;
    }
    const SaveManager::Data& save = *ledger_->last;
    int levels = 0;
    for (const SaveManager::BookData& book : save.bookData)
        levels += int(std::ranges::count_if(book.levelData, &SaveManager::LevelData::completed));
    int placed = 0;
    for (const SaveManager::RoomPlacedFurniture& room : save.roomLayouts) placed += int(room.placedFurniture.size());
    std::printf(
        "Seed %llu, %ld steps: %d kills, %d ways out checked; %d levels completed, %d pieces in rooms, "
        "%d gold. Scenes: %s\n",
        static_cast<unsigned long long>(run_.seed), run_.steps, kills_, waysOut_, levels, placed, save.gold,
        engine::Join(std::vector<std::string>(scenes_.begin(), scenes_.end()), ", ").c_str());
}

void Monkey::Step() {
    // An earlier action may have ended the process, for instance by confirming the exit popup. The
    // launch then takes up the whole step and no action is rolled.
    if (Game().HasQuit()) return Relaunch();
    for (const std::string& scene : Game().SceneNames()) scenes_.insert(scene);
    // The actions below choose from this one snapshot, and some keep pointers into it, so it has
    // to outlive them.
    const std::vector<ScreenObject> seen = Game().Objects();
    // Pieces come from the shops, and what they give may show only later: while one is open, more pieces are fine.
    earned_ =
        earned_ || std::ranges::any_of(seen, [](const ScreenObject& object) {
            return engine::Contains(object.path, "/furnitureShop/") || engine::Contains(object.path, "/cashShop/");
        });
    // The limits are cumulative, so an action's share is the gap to the limit before it: taps 42,
    // stray taps 10, drags 16, two fingers 4, back 7, waits 11, absences 5, new outcomes 4 and
    // kills 1 in a hundred. A roll of 75 presses back. Changing one limit also changes the share
    // of the next action.
    const double roll = Uniform(0, 100);
    if (roll < 42)
        TapSomethingTappable(seen);
    else if (roll < 52)
        StrayTap();
    else if (roll < 68)
        DragSomething(seen);
    else if (roll < 72)
        TwoFingers();
    else if (roll < 79) {
        Note("back");
        Game().Back();
    } else if (roll < 90) {
        // Four waits in five are short; the others are long enough for slow animations and timers
        // to run on.
        const double seconds = Chance(0.8) ? Uniform(0.1, 1.5) : Uniform(2, 12);
        Note(fmt::format("wait {:.1f}", seconds));
        Game().Wait(seconds);
    } else if (roll < 95)
        GoAway();
    else if (roll < 99)
        ChangeOutcomes();
    else
        KillAndComeBack();
    Settle(Uniform(0.05, 0.4));
}

void Monkey::TapSomethingTappable(const std::vector<ScreenObject>& seen) {
    std::vector<const ScreenObject*> tappable;
    for (const ScreenObject& object : seen)
        if (object.IsTappable() && object.rect) tappable.push_back(&object);
    // Index needs at least one element, because it subtracts one from an unsigned count. The empty
    // case therefore has to leave before the draw.
    if (tappable.empty()) return StrayTap();
    const ScreenObject& chosen = *tappable[Index(tappable.size())];
    // Not always the very middle: a finger lands anywhere on a control.
    const Vec2 point = Chance(0.7) ? chosen.rect->Center() : InsideOf(*chosen.rect);
    Note(fmt::format("tap {} at {}", chosen.path, Describe(point)));
    Game().Tap(point);
}

void Monkey::StrayTap() {
    const Vec2 point = AnyPoint();
    Note("stray tap at " + Describe(point));
    Game().Tap(point);
}

void Monkey::DragSomething(const std::vector<ScreenObject>& seen) {
    std::vector<const ScreenObject*> listings, slots, controls;
    // A piece of a room is selected while its keep button shows.
    const auto keep = std::ranges::find(seen, "keepFurniturebutton", &ScreenObject::name);
    // Keeps the path up to and including its first slash, so "Kitchen/bar/keepFurniturebutton"
    // gives "Kitchen/". Without a slash npos + 1 wraps to 0 and the room stays empty, which rules
    // out dragging off a control.
    const std::string room = keep == seen.end() ? "" : keep->path.substr(0, keep->path.find('/') + 1);
    for (const ScreenObject& object : seen) {
        if (IsPouchListing(object)) listings.push_back(&object);
        if (IsBagSlot(object)) slots.push_back(&object);
        if (!room.empty() && IsRoomControl(object, room)) controls.push_back(&object);
    }
    // Each choice is tried only if the one before it was absent or its chance failed. With all
    // three on screen, 80% go to the pouch, 14% to the bag, 3.6% to a control and 2.4% to a drag
    // between arbitrary points.
    if (!listings.empty() && Chance(0.8)) return DragAPouchPiece(*listings[Index(listings.size())], seen);
    if (!slots.empty() && Chance(0.7)) return DragOutOfTheBag(*slots[Index(slots.size())]);
    if (!controls.empty() && Chance(0.6)) return DragOffAControl(*controls[Index(controls.size())]);
    const Vec2 from = AnyPoint(), to = AnyPoint();
    Note(fmt::format("drag {} to {}", Describe(from), Describe(to)));
    Stroke(from, to, 2 + int(Index(20)), Chance(0.03));
}

void Monkey::DragAPouchPiece(const ScreenObject& listing, const std::vector<ScreenObject>& seen) {
    // Mostly to where its silhouette or its place is, as a player who has looked would; else anywhere.
    std::vector<const ScreenObject*> places;
    for (const ScreenObject& object : seen)
        if (IsPlace(object) && object.id == listing.id) places.push_back(&object);
    // The emptiness test comes first, so that Index below is never asked to choose from no places.
    const bool aims = !places.empty() && Chance(0.75);
    const Vec2 from = listing.rect->Center();
    const Vec2 to = aims ? places[Index(places.size())]->rect->Center() : AnyPoint();
    Note(fmt::format("drag piece {} from {} to {}", listing.id, Describe(from), Describe(to)));
    // First straight up, for the drag to count as a lift, then on to the place.
    Vec2 finger = from;
    Game().Down(0, finger);
    const Vec2 lifted = from + Vec2{Uniform(-20, 20), Uniform(60, 160)};
    // The assignment inside the call keeps `finger` at the last position sent, which the
    // corrections further down build on.
    for (int i = 1; i <= 4; ++i) Game().Move(0, finger = glm::mix(from, lifted, float(i) / 4.0f));
    const int moves = 4 + int(Index(16));
    for (int i = 1; i <= moves; ++i) {
        Game().Move(0, finger = glm::mix(lifted, to, float(i) / float(moves)));
        // There are at least 4 moves, so the halfway point is reached exactly once and the chance
        // of a kill is 3% per aimed or unaimed drag.
        if (i == moves / 2 && Chance(0.03)) {
            Note("killed while holding the piece");
            // No Up is sent after a kill: the finger belonged to the process that is gone, and the
            // new one never saw it go down.
            return KillAndComeBack();
        }
    }
    // The piece hangs a little off the finger: a player watches it and corrects, as the room scrolls under it.
    for (int look = 0; aims && look < 8; ++look) {
        // Both are looked up afresh on each pass, because the move just made can scroll the room
        // and shift the place as well as the hand.
        std::optional<Vec2> hand, place;
        for (const ScreenObject& object : Game().Objects()) {
            if (object.name == "decorateHand" && object.rect && !object.id.empty()) hand = object.rect->Center();
            if (IsPlace(object) && object.id == listing.id && !place) place = object.rect->Center();
        }
        // Stops when the hand or the place is no longer on screen, or when they are less than 3
        // units apart. The limit of 8 passes ends the chase if they never meet.
        if (!hand || !place || glm::length(*place - *hand) < 3) break;
        // Shifts the finger by the remaining gap and not onto the place itself, which preserves
        // the offset between finger and piece. A hand at 100,200 and a place at 130,190 move the
        // finger by 30,-10.
        Game().Move(0, finger += *place - *hand);
        Game().Wait(0.1);
    }
    if (Chance(0.5)) Game().Wait(Uniform(0, 0.5));
    Game().Up(0);
}

void Monkey::DragOutOfTheBag(const ScreenObject& slot) {
    const Vec2 from = slot.rect->Center();
    const Vec2 to{Uniform(60, 1020), Uniform(500, 1650)};
    Note(fmt::format("drag {} out of the bag from {} to {}", slot.id, Describe(from), Describe(to)));
    Stroke(from, to, 6 + int(Index(20)), Chance(0.03));
}

void Monkey::DragOffAControl(const ScreenObject& control) {
    // Pressed, then slid into the room and let go beside the control, which takes it for neither a tap nor a drag.
    const Vec2 from = InsideOf(*control.rect);
    // The loop below draws again until the end lies outside the control. This relies on the
    // control not covering the whole area that is drawn from.
    Vec2 to{Uniform(60, 1020), Uniform(500, 1650)};
    while (control.rect->Contains(to)) to = {Uniform(60, 1020), Uniform(500, 1650)};
    Note(fmt::format("drag off {} from {} to {}", control.path, Describe(from), Describe(to)));
    // The touch was never the room's, so its pieces stay where they stood and no grid shows.
    const std::string room = control.path.substr(0, control.path.find('/'));
    // Sorted by id and then by position, so that two readings can be compared pairwise even if the
    // screen lists its objects in another order, and several pieces with one id still line up.
    const auto pieces = [&] {
        std::vector<std::pair<std::string, Vec2>> where;
        for (const ScreenObject& object : Game().Objects())
            if (object.path.starts_with(room + "/content/") && !object.id.empty() && object.rect)
                where.emplace_back(object.id, object.rect->Center());
        std::ranges::sort(where, [](const auto& a, const auto& b) {
            return std::tie(a.first, a.second.x, a.second.y) < std::tie(b.first, b.second.x, b.second.y);
        });
        return where;
    };
    Game().Wait(0.5);  // for the pop of a piece just placed to end
    const auto before = pieces();
    Stroke(from, to, 4 + int(Index(20)), Chance(0.03));
    Game().Wait(0.6);
    // The stroke may have killed the game or led out of the room, and then a second reading would
    // say nothing about the pieces.
    if (Game().HasQuit() || !HasScene(room)) return;  // killed halfway
    const auto after = pieces();
    // Lists of different length are unequal, so a piece that vanished or appeared counts as moved
    // too. Shifts below 2 units are tolerated.
    const bool stayed = std::ranges::equal(before, after, [](const auto& a, const auto& b) {
        return a.first == b.first && glm::distance(a.second, b.second) < 2;
    });
    if (!stayed) Fail("a piece of " + room + " moved under a touch that began on " + control.name);
    if (!FindAll(room + "/GridLine").empty()) Fail("the grid lines of " + room + " stayed after the touch");
}

// Moves along a straight line in equal parts and ends exactly on `to`: 4 moves stop at 0.25, 0.5,
// 0.75 and 1 of the way. A kill halfway needs at least 2 moves, since 1 / 2 is 0 and the loop
// starts at 1.
void Monkey::Stroke(Vec2 from, Vec2 to, int moves, bool killHalfway) {
    Game().Down(0, from);
    for (int i = 1; i <= moves; ++i) {
        Game().Move(0, glm::mix(from, to, float(i) / float(moves)));
        if (killHalfway && i == moves / 2) {
            Note("killed in the middle of the drag");
            return KillAndComeBack();
        }
    }
    if (Chance(0.5)) Game().Wait(Uniform(0, 0.6));
    Game().Up(0);
}

void Monkey::TwoFingers() {
    const Vec2 first = AnyPoint(), second = AnyPoint();
    const Vec2 firstTo = AnyPoint(), secondTo = AnyPoint();
    Note(fmt::format("two fingers {} and {} to {} and {}", Describe(first), Describe(second), Describe(firstTo),
                     Describe(secondTo)));
    // Finger 0 may already be on its way when finger 1 lands, so the second touch can interrupt a
    // drag as well as a press.
    Game().Down(0, first);
    if (Chance(0.5)) Game().Move(0, glm::mix(first, firstTo, 0.3f));
    Game().Down(1, second);
    const int moves = 2 + int(Index(12));
    for (int i = 1; i <= moves; ++i) {
        const float t = float(i) / float(moves);
        Game().Move(0, glm::mix(first, firstTo, t));
        Game().Move(1, glm::mix(second, secondTo, t));
    }
    // Either finger may leave first.
    if (Chance(0.5)) {
        Game().Up(1);
        Game().Up(0);
    } else {
        Game().Up(0);
        Game().Up(1);
    }
}

void Monkey::GoAway() {
    // Half of the absences are short, 30% last from minutes to days, 15% set the clock back and 5%
    // fall around the restart limit. A roll of 0.9 gives a negative number of seconds, between one
    // minute and two days.
    const double roll = Uniform(0, 1);
    const double seconds = roll < 0.5    ? Uniform(1, 120)             // a glance at another app
                           : roll < 0.8  ? Uniform(5 * 60, 3 * 86400)  // the evening, the weekend
                           : roll < 0.95 ? -Uniform(60, 2 * 86400)     // the clock set back
                                         : Uniform(15 * 60, 40 * 60);  // about the full restart
    Note(fmt::format("away {:.0f} s", seconds));
    Game().Away(seconds);
}

void Monkey::ChangeOutcomes() {
    if (Chance(0.5)) {
        // The cast turns an index from 0 to 3 into an outcome, so the count has to follow the
        // enum. The choice is kept in a member because Relaunch applies it again and CheckLog
        // judges ad errors by it.
        adOutcome_ = platform::AdOutcome(Index(4));
        Note(fmt::format("ads end {}", int(adOutcome_)));
        Game().SetOutcome(adOutcome_);
    } else {
        purchaseOutcome_ = platform::PurchaseOutcome(Index(3));
        Note(fmt::format("purchases end {}", int(purchaseOutcome_)));
        Game().SetOutcome(purchaseOutcome_);
    }
}

void Monkey::KillAndComeBack() {
    Note("kill");
    ++kills_;
    // The log is read from the running game, so it has to be checked before the kill. The save is
    // checked after it, and before the relaunch can write a new one.
    CheckLog();
    Kill();
    CheckSave();  // what the kill left on the disk
    // The clock moves on by up to ten minutes while the game is dead, so the next launch finds
    // time passed.
    options.now = options.now.AddSeconds(Uniform(1, 600));
    Relaunch();
}

void Monkey::Relaunch() {
    // Also called when no game is running, as after KillAndComeBack, so Kill has to put up with
    // that.
    Kill();
    Start();
    Game().SetOutcome(adOutcome_);
    Game().SetOutcome(purchaseOutcome_);
}

void Monkey::Settle(double seconds) {
    if (!Game().HasQuit()) Game().Wait(seconds);
}

// ---------------------------------------------------------------------------------------------------------------------
// Checks

void Monkey::CheckLog() {
    // Taken here rather than kept by the journey, which would hold every line of a long run.
    const bool adsOutOfReach = adOutcome_ == platform::AdOutcome::Unavailable;
    // The server's line must match in full, whereas the ad lines match by their beginning, as
    // details may follow. Ad errors are excused only while the chosen outcome is Unavailable;
    // under any other they fail the run.
    const auto isUnreachable = [&](const std::string& text) {
        if (text == kUnreachableServer) return true;
        return adsOutOfReach && std::ranges::any_of(kNoAdToGive, [&](auto line) { return text.starts_with(line); });
    };
    std::vector<std::string> errors;
    for (const playtest::LogLine& line : Game().TakeLog())
        if (line.level == engine::log::Level::Error && !isUnreachable(line.text)) errors.push_back(line.text);
    // The flag is only ever raised here and stays up until CheckSave consumes it, so a purchase
    // counts even if several steps pass before the next check.
    for (platform::ServiceCall& call : Game().TakeCalls()) {
        const bool buys = call.service == "store";
        const bool watches = call.service == "ads" && engine::Contains(call.call, "show");
        const bool offers = call.service == "offerwall";
        earned_ = earned_ || buys || watches || offers;
    }
    if (!errors.empty()) Fail("the game logged errors: " + engine::Join(errors, " | "));
}

void Monkey::CheckSave() {
    const Json tree = ReadSave();
    if (!tree.Has("bookData")) return;  // nothing stored yet
    // The exchange hands over the flag and clears it, so each comparison covers just the time
    // since the last one. The early return above leaves it raised, and an early purchase is not
    // forgotten before the first save exists.
    const auto problems = ledger_->Check(tree.As<SaveManager::Data>(), std::exchange(earned_, false));
    if (!problems.empty()) Fail("the save is wrong: " + engine::Join(problems, "; "));
}

bool Monkey::IsAtMenuOrLesson() const {
    // Comes first because the menu or the spotlight may already be reported as tappable while the
    // transition still covers the screen.
    if (Has("IconTransition/transition")) return false;
    if (CanTap(kSpotlight)) return true;
    if (HasScene("Main") && CanTap("mainObject/menuBar/settingButton")) return true;
    // Before the first level is done, that level is the lesson at hand.
    return !SaveManager::data->tutorialLevel && Has("topGroup");
}

void Monkey::CheckWayOut() {
    // The back key closes what is open; once it only asks whether to quit, the screen's own controls lead on.
    ++waysOut_;
    bool backAsksToQuit = false;
    for (int move = 0; move < kWayOutMoves; ++move) {
        if (Game().HasQuit()) Relaunch();
        if (IsAtMenuOrLesson()) return;
        const std::vector<ScreenObject> seen = Game().Objects();
        std::vector<const ScreenObject*> tappable;
        // The quit confirmation is left out of the candidates, so neither the ranked nor the
        // random choice below can press it.
        for (const ScreenObject& object : seen)
            if (object.IsTappable() && object.rect && !QuitsTheGame(object)) tappable.push_back(&object);
        const bool asksToQuit = std::ranges::any_of(seen, QuitsTheGame);
        backAsksToQuit = backAsksToQuit || asksToQuit;
        // Of every four moves the first three press back and the fourth taps, which helps on
        // screens that ignore the back key. Once the exit popup has shown up, the flag stays set
        // and the rest of the check only taps.
        if (!backAsksToQuit && move % 4 != 3) {
            Note("way out: back");
            Game().Back();
        } else if (!tappable.empty()) {
            // Names without a known word have rank -1 and would sort first, so they are given 100.
            // The stable sort keeps the screen's order among equals.
            std::ranges::stable_sort(tappable, {}, [](const ScreenObject* object) {
                const int rank = WayOutRank(*object);
                return rank < 0 ? 100 : rank;
            });
            // After the sort the front holds the best rank, and a negative one there means that no
            // name fits. The best is taken for certain while the exit popup is up, to dismiss it;
            // otherwise one tap in five is random, so that a button leading nowhere is not pressed
            // forever.
            const bool likely = WayOutRank(*tappable.front()) >= 0 && (asksToQuit || Chance(0.8));
            const ScreenObject& chosen = likely ? *tappable.front() : *tappable[Index(tappable.size())];
            Note("way out: tap " + chosen.path);
            Game().Tap(chosen.rect->Center());
        } else {
            // Nothing to press: the dialogs and a few screens go on at a touch anywhere.
            Note("way out: tap the middle");
            Game().Tap(Vec2(options.screen.Size()) / 2.0f);
        }
        Settle(1);
        // Checked after each move, so that an error is reported next to the press that caused it
        // and not after the whole search.
        CheckLog();
    }
    Fail("neither the menu nor a lesson can be reached");
}

void Monkey::Fail(std::string_view problem) {
    std::vector<std::string> tappable, scenes;
    // CheckSave can fail between a kill and the relaunch, when there is no game to ask for its
    // scenes and objects. Both lists then stay empty.
    if (IsRunning()) {
        scenes = Game().SceneNames();
        for (const ScreenObject& object : Game().Objects())
            if (object.IsTappable()) tappable.push_back(object.path);
    }
    throw std::runtime_error(
        fmt::format("Seed {}, step {}: {}.\nScenes: {}\nTappable: {}\nLast actions:\n  {}", run_.seed, step_, problem,
                    engine::Join(scenes, ", "), engine::Join(tappable, ", "),
                    engine::Join(std::vector<std::string>(recent_.begin(), recent_.end()), "\n  ")));
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size(options.screen.Size());
    // Braces evaluate their parts from left to right, so x takes the first draw and y the second.
    return {Uniform(0, size.x - 1), Uniform(0, size.y - 1)};
}

Vec2 Monkey::InsideOf(const engine::Rect& rect) {
    // The distribution needs a low end that is not above the high end, and max sees to that for
    // rects narrower than 1: from 10 to 10.5 the high end would be 9.5 and is raised to 10.
    return {Uniform(rect.min.x, std::max(rect.min.x, rect.max.x - 1)),
            Uniform(rect.min.y, std::max(rect.min.y, rect.max.y - 1))};
}

void Monkey::Note(std::string action) {
    // Called before the action it describes is carried out, so that a failure during the action
    // still finds it at the end of the trail.
    recent_.push_back(fmt::format("{}: {}", step_, std::move(action)));
    if (recent_.size() > kRecentActions) recent_.pop_front();
}
