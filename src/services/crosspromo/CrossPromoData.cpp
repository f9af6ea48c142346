/*
 * Turns the server's reply into nested plain values, builds the request for it, and draws an entry
 * by weight. CrossPromoData::Read parses the text and passes each object down through the FromJson
 * methods, from the configuration to the game's entry, its promoted apps and their media. They
 * read members through small helpers that turn a wrong or missing member into an empty value
 * instead of an error, so callers must check for what they need. Nothing here keeps state between
 * calls.
 */
#include "services/crosspromo/CrossPromoData.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Deployment.h"

namespace VelomarkCrossPromo {
namespace {

using engine::Json;
using Size = CrossPromoMedia::ImageSize;

// Ties a size to the text that the server writes for it and to the name used in the log.
struct SizeEntry {
    Size size;
    const char* text;
    const char* name;
};

// Looked up by the enum's number, so the rows must stand in the order of ImageSize: Banner is 4
// and has the fifth row. A row out of place would give another size's text without any error.
constexpr SizeEntry kSizes[] = {
    {Size::InterstitialLandscape, CrossPromoMedia::SizeInterstitialLandscape, "InterstitialLandscape"},
    {Size::InterstitialPortrait, CrossPromoMedia::SizeInterstitialPortrait, "InterstitialPortrait"},
    {Size::InlineRectangle, CrossPromoMedia::SizeInlineRectangle, "InlineRectangle"},
    {Size::Rectangle, CrossPromoMedia::SizeRectangle, "Rectangle"},
    {Size::Banner, CrossPromoMedia::SizeBanner, "Banner"},
    {Size::LargeBanner, CrossPromoMedia::SizeLargeBanner, "LargeBanner"},
    {Size::Icon, CrossPromoMedia::SizeIcon, "Icon"},
};

// A member of another kind isn't converted: a number 5 under "name" reads as "", not as "5".
std::string Text(const Json& json, std::string_view name) {
    const Json* member = json.Find(name);
    return member && member->IsString() ? member->AsString() : "";
}

/// 0 for a member that is missing or no whole number that an int holds, as for one of another kind.
int Number(const Json& json, std::string_view name) {
    const Json* member = json.Find(name);
    // The range is checked before the cast, so 3000000000 gives 0 and not a wrapped negative
    // number.
    return member && member->IsInteger() && std::in_range<int>(member->As<int64_t>()) ? int(member->As<int64_t>()) : 0;
}

// Keeps the array's order but skips items that are no objects, so the list can be shorter than the
// array: an object, a 7 and another object give two entries.
template <class T>
std::vector<T> List(const Json& json, std::string_view name) {
    std::vector<T> list;
    if (const Json* member = json.Find(name); member && member->IsArray())
        for (const Json& item : member->Items())
            if (item.IsObject()) list.push_back(T::FromJson(item));
    return list;
}

}  // namespace

const char* CrossPromoMedia::ImageSizeString(ImageSize size) { return kSizes[int(size)].text; }
const char* CrossPromoMedia::ImageSizeName(ImageSize size) { return kSizes[int(size)].name; }

CrossPromoMedia CrossPromoMedia::FromJson(const Json& json) {
    const Json* enabled = json.Find("enabled");
    // Only a JSON true enables the image; a missing member or the text "true" leaves it disabled.
    return {Text(json, "filename"), Text(json, "imageSize"), enabled && enabled->IsBool() && enabled->As<bool>()};
}

std::string CrossPromoPromotedApplication::GetStoreURL() const {
    if (!clickUrl.empty()) return clickUrl;
    return engine::Deployment().Address("appStoreServer", "/store/apps/details") + "?" +
           engine::EncodeFields({{"id", googleId}});
}

bool CrossPromoPromotedApplication::HasMediaOfSize(CrossPromoMedia::ImageSize size) const {
    // Compares the whole size text exactly, and nothing else: `enabled` plays no part in the
    // answer.
    for (const CrossPromoMedia& item : media)
        if (item.imageSize == CrossPromoMedia::ImageSizeString(size)) return true;
    return false;
}

CrossPromoPromotedApplication CrossPromoPromotedApplication::FromJson(const Json& json) {
    // The values are matched to the fields by position, so they must follow the order of
    // declaration. Two neighbouring strings, such as the last two addresses, would swap without a
    // compile error.
    return {Text(json, "id"),
            Text(json, "name"),
            Text(json, "appleId"),
            Text(json, "googleId"),
            List<CrossPromoMedia>(json, "media"),
            Number(json, "weight"),
            Text(json, "impressionUrl"),
            Text(json, "clickUrl")};
}

CrossPromoCurrentApplication CrossPromoCurrentApplication::FromJson(const Json& json) {
    return {Text(json, "id"),
            Text(json, "name"),
            Text(json, "appleId"),
            Text(json, "googleId"),
            Number(json, "spacingLength"),
            List<CrossPromoPromotedApplication>(json, "crossSale")};
}

CrossPromoConfig CrossPromoConfig::FromJson(const Json& json) {
    CrossPromoConfig config{.cdnUrl = Text(json, "cdnUrl")};
    // Without an application object the optional stays unset, which callers can tell from an entry
    // whose fields are merely empty.
    if (const Json* application = json.Find("application"); application && application->IsObject())
        config.application = CrossPromoCurrentApplication::FromJson(*application);
    return config;
}

std::optional<CrossPromoData> CrossPromoData::Read(std::string_view text) {
    const std::optional<Json> reply = Json::TryParse(text, "the cross-promotion reply");
    if (!reply || !reply->IsObject()) return std::nullopt;
    const Json* data = reply->Find("data");
    // A JSON object without a usable "data" still counts as read, but has no application; the
    // manager turns it down for that reason.
    if (!data || !data->IsObject()) return CrossPromoData{};
    return CrossPromoData{CrossPromoConfig::FromJson(*data)};
}

std::string ConfigQuery(const std::string& googleId, const std::string& ageCategory) {
    // The fields named here must match those that the FromJson methods look up, since one left out
    // reads as empty. `appleId` is not asked for.
    const std::string query = "query { application(googleId: \"" + googleId + "\", ageCategory: \"" + ageCategory +
                              "\") { id name googleId spacingLength crossSale { id name googleId media { filename "
                              "imageSize enabled } weight clickUrl impressionUrl} }, cdnUrl } ";
    return Json::Object({{"query", query}}).Dump();
}

bool IsWebAddress(std::string_view address) {
    const std::string lowerCase = engine::ToLower(address);
    return lowerCase.starts_with("http://") || lowerCase.starts_with("https://");
}

std::optional<size_t> DrawByWeight(std::span<const int> weights, engine::RandomGenerator& random) {
    uint64_t tickets = 0;  // at most the number of entries times 2^31, far below 2^64
    // Negative weights are raised to 0 before the cast; cast directly, -1 would become an enormous
    // number of tickets.
    for (const int weight : weights) tickets += uint64_t(std::max(weight, 0));
    if (tickets == 0) return std::nullopt;
    uint64_t drawn = random.Below(tickets);
    // Needs no end check, because `drawn` is below the sum of all the weights counted. With
    // weights 2, 0 and 3 there are 5 tickets: a drawn 3 becomes 1 after entry 0, passes entry 1,
    // which holds none, and falls to entry 2, as 1 < 3.
    for (size_t i = 0;; ++i) {
        const uint64_t held = uint64_t(std::max(weights[i], 0));
        if (drawn < held) return i;
        drawn -= held;
    }
}

}  // namespace VelomarkCrossPromo
