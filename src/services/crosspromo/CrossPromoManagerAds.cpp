// Choosing, fetching and showing the promotions of each size.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/WebClient.h"
#include "engine/ports/Clock.h"
#include "engine/ports/InstalledApps.h"
#include "engine/scene/Application.h"
#include "engine/scene/Screen.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/storage/Preferences.h"
#include "services/crosspromo/CrossPromoItem.h"
#include "services/crosspromo/CrossPromoMediaCache.h"

namespace VelomarkCrossPromo {
namespace {

using engine::Prefs;
namespace files = engine::files;

// Seconds since the Unix epoch, the unit in which ShowItem stores the last impression and
// IsTooEarly compares it with the configured spacing.
int64_t Now() { return engine::UtcNow().ToUnixSeconds(); }
const char* NameOf(CrossPromoMedia::ImageSize size) { return CrossPromoMedia::ImageSizeName(size); }
// The width must be strictly greater, so a square screen counts as portrait: 1920 by 1080 is
// landscape, 1080 by 1080 is not.
bool IsLandscape() { return engine::Screen().width > engine::Screen().height; }

}  // namespace

// Goes from choosing an app to recording a pair for one size. A failing step ends the routine and
// leaves that size's earlier entry as it was. An image already in the cache is recorded at once;
// otherwise Download records it after saving, so an entry is only made for a file found or written
// just before.
engine::Routine CrossPromoManager::PrepareNextAd(ImageSize imageSize) {
    const std::optional<CrossPromoPromotedApplication> app = ChooseAppForAd(imageSize);
    if (!app) {
        engine::log::Info(
            "[CrossPromo] Can't prepare next ad for placement: {}. There are no apps with media of such "
            "dimension",
            NameOf(imageSize));
        co_return;
    }
    const std::optional<CrossPromoMedia> media = ChooseMediaBySize(*app, imageSize);
    // ChooseAppForAd returns the first entry that bears the drawn id. If two entries share an id,
    // that one may have no enabled image of this size, so the choice is checked again here.
    if (!media) {
        engine::log::Info(
            "[CrossPromo]  Can't prepare next ad for placement: {}. There are no media of such a size "
            "for app {}",
            NameOf(imageSize), engine::log::Excerpt(app->name));
        co_return;
    }
    // Has to come before CheckIfMediaFileDownloaded, which creates a folder named by the app id.
    // Both names come with the configuration and become parts of a path from here on.
    if (!MediaCache::IsUsable(app->id, media->filename)) {
        engine::log::Warning("[CrossPromo] not using media \"{}\" of app \"{}\": not a plain file name",
                             engine::log::Excerpt(media->filename), engine::log::Excerpt(app->id));
        co_return;
    }
    const std::optional<std::string> missing = CheckIfMediaFileDownloaded(app->id, media->filename);
    engine::log::Info("[CrossPromo] Next ad for placement: {} would be for app: {} and media: {}{}", NameOf(imageSize),
                      engine::log::Excerpt(app->name), engine::log::Excerpt(media->filename),
                      missing ? " (requesting file)" : " (already downloaded)");
    if (!missing) {
        _nextAdSetup.SetAdInfoForPlacements(imageSize, *app, *media);
        co_return;
    }
    AWAIT(Download(imageSize, *app, *media, *missing));
}

// Takes its arguments by value because the routine is suspended during the request: its frame then
// owns the app, the image and the path, even if the configuration they were copied from is
// replaced meanwhile.
engine::Routine CrossPromoManager::Download(ImageSize imageSize, CrossPromoPromotedApplication app,
                                            CrossPromoMedia media, std::string missing) {
    const std::string address = _cdnUrl + missing;
    if (!IsWebAddress(address)) {
        engine::log::Warning("[CrossPromo] not fetching {}: not a web address", engine::log::Excerpt(address));
        co_return;
    }
    engine::WebRequest request = engine::WebRequest::Get(address);
    request.maxReplyBytes = engine::kMaxPictureReplyBytes;
    const engine::WebCall call = engine::SendWebRequest(request);
    AWAIT(call);
    // An empty reply counts as a failure. Saved as an empty file, it would satisfy the existence
    // test in CheckIfMediaFileDownloaded and be taken for a finished download.
    if (!call->Succeeded() || call->body.empty()) {
        engine::log::Warning("[CrossPromo] image url {} could not be fetched: {}", engine::log::Excerpt(address),
                             call->error);
        co_return;
    }
    const std::string path = MediaCache::PathOf(app.id, media.filename);
    // Works out from the address where the file belongs and demands the same place as PathOf. For
    // app "a1" and file "b.png", the part after _cdnUrl is "a1/b.png", which gives
    // "crosspromo/a1/b.png" on both sides. A file named "%41.png" decodes to "A.png", differs from
    // PathOf and is not saved. _cdnUrl is read again after the wait, so an address that no longer
    // starts with it is refused as well.
    const std::optional<std::string> relative = MediaCache::GetRelativePath(_cdnUrl, address);
    if (!relative || std::string(ContentDirectory) + "/" + *relative != path) {
        engine::log::Warning("[CrossPromo] image url {} does not lead into the cache, not saved",
                             engine::log::Excerpt(address));
        co_return;
    }
    // The pair is recorded only after a successful write, as ShowItem expects the file of a
    // prepared ad to be on disk.
    if (!files::Write(path, call->body)) co_return;
    engine::log::Info("[CrossPromo] image url {} saved to {}/{}", engine::log::Excerpt(address), files::Root(),
                      engine::log::Excerpt(path));
    _nextAdSetup.SetAdInfoForPlacements(imageSize, std::move(app), std::move(media));
}

// Draws one app by weight from those that are not installed and have an image of this size.
// Returns nothing without a configuration, with an empty list or when the draw yields no index.
// The result is a copy, so it stays valid if _appConfig changes.
std::optional<CrossPromoPromotedApplication> CrossPromoManager::ChooseAppForAd(ImageSize imageSize) {
    if (!_appConfig) {
        engine::log::Info("[CrossPromo] can't find any application to promote, app config isn't set");
        return std::nullopt;
    }
    const auto& apps = _appConfig->crossSale;
    if (apps.empty()) {
        engine::log::Info("[CrossPromo] can't find any application to promote, crossSale list is empty");
        return std::nullopt;
    }
    std::vector<bool> excluded;
    for (const CrossPromoPromotedApplication& app : apps) {
        excluded.push_back(CheckGooglePackageForInstall(app.googleId));
        if (excluded.back())
            engine::log::Info("[CrossPromo] app {} won't be advertised as already installed",
                              engine::log::Excerpt(app.id));
    }
    // Holds one weight per app, with 0 for an app that is installed or lacks the size, so that the
    // drawn index still fits the app list. With weights 5, 3 and 2, the second app installed and
    // the third without a fitting image, the list is 5, 0, 0.
    std::vector<int> weights;
    for (size_t i = 0; i < apps.size(); ++i)
        weights.push_back(!excluded[i] && apps[i].HasMediaOfSize(imageSize) ? apps[i].weight : 0);
    engine::RandomGenerator random(uint64_t(engine::Now().Millisecond()));
    const std::optional<size_t> drawn = DrawByWeight(weights, random);
    if (!drawn) return std::nullopt;
    const std::string& winner = apps[*drawn].id;
    return *std::find_if(apps.begin(), apps.end(), [&](const auto& app) { return app.id == winner; });
}

std::optional<CrossPromoMedia> CrossPromoManager::ChooseMediaBySize(const CrossPromoPromotedApplication& app,
                                                                    ImageSize size) {
    // Collects pointers into app.media, which stay valid because the app outlives this call; the
    // chosen image is copied on return. The empty case must leave first, as there would be no
    // index to draw.
    std::vector<const CrossPromoMedia*> fitting;
    for (const CrossPromoMedia& media : app.media)
        if (media.enabled && media.imageSize == CrossPromoMedia::ImageSizeString(size)) fitting.push_back(&media);
    if (fitting.empty()) return std::nullopt;
    return *fitting[size_t(engine::Random().Range(0, int(fitting.size())))];
}

// Every doubt is answered with false: without a checker, or when it throws, the app counts as not
// installed and stays in the draw.
bool CrossPromoManager::CheckGooglePackageForInstall(const std::string& googlePackageName) {
    engine::InstalledApps* apps = engine::App().FindPort<engine::InstalledApps>();
    if (!apps) return false;
    try {
        // The context is handed over once per checker, before its first query; a different checker
        // object gets its own.
        if (apps != _getApps) {
            _getApps = apps;
            apps->setContext();
        }
        return apps->appInstalledOrNot(googlePackageName);
    } catch (const std::exception& failure) {
        engine::log::Warning("[CrossPromo] can't test if {} app installed. Reason: {}",
                             engine::log::Excerpt(googlePackageName), failure.what());
        return false;
    }
}

std::optional<std::string> CrossPromoManager::CheckIfMediaFileDownloaded(const std::string& appid,
                                                                         const std::string& mediaFile) {
    files::MakeFolder(std::string(ContentDirectory) + "/" + appid);
    if (files::Exists(MediaCache::PathOf(appid, mediaFile))) return std::nullopt;
    return appid + "/" + mediaFile;
}

// Showing.

CrossPromoItem& CrossPromoManager::ViewOf(engine::Ref<CrossPromoItem>& view, const engine::Template& recipe,
                                          engine::Object* position) {
    // The recipe and the position count only at the first call for a view; later calls return the
    // existing one unchanged. A new view starts out inactive.
    if (!view) {
        engine::Object& made = engine::Instantiate(recipe, &GetObject());
        if (position) made.SetPosition(position->Position());
        view = made.GetInChildren<CrossPromoItem>(true);
        made.SetActive(false);
    }
    return *view;
}

// The common path of all show operations. Exceptions from creating or filling the view end here,
// so callers get false instead of a throw.
bool CrossPromoManager::Show(engine::Ref<CrossPromoItem>& view, const engine::Template& recipe, ImageSize imageSize,
                             AdDirection direction, engine::Object* position, engine::Object* newParent) {
    try {
        CrossPromoItem& item = ViewOf(view, recipe, position);
        // A view that is showing keeps its parent; only a hidden one is moved.
        if (newParent && !view->IsShowing()) item.GetObject().SetParent(newParent, false);
        return ShowItem(item, imageSize, direction, newParent);
    } catch (const std::exception& failure) {
        engine::log::Error("[CrossPromo] Exception: {}", failure.what());
        // The view is still null if creating it was what failed.
        if (view) view->GetObject().SetActive(false);
        return false;
    }
}

bool CrossPromoManager::ShowBanner(AdDirection direction) {
    return Show(_largeBanner, largeBannerPrefab, ImageSize::LargeBanner, direction, bannerPositionTransform.Get());
}

bool CrossPromoManager::ShowIcon(AdDirection direction) {
    return Show(_icon, iconPrefab, ImageSize::Icon, direction, iconPositionTransform.Get());
}

bool CrossPromoManager::ShowRectangle(AdDirection direction) {
    return Show(_rectangle, rectanglePrefab, ImageSize::Rectangle, direction);
}

bool CrossPromoManager::ShowPopup(AdDirection direction) {
    return Show(_popup, popupPrefab, ImageSize::InlineRectangle, direction);
}

// The orientation is read at each call and selects the image size, so the ad shown is the one
// prepared for the way the screen is held now.
bool CrossPromoManager::ShowFullscreen(engine::Object* newParent) {
    const bool landscape = IsLandscape();
    return Show(_fullscreen, landscape ? fullscreenPrefabLandscape : fullscreenPrefabPortrait,
                landscape ? ImageSize::InterstitialLandscape : ImageSize::InterstitialPortrait, AdDirection::None,
                nullptr, newParent);
}

// Keeps the configured number of seconds between two impressions. The stored time is shared by all
// sizes, so a banner also delays a popup. With a spacing of 30 and an impression at 1000, a call
// at 1020 is refused and one at 1030 passes. Without a configuration, with spacing 0 or before the
// first impression, nothing is held back. A refusal also hides the view.
bool CrossPromoManager::IsTooEarly(CrossPromoItem& item) {
    const int spacing = _appConfig ? _appConfig->spacingLength : 0;
    if (spacing == 0 || !Prefs().HasKey(PlayPrefsLastImpressionTimeKey)) return false;
    const int64_t elapsed = Now() - std::atoll(Prefs().GetString(PlayPrefsLastImpressionTimeKey).c_str());
    if (elapsed >= spacing) return false;
    engine::log::Warning("[CrossPromo] too early to show new ad, seconds since last impression: {} (waiting: {})",
                         elapsed, spacing);
    item.HideItem();
    return true;
}

bool CrossPromoManager::ShowItem(CrossPromoItem& item, ImageSize imageSize, AdDirection direction,
                                 engine::Object* newParent) {
    // Caught in Show, which logs it, deactivates the view and returns false.
    if (!_appConfig) throw std::runtime_error("no cross-promotion configuration is active");
    if (IsTooEarly(item)) return false;
    const auto prepared = _nextAdSetup.GetNextAdInfo(imageSize);
    // The file is looked up again because it may have vanished since it was prepared.
    const bool isPresent = prepared && files::Exists(MediaCache::PathOf(prepared->first.id, prepared->second.filename));
    if (isPresent && item.SetData(prepared->first, prepared->second)) {
        // Written only once SetData has accepted the image, so a failed attempt does not start the
        // waiting time.
        Prefs().SetString(PlayPrefsLastImpressionTimeKey, std::to_string(Now()));
        engine::log::Info("[CrossPromo] showing ad of size {} for {}", NameOf(imageSize),
                          engine::log::Excerpt(prepared->first.id));
        item.ShowItem(direction, newParent);
        // A prepared ad is used once. Clearing comes before preparing the next one, since the
        // other order could erase the pair that the new routine has just stored.
        _nextAdSetup.SetEmptyAdInfoForPlacements(imageSize);
        StartPreparing(imageSize);
        return true;
    }
    if (isPresent) {
        // A damaged file would fail every later show too: fetch it again.
        files::Remove(MediaCache::PathOf(prepared->first.id, prepared->second.filename));
        _nextAdSetup.SetEmptyAdInfoForPlacements(imageSize);
    } else if (prepared) {
        engine::log::Info("[CrossPromo] {}file isn't present on filesystem (removed manually?), can't show",
                          engine::log::Excerpt(prepared->second.filename));
    } else {
        engine::log::Info("[CrossPromo] not ready to show ad for placement: {}", NameOf(imageSize));
    }
    // Each failure past the spacing check ends here: the view is hidden and a new preparation
    // starts, so a later call may succeed.
    item.HideItem();
    StartPreparing(imageSize);
    return false;
}

}  // namespace VelomarkCrossPromo
