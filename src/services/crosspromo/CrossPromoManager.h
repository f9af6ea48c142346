#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "services/crosspromo/CrossPromoNextAdSetup.h"

namespace engine {
class InstalledApps;
}

namespace VelomarkCrossPromo {

class CrossPromoItem;

/// Promotes the studio's other apps. Lives for the whole process, the first one winning; at its creation it decides
/// the player's age group, takes the stored configuration while it is young enough or asks the server for one,
/// cleans the media cache and prepares an image for every size. Only demonstration controls call the show
/// operations, each of which answers whether a view came up.
class CrossPromoManager : public engine::Component {
public:
    using ImageSize = CrossPromoMedia::ImageSize;
    enum class AgeGroup { Unknown = 0, Kid = 1, Adult = 2 };
    enum class AdDirection { None = 0, Top = 1, Pop = 2 };

    static constexpr const char* ContentDirectory = "crosspromo";
    static constexpr const char* PlayPrefsJsonKey = "CrossPromoManager.configData";
    static constexpr const char* PlayPrefsTimeKey = "CrossPromoManager.configTimeStamp";
    static constexpr const char* PlayPrefsAgeGroupKey = "CrossPromoManager.configAgeGroup";
    static constexpr const char* PlayPrefsLastImpressionTimeKey = "CrossPromoManager.lastImpressionTimeStamp";
    /// The endpoint's address, from the deployment settings.
    static std::string GraphApi();

    static engine::Ref<CrossPromoManager> Instance() { return instance; }

    int configCacheTime = 3600;
    engine::Ref<engine::Object> bannerPositionTransform, iconPositionTransform;
    engine::Template largeBannerPrefab, popupPrefab, rectanglePrefab, fullscreenPrefabLandscape,
        fullscreenPrefabPortrait, iconPrefab;
    engine::Ref<ui::Canvas> _canvasScaler;

    bool ShowBanner(AdDirection direction);
    bool ShowIcon(AdDirection direction);
    bool ShowRectangle(AdDirection direction);
    bool ShowPopup(AdDirection direction);
    bool ShowFullscreen() { return ShowFullscreen(nullptr); }
    bool ShowFullscreen(engine::Object* newParent);

    static const char* AgeGroupName(AgeGroup group);
    AgeGroup ageGroup() const { return _ageGroup; }
    /// Whether a configuration is in use, and an image of that size is ready.
    bool HasConfig() const { return _appConfig.has_value(); }
    bool IsReady(ImageSize size) const { return _nextAdSetup.HasNextAdInfo(size); }

private:
    static inline engine::Ref<CrossPromoManager> instance;

    void Awake() override;
    void MatchScreen();

    // Configuration.
    void UpdateAgeGroup();
    void LoadConfigIfNecessary();
    engine::Routine LoadConfig();
    void ActivateConfig(const CrossPromoData& configData);
    void CleanupCrossPromoStorage();

    // Preparing and showing.
    engine::Routine PrepareNextAd(ImageSize imageSize);
    void StartPreparing(ImageSize imageSize) { StartRoutine(PrepareNextAd(imageSize)); }
    std::optional<CrossPromoPromotedApplication> ChooseAppForAd(ImageSize imageSize);
    static std::optional<CrossPromoMedia> ChooseMediaBySize(const CrossPromoPromotedApplication& app, ImageSize size);
    bool CheckGooglePackageForInstall(const std::string& googlePackageName);
    static std::optional<std::string> CheckIfMediaFileDownloaded(const std::string& appid,
                                                                 const std::string& mediaFile);
    engine::Routine Download(ImageSize imageSize, CrossPromoPromotedApplication app, CrossPromoMedia media,
                             std::string missing);
    CrossPromoItem& ViewOf(engine::Ref<CrossPromoItem>& view, const engine::Template& recipe,
                           engine::Object* position = nullptr);
    bool Show(engine::Ref<CrossPromoItem>& view, const engine::Template& recipe, ImageSize imageSize,
              AdDirection direction, engine::Object* position = nullptr, engine::Object* newParent = nullptr);
    bool ShowItem(CrossPromoItem& item, ImageSize imageSize, AdDirection direction, engine::Object* newParent);
    bool IsTooEarly(CrossPromoItem& item);

    std::optional<CrossPromoCurrentApplication> _appConfig;
    std::string _cdnUrl;
    CrossPromo::CrossPromoNextAdSetup _nextAdSetup;
    engine::Ref<CrossPromoItem> _largeBanner, _icon, _popup, _rectangle, _fullscreen;
    AgeGroup _ageGroup = AgeGroup::Unknown;
    /// The installed-app checker that was last handed its context; only compared, never called through.
    const engine::InstalledApps* _getApps = nullptr;
};

}  // namespace VelomarkCrossPromo
