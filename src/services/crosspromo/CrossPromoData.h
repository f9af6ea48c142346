#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"

namespace engine {
class RandomGenerator;
}

// The cross-promotion server's configuration, read from its reply by field name.
namespace VelomarkCrossPromo {

/// One image of a promoted app.
struct CrossPromoMedia {
    enum class ImageSize {
        InterstitialLandscape = 0,
        InterstitialPortrait = 1,
        InlineRectangle = 2,
        Rectangle = 3,
        Banner = 4,
        LargeBanner = 5,
        Icon = 6
    };

    static constexpr const char* SizeInterstitialLandscape = "INTERSTITIAL_LANDSCAPE_2048x1536";
    static constexpr const char* SizeInterstitialPortrait = "INTERSTITIAL_PORTRAIT_1536x2048";
    static constexpr const char* SizeInlineRectangle = "INLINE_RECTANGLE_600x500";
    static constexpr const char* SizeRectangle = "RECTANGLE_800x800";
    static constexpr const char* SizeBanner = "BANNER_640x100";
    static constexpr const char* SizeLargeBanner = "LARGE_BANNER_640x200";
    static constexpr const char* SizeIcon = "ICON_128x128";

    /// The size text that the server writes for a size.
    static const char* ImageSizeString(ImageSize size);
    /// The member's name, for the log.
    static const char* ImageSizeName(ImageSize size);

    std::string filename, imageSize;
    bool enabled = false;

    static CrossPromoMedia FromJson(const engine::Json& json);
};

struct CrossPromoPromotedApplication {
    std::string id, name, appleId, googleId;
    std::vector<CrossPromoMedia> media;
    int weight = 0;
    std::string impressionUrl, clickUrl;

    /// The click address, or else the store's page of the app.
    std::string GetStoreURL() const;
    bool HasMediaOfSize(CrossPromoMedia::ImageSize size) const;

    static CrossPromoPromotedApplication FromJson(const engine::Json& json);
};

/// This game's own entry.
struct CrossPromoCurrentApplication {
    std::string id, name, appleId, googleId;
    int spacingLength = 0;
    std::vector<CrossPromoPromotedApplication> crossSale;

    static CrossPromoCurrentApplication FromJson(const engine::Json& json);
};

struct CrossPromoConfig {
    std::optional<CrossPromoCurrentApplication> application;
    std::string cdnUrl;

    static CrossPromoConfig FromJson(const engine::Json& json);
};

struct CrossPromoData {
    CrossPromoConfig data;

    /// Nothing for a text that is no JSON object; absent or mistyped members read as empty.
    static std::optional<CrossPromoData> Read(std::string_view text);
};

/// The body of the configuration request: a JSON object whose "query" asks for this game's entry.
std::string ConfigQuery(const std::string& googleId, const std::string& ageCategory);

/// Whether an address may be fetched: http or https only.
bool IsWebAddress(std::string_view address);

/// A weighted lottery: entry i holds `weights[i]` tickets, none when that is 0 or less, and one ticket is drawn
/// uniformly, as from a list of every ticket in entry order. Nothing when there are no tickets. It takes no more time
/// or memory for large weights than for small ones.
std::optional<size_t> DrawByWeight(std::span<const int> weights, engine::RandomGenerator& random);

}  // namespace VelomarkCrossPromo
