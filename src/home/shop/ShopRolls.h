#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "shell/content/IsoFurnitureData.h"
#include "shell/save/SaveManager.h"

// The furniture shop's offers: which pieces a tab may offer, when its offers are drawn again, and the draws. Tab
// records name pieces by their position in the catalogue.
namespace shop {

inline constexpr int kListingCount = 7;
inline constexpr double kRefreshHours = 24;

/// Positions of the catalogue's pieces of this type, in catalogue order, narrowed to one version when one is forced
/// or when only the newest is wanted.
std::vector<int> PoolOf(const IsoFurnitureData& catalogue, IsoFurnitureData::Data::FurnitureType type,
                        std::optional<int> forcedVersion, bool newestOnly);
/// Never drawn, or drawn a day or more ago. A clock set back before the draw leaves the offers as they are.
bool IsTabExpired(const SaveManager::IsoShopTab& tab, double nowOA);
/// Every offer and the random piece come from the pool.
bool ListingMatchesPool(const SaveManager::IsoShopTab& tab, const std::vector<int>& pool);
/// Seven fresh offers, shuffled out of the pool without the random piece; the marks and the random piece go.
void Roll(SaveManager::IsoShopTab& tab, const std::vector<int>& pool, double nowOA, engine::RandomGenerator& random);
/// A piece of the pool that is not on offer, or -1.
int DrawRandomPiece(const SaveManager::IsoShopTab& tab, const std::vector<int>& pool, engine::RandomGenerator& random);
/// "{hours}h {minutes}m" left until the next draw, or none when it is due.
std::optional<std::string> CountdownText(const SaveManager::IsoShopTab& tab, double nowOA);

}  // namespace shop
