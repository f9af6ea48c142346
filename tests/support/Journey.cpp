/*
 * Drives a game from a test: finds objects by query, taps them, waits frame by frame and keeps
 * what the game logs and requests. Start builds a Playtest from `options`, and Kill empties it and
 * hands its clock to the next start. Collect gathers log lines, errors and service calls in the
 * fixture, so they outlast the game they came from. A step that cannot be done ends in GiveUp,
 * which throws.
 */
#include "support/Journey.h"

#include "engine/core/Strings.h"
#include "engine/scene/Component.h"

namespace {

using engine::Json;
using engine::Object;
using playtest::ScreenObject;

bool IsCalled(const Object& object, const std::string& name) {
    const auto hasId = [&](const auto& component) { return component->ContentId() == name; };
    return object.name == name || std::any_of(object.Components().begin(), object.Components().end(), hasId);
}

// The last step must fit the object itself. The others are used up from the nearest ancestor
// outwards, and ancestors that fit no step are skipped: "a/b/c" wants a c with a b somewhere above
// it and an a above that b.
bool Matches(const Object& object, const std::vector<std::string>& steps) {
    if (!IsCalled(object, steps.back())) return false;
    size_t left = steps.size() - 1;
    for (const Object* above = object.Parent(); above && left > 0; above = above->Parent())
        if (IsCalled(*above, steps[left - 1])) --left;
    // If only the first step is left, it may name the scene instead: "IconTransition/transition"
    // also finds a transition in the scene IconTransition with no ancestor of that name.
    return left == 0 || (left == 1 && object.GetScene().Name() == steps[0]);
}

// Text without a known alpha counts as invisible.
bool IsVisibleText(const ScreenObject& object) { return object.text && object.alpha.value_or(0) > 0; }

Json AsTree(const Json& treeOrText) { return treeOrText.IsString() ? Json::Parse(treeOrText.AsString()) : treeOrText; }

}  // namespace

Journey::~Journey() {
    // Kill comes first because it collects the last log lines, which the check below must see.
    Kill();
    EXPECT_THAT(errors_, testing::IsEmpty()) << "The game logged errors";
}

void Journey::Start() {
    // Puts the old game's clock into options.now before the new game is built from `options`.
    Kill();
    game_ = std::make_unique<playtest::Playtest>(options, firstScene_);
}

void Journey::StartWith(std::function<void(Object&)> build) {
    firstScene_ = {"Test", std::move(build)};
    Start();
}

void Journey::Kill() {
    if (!game_) return;
    // The log, the calls and the clock are fetched from the game, so this must happen before the
    // reset.
    Collect();
    options.now = game_->Clock().Now();
    game_.reset();
}

void Journey::Restart(double secondsLater) {
    Kill();
    // Added after Kill, which overwrites options.now with the clock of a running game.
    options.now = options.now.AddSeconds(secondsLater);
    Start();
}

playtest::Playtest& Journey::Game() {
    if (!game_) throw std::logic_error("The game is not running");
    return *game_;
}

void Journey::WriteSave(const Json& tree) const { folder.Write("save.json", Json().Set("save", AsTree(tree)).Dump()); }
void Journey::WritePrefs(const Json& values) const { folder.Write("prefs.json", AsTree(values).Dump()); }

Json Journey::ReadSave() const {
    return folder.Has("save.json") ? Json::Parse(folder.Read("save.json"), "save.json")["save"] : Json::Object();
}

Json Journey::ReadPrefs() const {
    return folder.Has("prefs.json") ? Json::Parse(folder.Read("prefs.json"), "prefs.json") : Json::Object();
}

std::vector<ScreenObject> Journey::FindAll(std::string_view query) const {
    const auto steps = engine::Split(query, '/');
    std::vector<ScreenObject> found;
    for (const Object* object : playtest::ActiveObjects())
        if (Matches(*object, steps)) found.push_back(playtest::Describe(*object));
    return found;
}

ScreenObject Journey::Find(std::string_view query) const {
    const auto found = FindAll(query);
    if (found.empty()) GiveUp(fmt::format("There is no \"{}\"", query));
    // Several objects can fit a query, so a tappable one is preferred over an earlier one that
    // would not take the touch.
    const auto tappable = std::ranges::find_if(found, &ScreenObject::IsTappable);
    return tappable != found.end() ? *tappable : found.front();
}

bool Journey::CanTap(std::string_view query) const {
    return std::ranges::any_of(FindAll(query), &ScreenObject::IsTappable);
}

bool Journey::HasScene(std::string_view name) const { return engine::Scenes().Find(name) != nullptr; }

engine::Vec2 Journey::CenterOf(std::string_view query) const {
    const auto rect = Find(query).rect;
    // GiveUp never returns, so `rect` holds a value below.
    if (!rect) GiveUp(fmt::format("\"{}\" has no place on the screen", query));
    return rect->Center();
}

