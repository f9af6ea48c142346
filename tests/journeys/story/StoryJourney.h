#pragma once

#include <string>
#include <vector>

#include "support/Journey.h"

/// A player who knows every room by its file, and finds the pieces and their places on the screen: slots, pouch
/// listings and the tweezer hand carry the guid of their piece.
class StoryJourney : public Journey {
public:
    struct Piece {
        std::string guid;
        int layer = 0;
        /// The set of its stage.
        int set = 0;
        /// Its look-alikes.
        std::vector<std::string> allowed;
    };
    /// What a level's file says.
    struct Room {
        std::string id, guid, name;
        bool autoNextLevel = false;
        std::vector<Piece> pieces;
        Json timeTrial, hiddenObject;

        const Piece& PieceOf(std::string_view guid) const;
        std::vector<int> Layers() const;
    };
    /// A level of the catalogue, with its book.
    struct Level {
        std::string bookGuid;
        size_t bookIndex = 0, index = 0, levelsBefore = 0;
        bool isLastOfBook = false;
        Room room;
    };

    friend void PrintTo(const Level& level, std::ostream* out) { *out << level.room.id; }

    static Room RoomOf(const std::string& id);
    /// Through the books in order.
    static std::vector<Level> AllLevels();

protected:
    // Looking at a level.
    /// The piece's place that is still free, or else any of its places; none when none is open.
    std::optional<ScreenObject> SlotFor(const Piece& piece) const;
    ScreenObject PlaceOf(const Piece& piece) const;
    /// The pieces of the pouch, from the left.
    std::vector<ScreenObject> PouchListings() const;
    bool IsPlaying() const;
    /// Until the level has grown into view and its pouch has filled.
    void WaitForPlay();

    // Moving pieces.
    /// Presses there and draws the finger up until the hand holds a piece; returns its guid.
    std::string PickUp(engine::Vec2 from);
    /// Moves the held finger until the hand is at `point`, on the screen.
    void CarryTo(engine::Vec2 point);
    /// The held piece to its place, or to where its look-alike goes.
    void DropOnItsPlace();
    void Lift() { Game().Up(0); }
    /// Drags the pouch's first piece to its place; false when the pouch is empty.
    bool PlaceNextPiece();
    ScreenObject BringIntoView(ScreenObject listing);
    /// The counter shows the pieces in place in the set of the last one placed, and all pieces of that set.
    void ExpectCountOfSet() const;
    /// Every piece of every stage, through the wipes, until the end screen or the dialogs come.
    void PlaceEveryPiece();
    /// Every piece drawn from the bag, until the result screen comes.
    void DrawAndPlaceEveryPiece();
    /// Taps each named piece of the room until the result screen comes.
    void FindEveryTarget();
    /// Taps the lines on until the reward can be taken.
    void ReadTheDialogs();
    /// Collects the gold, and waits until the way on has been taken.
    void TakeReward();
    /// Opens a completed level from the book's pages in one of the three other modes.
    void OpenMode(const Level& level, std::string_view modeButton);
    /// Swipes the books until this one is in the middle.
    void CenterBook(const std::string& guid);

    engine::Vec2 ScreenMiddle() const { return engine::Vec2(options.screen.Size()) / 2.0f; }
    /// Everything that is active.
    static std::vector<ScreenObject> Seen();

    /// The level being played.
    Room room_;
    /// Where finger 0 is.
    engine::Vec2 finger_{0};
    /// The pieces placed since the level opened.
    std::vector<std::string> placed_;
};
