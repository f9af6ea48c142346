/*
 * Turns one line of text into one call on a Playtest and one JSON answer. The line is cut into a
 * name and its arguments, and the name is looked up first among the questions, then among the
 * actions. The usage string of an entry is both its help text and the check on its argument count.
 * Failures travel as exceptions, from the argument readers as well as from the game, and become an
 * answer with "ok" false in a single place.
 */
#include "playtest/Commands.h"

#include <sstream>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"

namespace playtest {
namespace {

using engine::Json;
using platform::AdOutcome;
using platform::PurchaseOutcome;

/// What follows a command's name.
struct Arguments {
    // Keeps the rest of the line both whole and cut into words: typed text must keep its spaces,
    // while numbers are read word by word.
    explicit Arguments(std::string_view rest) : text(rest) {
        std::istringstream stream(text);
        for (std::string word; stream >> word;) words.push_back(word);
    }

    // The index is not checked here, because Matches has already counted the words against the
    // usage. A number that is finite as a double but too large for a float is refused too, since
    // positions are floats.
    double Number(size_t index) const {
        const auto number = engine::ParseDouble(words[index]);
        if (!number || !std::isfinite(float(*number))) throw std::invalid_argument(words[index] + " is not a number");
        return *number;
    }

    // A word that is no integer turns into -1 and so fails the same test as a negative number.
    int Finger() const {
        const int finger = engine::ParseInt(words[0]).value_or(-1);
        if (finger < 0) throw std::invalid_argument(words[0] + " is not a finger");
        return finger;
    }

    engine::Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }
    std::string Name() const { return std::string(engine::Trim(text)); }

    std::string text;
    std::vector<std::string> words;
};

void SetOutcome(Playtest& game, const Arguments& args) {
    // Joining the words again with single spaces makes the spacing between them irrelevant.
    const std::string choice = engine::Join(args.words, " ");
    if (choice == "ad completed") return game.SetOutcome(AdOutcome::Completed);
    if (choice == "ad closed") return game.SetOutcome(AdOutcome::Closed);
    if (choice == "ad failed") return game.SetOutcome(AdOutcome::Failed);
    if (choice == "ad unavailable") return game.SetOutcome(AdOutcome::Unavailable);
    if (choice == "purchase paid") return game.SetOutcome(PurchaseOutcome::Paid);
    if (choice == "purchase cancelled") return game.SetOutcome(PurchaseOutcome::Cancelled);
    if (choice == "purchase failed") return game.SetOutcome(PurchaseOutcome::Failed);
    throw std::invalid_argument("unknown outcome " + choice);
}

/// A command that does something. Its usage gives its name and its arguments; "..." takes the rest of the line.
struct Action {
    // The first word is the name that Matches compares; the words after it are only counted, so
    // their wording is free but their number is not.
    std::string_view usage;
    void (*run)(Playtest&, const Arguments&);
};

using Args = const Arguments&;

constexpr Action kActions[] = {
    {"wait SECONDS", [](Playtest& game, Args args) { game.Wait(args.Number(0)); }},
    {"down F X Y", [](Playtest& game, Args args) { game.Down(args.Finger(), args.Point(1)); }},
    {"move F X Y", [](Playtest& game, Args args) { game.Move(args.Finger(), args.Point(1)); }},
    {"up F", [](Playtest& game, Args args) { game.Up(args.Finger()); }},
    {"tap X Y", [](Playtest& game, Args args) { game.Tap(args.Point(0)); }},
    {"drag X0 Y0 X1 Y1 SECONDS",
     [](Playtest& game, Args args) { game.Drag(args.Point(0), args.Point(2), args.Number(4)); }},
    {"back", [](Playtest& game, Args) { game.Back(); }},
    {"type TEXT...", [](Playtest& game, Args args) { game.Type(args.text); }},
    {"away SECONDS", [](Playtest& game, Args args) { game.Away(args.Number(0)); }},
    {"outcome ad|purchase OUTCOME", SetOutcome},
    {"scene NAME...", [](Playtest& game, Args args) { game.LoadScene(args.Name()); }},
    {"shot FILE...", [](Playtest& game, Args args) { game.Shot(args.Name()); }},
    {"quit", [](Playtest& game, Args) { game.Quit(); }},
};

/// A command without arguments that adds members to its answer.
struct Question {
    std::string_view usage;
    Json (*ask)(Playtest&);
};

// Asking for the log also empties it, so the next "log" gives only the lines written since.
constexpr Question kQuestions[] = {
    {"screen", [](Playtest& game) { return Json().Set("scenes", game.SceneNames()).Set("objects", game.Objects()); }},
    {"log", [](Playtest& game) { return Json().Set("lines", game.TakeLog()); }},
    {"services", [](Playtest& game) { return Json().Set("calls", game.TakeCalls()); }},
    {"stats", [](Playtest& game) { return game.TakeStats().ToJson(); }},
};

/// Whether this is the command's usage; throws when it is, but the arguments do not fit.
bool Matches(std::string_view usage, std::string_view name, const Arguments& args) {
    const auto words = engine::Split(usage, ' ');
    if (words[0] != name) return false;
    // "drag X0 Y0 X1 Y1 SECONDS" splits into six words and so asks for five arguments. A usage
    // that ends in "..." asks only for some text after the name.
    const bool fits = usage.ends_with("...") ? !args.text.empty() : args.words.size() == words.size() - 1;
    if (!fits) throw std::invalid_argument(fmt::format("usage: {}", usage));
    return true;
}

Json Run(Playtest& game, std::string_view name, const Arguments& args) {
    for (const Question& question : kQuestions)
        if (Matches(question.usage, name, args)) return question.ask(game);
    for (const Action& action : kActions) {
        if (!Matches(action.usage, name, args)) continue;
        action.run(game, args);
        // An action adds no members, so its answer is just "ok", and "quit" if the game has ended.
        return Json::Object();
    }
    throw std::invalid_argument(fmt::format("unknown command \"{}\"", name));
}

}  // namespace

Json RunCommand(Playtest& game, std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    // A blank line finds no such character; the clamp then removes the whole line, and the empty
    // name ends as an unknown command.
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    Json answer = Json::Object({{"ok", true}});
    try {
        // Only one separator is dropped after the name, so two spaces after "type" make the typed
        // text begin with a space. For a bare name such as "back", size 4, the start would be 5;
        // the clamp to 4 keeps substr from throwing.
        const Json result = Run(game, name, Arguments(line.substr(std::min(name.size() + 1, line.size()))));
        for (const auto& [member, value] : result.Members()) answer.Set(member, value);
    } catch (const std::exception& failure) {
        answer.Set("ok", false).Set("error", failure.what());
    }
    // Asked after failures too, and after every command, since the game can end itself during the
    // frames that a command runs.
    if (game.HasQuit()) answer.Set("quit", true);
    return answer;
}

}  // namespace playtest
