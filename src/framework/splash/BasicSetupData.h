#pragma once

#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace Velomark::VeloFramework {

/// How the framework starts the game: the data asset "BasicPackage/BasicSetupData". Templates are named by their
/// resource paths; the game's name and the attribution key are deployment settings ("gameTitle", "attributionKey").
struct BasicSetupData {
    static constexpr const char* kResourcePath = "BasicPackage/BasicSetupData";

    std::string gameName;
    /// The splash image and the studio's logo come right after the animation, and `OnStartLoading` is raised.
    bool loadScreenBefore = false;
    engine::Sprite gameSplashSprite;
    bool adjustImage = false;
    /// The loaded boot scene itself serves as the splash image.
    bool sceneAsImage = false;
    engine::Template GDPR, NumericAgeGate, AttPrePrompt;
    engine::Template PrivacyCenterPortrait, PrivacyCenterLandscape;
    std::string androidTenjinSDKKey;
    /// Values for other platforms, which this one does not read.
    std::string iosTenjinSDKKey, GADApplicationIdentifier;
    /// A build for players of every age: a player never asked counts as an adult, and sees no age gate.
    bool isGlobalAudience = false;
    bool ESRBVerified = false;

    /// Nothing when the asset is missing; a malformed one throws, naming the file and the member.
    static std::optional<BasicSetupData> Load();
};

// Older assets that each held a part of the set-up, from before it was gathered in one. Nothing loads them now.
struct SplashImageData {
    engine::Sprite gameSplashSprite;
    bool adjustImage = false, sceneAsImage = false;
};
struct GameNameData {
    std::string gameName;
};
struct TenjinKeysData {
    std::string androidTenjinSDKKey, iosTenjinSDKKey;
};
struct iOSPostProcessBuildData {
    std::string GADApplicationIdentifier;
};

}  // namespace Velomark::VeloFramework
