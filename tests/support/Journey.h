#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/Playtest.h"
#include "shell/save/SaveManager.h"
#include "support/Printers.h"
#include "support/TemporaryFolder.h"

/// The whole game on a fresh device, played by touch. A step that cannot be done throws, which fails the test with
/// what was on the screen. So does any logged error that the test has not taken with `TakeErrors`.
///
/// A query names active objects: "okButton" by name or content id, "exitPopUp/okButton" by the last step under
/// ancestors (or a scene) of the earlier names, at any depth.
class Journey : public testing::Test {
protected:
    using Json = engine::Json;
    using ScreenObject = playtest::ScreenObject;
    static constexpr double kPatienceSeconds = 20;

    Journey() { options.data = folder.Path(); }
    ~Journey() override;

    TemporaryFolder folder;
    playtest::Options options;  ///< for the next start

    // The process.
    void Start();
    /// Starts with a scene of the test's own in place of the splash.
    void StartWith(std::function<void(engine::Object& root)> build);
    /// Ends the game without any callback. The device's clock goes on from there at the next start.
    void Kill();
    void Restart(double secondsLater = 0);
    playtest::Playtest& Game();
    bool IsRunning() const { return game_ != nullptr; }

    // A player who has been here before: `auto save = ReturningPlayer(4); save.gold = 900; StartAtMenu(save);`
    /// Has completed that many levels, counted through the books, and every lesson; has full energy and no tickets.
    SaveManager::Data ReturningPlayer(int levelsDone = 1) const;
    /// Stores an adult's answers to the notice and the age gate, unless the test has written its own.
    void AnswerConsent() const;
    /// Stores the save, starts the game and waits until the menu can be touched.
    void StartAtMenu(const SaveManager::Data& save);
    void StartAtMenu(int levelsDone = 1) { StartAtMenu(ReturningPlayer(levelsDone)); }
    /// Until the loading screen has left, for the menu or for the first level.
    void WaitForBoot();
    /// Until the overlay that a tap has just started has left.
    void WaitForTransition() { WaitUntilGone("IconTransition/transition"); }
    /// The tree on the disk.
    SaveManager::Data Saved() const { return ReadSave().As<SaveManager::Data>(); }

    // Stored state. `tree` is what stands under "save"; both take JSON text too.
    void WriteSave(const Json& tree) const;
    void WritePrefs(const Json& values) const;
    /// An empty object when nothing is stored.
    Json ReadSave() const;
    Json ReadPrefs() const;

    // Looking.
    std::vector<ScreenObject> FindAll(std::string_view query) const;
    /// The first match, a tappable one before others.
    ScreenObject Find(std::string_view query) const;
    bool Has(std::string_view query) const { return !FindAll(query).empty(); }
    bool CanTap(std::string_view query) const;
    bool HasScene(std::string_view name) const;
    engine::Vec2 CenterOf(std::string_view query) const;
    /// The first text on or under the object.
    std::string TextOf(std::string_view query) const;
    /// Whether a visible text holds `part`.
    bool Shows(std::string_view part) const;
    /// The paths and texts of visible texts that overflow their box or lack a glyph.
    std::vector<std::string> BrokenTexts() const;

    // Acting and waiting, in game time.
    void Wait(double seconds) { Game().Wait(seconds); }
    void WaitUntil(const std::function<bool()>& condition, std::string_view what = "the condition",
                   double patienceSeconds = kPatienceSeconds);
    void WaitFor(std::string_view query);
    void WaitUntilGone(std::string_view query);
    void WaitForScene(std::string_view name);
    /// Waits until the object is there and, if it is a control, until a tap would reach it; then taps its centre.
    void Tap(std::string_view query);

    // What the game has logged and asked for, over all starts.
    bool Logged(std::string_view part);
    /// How many lines hold `part`.
    long CountLogged(std::string_view part);
    std::vector<std::string> TakeErrors();
    /// The calls of one service (and of one name) since the last `ForgetCalls`.
    std::vector<platform::ServiceCall> Calls(std::string_view service, std::string_view call = "");
    void ForgetCalls();

    /// Fails the test with the problem, the scenes and what could be tapped.
    [[noreturn]] void GiveUp(std::string_view problem) const;

private:
    void Collect();

    std::unique_ptr<playtest::Playtest> game_;
    engine::SceneDefinition firstScene_;
    std::vector<std::string> log_, errors_;
    std::vector<platform::ServiceCall> calls_;
};
