#pragma once

#include <deque>
#include <map>
#include <random>
#include <set>

#include "support/Journey.h"

/// A restless player who touches whatever the screen offers, drags pieces, uses a second finger and the back key,
/// leaves and comes back at any time, meets every ad and purchase outcome and is killed now and then. The same seed
/// plays the same game. After its steps it checks what a player must never see: an error in the log, a negative
/// balance, a piece lost or copied, and a screen from which neither the main menu nor the lesson at hand can be
/// reached.
class Monkey : public Journey {
public:
    struct Run {
        uint64_t seed = 1;
        long steps = 1000;
        /// Checks the way out to the menu after this many steps, and at the end.
        long wayOutEvery = 250;
    };

    /// A player far into the game: all but the last two levels done, every lesson behind them, every building bought
    /// and two of each decoration in the bag.
    static SaveManager::Data LateProgress(const SaveManager::Data& returning);
    /// The levels of every book together.
    static int LevelCount();
    /// That player's save once the rooms have been furnished by touch (see LateSaveTest.cpp), as it is stored.
    static engine::Json LateSave();

protected:
    /// Plays from what the data folder holds; a failure names the seed, the step and the last actions.
    void Play(const Run& run);

private:
    struct Ledger;

    void Step();
    /// What the run came to, for whoever reads the test's output.
    void Report();
    void TapSomethingTappable(const std::vector<ScreenObject>& seen);
    void StrayTap();
    void DragSomething(const std::vector<ScreenObject>& seen);
    void DragAPouchPiece(const ScreenObject& listing, const std::vector<ScreenObject>& seen);
    void DragOutOfTheBag(const ScreenObject& slot);
    /// A finger that lands on a control of a room while one of its pieces is selected, and slides into the room.
    void DragOffAControl(const ScreenObject& control);
    void Stroke(engine::Vec2 from, engine::Vec2 to, int moves, bool killHalfway);
    void TwoFingers();
    void GoAway();
    void ChangeOutcomes();
    void KillAndComeBack();
    /// The process again from the data folder, with the outcomes that the monkey chose.
    void Relaunch();
    void Settle(double seconds);

    // Checks.
    void CheckLog();
    void CheckSave();
    /// Back, close and the lesson's spotlight, until the menu or a lesson shows; fails after a bounded number.
    void CheckWayOut();
    bool IsAtMenuOrLesson() const;
    [[noreturn]] void Fail(std::string_view problem);

    // Dice.
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    size_t Index(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random_); }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    engine::Vec2 AnyPoint();
    engine::Vec2 InsideOf(const engine::Rect& rect);

    void Note(std::string action);

    Run run_;
    long step_ = 0;
    std::mt19937_64 random_;
    std::deque<std::string> recent_;
    platform::AdOutcome adOutcome_ = platform::AdOutcome::Completed;
    platform::PurchaseOutcome purchaseOutcome_ = platform::PurchaseOutcome::Paid;
    std::shared_ptr<Ledger> ledger_;
    /// Something was bought, watched or offered, or a shop was open, since the last check of the save.
    bool earned_ = false;
    int kills_ = 0, waysOut_ = 0;
    std::set<std::string> scenes_;
};
