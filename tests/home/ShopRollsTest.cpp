/*
 * Checks the shop's rolling rules on plain data: which catalogue pieces form a tab's pool, how a
 * roll fills the tab's slots from that pool, how the random piece is drawn, and when an offer has
 * run out. A piece is known by its index in the catalogue, and -1 marks an empty slot or the lack
 * of a random piece. The generators are seeded with fixed numbers, so a failing roll can be
 * repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "home/shop/ShopRolls.h"

using Type = IsoFurnitureData::Data::FurnitureType;

namespace {

/// Pieces of the given types and versions, in catalogue order.
IsoFurnitureData Catalogue(const std::vector<std::pair<Type, int>>& pieces) {
    IsoFurnitureData catalogue;
    // The guid is the catalogue's size before the push, so it spells the piece's index, the same
    // number the pools below are expected to hold.
    for (const auto& [type, version] : pieces)
        catalogue.data.push_back(
            {.guid = std::to_string(catalogue.data.size()), .versionId = version, .furnitureType = type});
    return catalogue;
}

std::vector<int> Offered(const SaveManager::IsoShopTab& tab) {
    std::vector<int> offered;
    // Empty slots are dropped and the rest sorted, because adjacent_find sees a duplicate only
    // when equal ids are neighbours.
    std::ranges::copy_if(tab.ids, std::back_inserter(offered), [](int id) { return id != -1; });
    std::ranges::sort(offered);
    return offered;
}

// Counted in days: the expiry cases add hours / 24 to it.
constexpr double kNow = 47000.5;

}  // namespace

TEST(ShopRolls, ATabOffersItsOwnTypeNarrowedToAVersionWhenAsked) {
    const IsoFurnitureData catalogue =
        Catalogue({{Type::Ground, 1}, {Type::Wall, 2}, {Type::Ground, 2}, {Type::Ground, 0}, {Type::Ground, 2}});
    // Index 1 is the wall, so it is in none of these pools. The last argument narrows the pool to
    // version 2, but only while no version is given.
    EXPECT_EQ(shop::PoolOf(catalogue, Type::Ground, std::nullopt, false), (std::vector<int>{0, 2, 3, 4}));
    EXPECT_EQ(shop::PoolOf(catalogue, Type::Ground, std::nullopt, true), (std::vector<int>{2, 4}));
    EXPECT_EQ(shop::PoolOf(catalogue, Type::Ground, 0, false), (std::vector<int>{0, 3})) << "0 counts as version 1";
    EXPECT_EQ(shop::PoolOf(catalogue, Type::Ground, 1, true), (std::vector<int>{0, 3})) << "a forced version wins";
    EXPECT_TRUE(shop::PoolOf(catalogue, Type::Props, std::nullopt, true).empty());
}

TEST(ShopRolls, ARollOffersSevenOfThePoolAndLeavesTheRestEmpty) {
    engine::RandomGenerator random(5);
    // The ids run from 20, and 21 is taken out as the old random piece: a pool of 4 offers 3, a
    // pool of 7 offers 6, and a pool of 10 has 9 left for 7 slots.
    for (const int poolSize : {4, 7, 10}) {
        std::vector<int> pool(static_cast<size_t>(poolSize));
        std::iota(pool.begin(), pool.end(), 20);
        // The tab starts with a bought slot and a redeemed piece, so the checks below show that a
        // roll clears what the last one left.
        SaveManager::IsoShopTab tab{.boughtSlots = {2}, .randomFurnitureId = 21, .randomFurnitureRedeemed = true};
        shop::Roll(tab, pool, kNow, random);
        ASSERT_EQ(tab.ids.size(), 7u);
        const std::vector<int> offered = Offered(tab);
        EXPECT_EQ(offered.size(), size_t(std::min(poolSize - 1, 7))) << "the random piece is no offer";
        EXPECT_FALSE(std::ranges::count(offered, 21));
        EXPECT_EQ(std::ranges::adjacent_find(offered), offered.end()) << "no piece twice";
        EXPECT_TRUE(tab.boughtSlots.empty());
        EXPECT_EQ(tab.randomFurnitureId, -1);
        EXPECT_FALSE(tab.randomFurnitureRedeemed);
        EXPECT_EQ(tab.lastRefreshOA, kNow);
    }
}

TEST(ShopRolls, TheRandomPieceIsOneThatIsNotOnOffer) {
    engine::RandomGenerator random(9);
    const std::vector<int> pool{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    SaveManager::IsoShopTab tab;
    shop::Roll(tab, pool, kNow, random);
    // Ten pieces less the seven on offer leave three to draw from, and repeated draws must stay
    // within them.
    for (int draw = 0; draw < 20; ++draw) {
        const int piece = shop::DrawRandomPiece(tab, pool, random);
        EXPECT_TRUE(std::ranges::count(pool, piece) && !std::ranges::count(tab.ids, piece)) << piece;
    }
    tab.ids = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(shop::DrawRandomPiece(tab, pool, random), -1) << "all of the pool is on offer";
}

TEST(ShopRolls, OffersLastADayAndAClockSetBackKeepsThem) {
    struct Case {
        double hoursLater;
        bool expired;
        const char* countdown;
    };
    // The text runs a minute short of the time left: 23.5 hours in, 30 minutes remain and it reads
    // 0h 29m. With the clock set back 5 hours, 29 hours remain and it reads 28h 59m.
    for (auto [hoursLater, expired, countdown] : {Case{0, false, "23h 59m"},
                                                  {23 + 59.0 / 60, false, "0h 0m"},
                                                  {23.5, false, "0h 29m"},
                                                  {24, true, nullptr},
                                                  {-5, false, "28h 59m"}}) {
        const SaveManager::IsoShopTab tab{.ids = {1, -1}, .lastRefreshOA = kNow};
        const double now = kNow + hoursLater / 24;
        EXPECT_EQ(shop::IsTabExpired(tab, now), expired) << hoursLater;
        // An expired tab has no text; both sides then become "due", so one comparison serves every
        // case.
        EXPECT_EQ(shop::CountdownText(tab, now).value_or("due"), countdown ? countdown : "due") << hoursLater;
    }
    EXPECT_TRUE(shop::IsTabExpired({}, kNow)) << "never rolled";
    // A fresh roll time does not help a tab that has no slots.
    EXPECT_TRUE(shop::IsTabExpired({.ids = {}, .lastRefreshOA = kNow}, kNow));
}

TEST(ShopRolls, OffersFromAnotherVersionDoNotMatchThePool) {
    const std::vector<int> pool{2, 4};
    // Empty slots are passed over. The last tab fails on its random piece alone: its offer, 2, is
    // in the pool, but 0 is not.
    EXPECT_TRUE(shop::ListingMatchesPool({.ids = {2, -1, 4}}, pool));
    EXPECT_FALSE(shop::ListingMatchesPool({.ids = {2, 3}}, pool));
    EXPECT_FALSE(shop::ListingMatchesPool({.ids = {2}, .randomFurnitureId = 0}, pool));
}
