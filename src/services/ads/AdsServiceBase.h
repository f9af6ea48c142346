/*
 * Gives the ad format managers a common base, with the saved screen state and access to the
 * mediation port, and one abstract interface for each format through which ads are loaded, shown
 * or hidden.
 */
#pragma once

#include "engine/ports/AdMediation.h"
#include "engine/ports/Device.h"

namespace VeloFramework::ToolManagers::Ads {

/// What every ad format keeps to put the screen back after a full-screen ad.
class AdsServiceBase : public engine::Tracked {
public:
    // Read when the manager is constructed; a format that does not read it again before a show
    // puts this first orientation back.
    engine::Orientation originalScreenOrientation = engine::ThisDevice().ScreenOrientation();
    float audioVolume = 1;

protected:
    static engine::AdMediation& Service();
};

class IAdsRewardedVideo {
public:
    virtual ~IAdsRewardedVideo() = default;
    virtual void ShowRewardedVideo(std::string placement) = 0;
    virtual void LoadRewardedVideo() = 0;
};

class IAdsInterstitial {
public:
    virtual ~IAdsInterstitial() = default;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual void LoadInterstitial() = 0;
};

class IAdsBanner {
public:
    virtual ~IAdsBanner() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

}  // namespace VeloFramework::ToolManagers::Ads
