#include "journeys/story/StoryJourney.h"

namespace {

class Hint : public StoryJourney {
protected:
    /// The first piece of the room that has look-alikes, and the look-alike that stands beside it.
    std::pair<Piece, Piece> LookAlikes() const {
        for (const Piece& piece : room_.pieces)
            if (!piece.allowed.empty()) return {piece, room_.PieceOf(piece.allowed.front())};
        throw std::runtime_error(room_.id + " has no look-alikes");
    }
    /// Places the other pieces, through the wipes, until the kept ones can be placed.
    void PlaceAllBut(const std::vector<std::string>& kept) {
        const auto isKept = [&](const ScreenObject& listing) {
            return std::ranges::find(kept, listing.id) != kept.end();
        };
        while (IsPlaying()) {
            WaitUntilGone("wipe/page");
            const auto listings = PouchListings();
            const auto next = std::ranges::find_if(listings, [&](const ScreenObject& listing) {
                return !isKept(listing) && SlotFor(room_.PieceOf(listing.id));
            });
            if (next != listings.end()) {
                PickUp(BringIntoView(*next).rect->Center());
                DropOnItsPlace();
            } else if (std::ranges::any_of(listings, isKept)) {
                return;
            } else {
                Wait(0.5);  // the set's wipe is about to begin
            }
        }
    }
    /// Puts the first of two look-alikes in the second's place: the hint must then light the second's piece, which
    /// fits the first's place.
    void SwapLookAlikesAndTakeTheHint() {
        const auto [first, second] = LookAlikes();
        PlaceAllBut({first.guid, second.guid});
        ASSERT_TRUE(IsPlaying());

        PickUp(Find("pouch/" + first.guid).rect->Center());
        CarryTo(SlotFor(second)->rect->Center());
        Lift();
        WaitUntil([&] { return Find("decorateHand").id.empty(); }, "the piece to land");
        ASSERT_GE(Find("layout/" + second.guid).alpha.value_or(0), 0.99f) << "the first piece in the second's place";

        Tap("showAdHintButton");
        Tap("getHintButton");
        WaitUntilGone("adHint");
        WaitFor("pouch/" + second.guid + "/furnitureImage_Highlight");

        PickUp(Find("pouch/" + second.guid).rect->Center());
        DropOnItsPlace();
        WaitUntilGone("topGroup");
        EXPECT_FALSE(Has("furnitureImage_Highlight"));
    }
};

/// Its own piece already stands in a look-alike's place, so the hint must light the look-alike's piece.
TEST_F(Hint, TheReplayHintLightsAPieceThatIsLeftAndFitsAfterLookAlikesWereSwapped) {
    const Level kitchen = AllLevels().at(1);
    StartAtMenu(ReturningPlayer(2));
    OpenMode(kitchen, "replayStoryButton");
    SwapLookAlikesAndTakeTheHint();
}

TEST_F(Hint, TheGuessPlayHintLightsAPieceThatIsLeftAndFitsAfterLookAlikesWereSwapped) {
    room_ = AllLevels().at(1).room;
    StartAtMenu(ReturningPlayer(1));
    Tap("playButton");
    WaitForPlay();
    SwapLookAlikesAndTakeTheHint();
}

}  // namespace