std::string Journey::TextOf(std::string_view query) const {
    const auto steps = engine::Split(query, '/');
    const Object* match = nullptr;
    for (const Object* object : playtest::ActiveObjects()) {
        // `match` is the object whose descendants are being searched. The first object outside it
        // is tested as a new match, so a match without text gives way to the next one. This relies
        // on the list giving an object's descendants directly after it.
        if (!match || !object->IsChildOf(*match)) match = Matches(*object, steps) ? object : nullptr;
        if (!match) continue;
        if (const auto text = playtest::Describe(*object).text) return *text;
    }
    GiveUp(fmt::format("There is no text at \"{}\"", query));
}

bool Journey::Shows(std::string_view part) const {
    return std::ranges::any_of(game_->Objects(), [&](const ScreenObject& object) {
        return IsVisibleText(object) && engine::Contains(*object.text, part);
    });
}

std::vector<std::string> Journey::BrokenTexts() const {
    std::vector<std::string> broken;
    for (const ScreenObject& object : game_->Objects())
        if (IsVisibleText(object) && (object.overflows || object.missingGlyphs > 0))
            broken.push_back(object.path + ": " + *object.text);
    return broken;
}

// The condition is tested before the first frame, so one that already holds costs no game time.
// Patience is counted in frames, not in real time: 20 s allow 20 * kFramesPerSecond of them, and
// the condition is tested once more after the last.
void Journey::WaitUntil(const std::function<bool()>& condition, std::string_view what, double patienceSeconds) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= patienceSeconds * playtest::Playtest::kFramesPerSecond)
            GiveUp(fmt::format("Waited {} s in vain for {}", patienceSeconds, what));
        Game().RunFrame();
    }
}

void Journey::WaitFor(std::string_view query) {
    WaitUntil([&] { return Has(query); }, query);
}

void Journey::WaitUntilGone(std::string_view query) {
    WaitUntil([&] { return !Has(query); }, fmt::format("{} to go", query));
}

void Journey::WaitForScene(std::string_view name) {
    WaitUntil([&] { return HasScene(name); }, fmt::format("the scene {}", name));
}

void Journey::Tap(std::string_view query) {
    // An object with no tappable value is no control and passes as soon as it exists. No frame
    // runs between this test and the tap, so the centre is still right.
    WaitUntil([&] { return Has(query) && Find(query).tappable.value_or(true); }, fmt::format("a tappable {}", query));
    Game().Tap(CenterOf(query));
}

bool Journey::Logged(std::string_view part) {
    Collect();
    return std::ranges::any_of(log_, [&](const std::string& line) { return engine::Contains(line, part); });
}

long Journey::CountLogged(std::string_view part) {
    Collect();
    return std::ranges::count_if(log_, [&](const std::string& line) { return engine::Contains(line, part); });
}

std::vector<std::string> Journey::TakeErrors() {
    Collect();
    // Empties the list, so that the destructor complains only of errors logged after this.
    return std::exchange(errors_, {});
}

std::vector<platform::ServiceCall> Journey::Calls(std::string_view service, std::string_view call) {
    Collect();
    std::vector<platform::ServiceCall> found;
    for (const platform::ServiceCall& made : calls_)
        if (made.service == service && (call.empty() || made.call == call)) found.push_back(made);
    return found;
}

void Journey::ForgetCalls() {
    // Fetches the calls still held by the game too; otherwise they would turn up in the next
    // Calls.
    Collect();
    calls_.clear();
}

// Runs before each look at the log or the calls. With no game running it does nothing, and what
// Kill gathered stays available.
void Journey::Collect() {
    if (!game_) return;
    for (playtest::LogLine& line : game_->TakeLog()) {
        // The shipped settings name no promotion server, which the cross-promotion reports at every start.
        const bool isUnsetPromotionServer = line.text == "[CrossPromo] API Error: No address is set";
        // The text is copied here before the next line moves it away. An excused error still
        // reaches log_, so Logged can find it.
        if (line.level == engine::log::Level::Error && !isUnsetPromotionServer) errors_.push_back(line.text);
        log_.push_back(std::move(line.text));
    }
    for (platform::ServiceCall& call : game_->TakeCalls()) calls_.push_back(std::move(call));
}

void Journey::GiveUp(std::string_view problem) const {
    std::vector<std::string> tappable;
    for (const ScreenObject& object : game_->Objects())
        if (object.IsTappable()) tappable.push_back(object.name);
    throw std::runtime_error(fmt::format("{}. Scenes: {}. Tappable: {}", problem,
                                         engine::Join(game_->SceneNames(), ", "), engine::Join(tappable, ", ")));
}
