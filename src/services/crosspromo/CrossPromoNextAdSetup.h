/*
 * Remembers in memory at most one prepared pair of app and image per size. The manager stores a
 * pair once its file is on disk, reads it when showing, and erases it after use or when the image
 * proves damaged. The files themselves are not checked here.
 */
#pragma once

#include <map>
#include <optional>
#include <utility>

#include "services/crosspromo/CrossPromoData.h"

namespace CrossPromo {

using VelomarkCrossPromo::CrossPromoMedia;
using VelomarkCrossPromo::CrossPromoPromotedApplication;

/// The ad prepared for each size: an app and one of its images, whose file is in the cache.
class CrossPromoNextAdSetup {
public:
    using ImageSize = CrossPromoMedia::ImageSize;
    using AdInfo = std::pair<CrossPromoPromotedApplication, CrossPromoMedia>;

    bool HasNextAdInfo(ImageSize imageSize) const { return _placementAds.contains(imageSize); }
    // Returns a copy, which stays valid after the entry is erased or replaced.
    std::optional<AdInfo> GetNextAdInfo(ImageSize imageSize) const {
        const auto found = _placementAds.find(imageSize);
        return found == _placementAds.end() ? std::nullopt : std::optional(found->second);
    }
    void SetAdInfoForPlacements(ImageSize imageSize, CrossPromoPromotedApplication app, CrossPromoMedia media) {
        _placementAds.insert_or_assign(imageSize, AdInfo{std::move(app), std::move(media)});
    }
    void SetEmptyAdInfoForPlacements(ImageSize imageSize) { _placementAds.erase(imageSize); }

private:
    std::map<ImageSize, AdInfo> _placementAds;
};

}  // namespace CrossPromo
