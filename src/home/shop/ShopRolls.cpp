/*
 * Decides what a shop tab offers and for how long: it filters the catalogue into a pool, shuffles
 * offers out of it, draws the random piece and words the time left. The functions keep no state of
 * their own; they work on the record, pool, time and random generator passed in. Roll comes before
 * DrawRandomPiece, which avoids the ids that Roll has written.
 */
#include "home/shop/ShopRolls.h"

#include <algorithm>
#include <cmath>

namespace shop {
namespace {

constexpr double kHoursPerDay = 24, kSecondsPerDay = 86400, kMoment = 0.001;

// Version ids of zero or below count as version 1.
int VersionOf(int versionId) { return std::max(versionId, 1); }

bool Contains(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

}  // namespace

std::vector<int> PoolOf(const IsoFurnitureData& catalogue, IsoFurnitureData::Data::FurnitureType type,
                        std::optional<int> forcedVersion, bool newestOnly) {
    std::vector<int> pool;
    for (size_t i = 0; i < catalogue.data.size(); ++i)
        if (catalogue.data[i].furnitureType == type) pool.push_back(int(i));
    if (pool.empty() || (!forcedVersion && !newestOnly)) return pool;
    int kept = forcedVersion ? VersionOf(*forcedVersion) : 1;
    // The newest version is sought within this type only, so types can differ: versions 0, 2 and 3
    // keep just the pieces of version 3.
    if (!forcedVersion)
        for (const int piece : pool) kept = std::max(kept, VersionOf(catalogue.data[size_t(piece)].versionId));
    std::erase_if(pool, [&](int piece) { return VersionOf(catalogue.data[size_t(piece)].versionId) != kept; });
    return pool;
}

bool IsTabExpired(const SaveManager::IsoShopTab& tab, double nowOA) {
    if (tab.ids.empty() || tab.lastRefreshOA <= 0) return true;
    // The difference is in days: drawn at 100.0, a listing expires at 101.0, when exactly 24 hours
    // have passed.
    return (nowOA - tab.lastRefreshOA) * kHoursPerDay >= kRefreshHours;
}

bool ListingMatchesPool(const SaveManager::IsoShopTab& tab, const std::vector<int>& pool) {
    // Empty slots match any pool.
    const bool offersMatch = std::ranges::all_of(tab.ids, [&](int id) { return id == -1 || Contains(pool, id); });
    return offersMatch && (tab.randomFurnitureId == -1 || Contains(pool, tab.randomFurnitureId));
}

void Roll(SaveManager::IsoShopTab& tab, const std::vector<int>& pool, double nowOA, engine::RandomGenerator& random) {
    std::vector<int> candidates = pool;
    std::erase(candidates, tab.randomFurnitureId);
    // Fisher-Yates shuffle: each place from the end swaps with a random one at or before it, the
    // upper bound of Range being exclusive.
    for (int i = int(candidates.size()) - 1; i >= 1; --i)
        std::swap(candidates[size_t(i)], candidates[size_t(random.Range(0, i + 1))]);
    tab.ids.clear();
    tab.boughtSlots.clear();
    // A small pool leaves -1 in the remaining slots.
    for (size_t i = 0; i < size_t(kListingCount); ++i) tab.ids.push_back(i < candidates.size() ? candidates[i] : -1);
    tab.lastRefreshOA = nowOA;
    tab.randomFurnitureRedeemed = false;
    tab.randomFurnitureId = -1;
}

int DrawRandomPiece(const SaveManager::IsoShopTab& tab, const std::vector<int>& pool, engine::RandomGenerator& random) {
    std::vector<int> candidates;
    for (const int piece : pool)
        if (!Contains(tab.ids, piece)) candidates.push_back(piece);
    return candidates.empty() ? -1 : candidates[size_t(random.Range(0, int(candidates.size())))];
}

std::optional<std::string> CountdownText(const SaveManager::IsoShopTab& tab, double nowOA) {
    // A moment has always passed since the draw: a fresh one reads 23h 59m.
    const double secondsLeft = (tab.lastRefreshOA + 1 - nowOA) * kSecondsPerDay - kMoment;
    if (tab.lastRefreshOA <= 0 || secondsLeft <= 0) return std::nullopt;
    // Rounded down to whole minutes: half a day after the draw 43199.999 seconds remain, which
    // gives 719 minutes and "11h 59m".
    const auto minutes = int64_t(std::floor(secondsLeft / 60));
    return std::to_string(minutes / 60) + "h " + std::to_string(minutes % 60) + "m";
}

}  // namespace shop
