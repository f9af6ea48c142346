/*
 * Gathers the start-up settings from two sources, the JSON asset and the deployment settings, into
 * a new value on each `Load`. Templates and sprites are looked up by name during the load, so
 * callers get them ready to use. A flag that the asset leaves out is false, and a template or
 * sprite that it leaves out is empty, which callers can test for.
 */
#include "framework/splash/BasicSetupData.h"

#include "engine/storage/Assets.h"
#include "engine/storage/Deployment.h"
#include "engine/storage/TemplateLibrary.h"

namespace Velomark::VeloFramework {
namespace {

/// The template registered at the path that the member names; an empty one when it names none.
engine::Template TemplateAt(const engine::Json& asset, std::string_view member) {
    // A path with no registered template gives an empty one too, without an error here; the splash
    // tests for that before it makes a panel.
    const engine::Template* found = engine::Templates().Find(asset.Get(member, std::string()));
    return found ? *found : engine::Template{};
}

engine::Sprite SpriteAt(const engine::Json& asset, std::string_view member) {
    const auto name = asset.Get(member, std::string());
    // An absent name never reaches the loader, since a game may do without a splash sprite.
    return name.empty() ? engine::Sprite() : engine::LoadSprite(name);
}

}  // namespace

std::optional<BasicSetupData> BasicSetupData::Load() {
    // The test needs the file's extension, while the load below takes the bare resource path.
    if (!engine::assets::Exists(std::string(kResourcePath) + ".json")) return std::nullopt;
    const engine::Json asset = engine::assets::LoadJson(kResourcePath);
    // Designated initialisers must follow the order in which the struct declares its members, so a
    // new member needs the same place in both. The members left out here keep their defaults.
    return BasicSetupData{
        .gameName = engine::Deployment().Get("gameTitle"),
        .loadScreenBefore = asset.Get("loadScreenBefore", false),
        .gameSplashSprite = SpriteAt(asset, "gameSplashSprite"),
        .adjustImage = asset.Get("adjustImage", false),
        .sceneAsImage = asset.Get("sceneAsImage", false),
        .GDPR = TemplateAt(asset, "GDPR"),
        .NumericAgeGate = TemplateAt(asset, "NumericAgeGate"),
        .AttPrePrompt = TemplateAt(asset, "AttPrePrompt"),
        .PrivacyCenterPortrait = TemplateAt(asset, "PrivacyCenterPortrait"),
        .PrivacyCenterLandscape = TemplateAt(asset, "PrivacyCenterLandscape"),
        .androidTenjinSDKKey = engine::Deployment().Get("attributionKey"),
        .isGlobalAudience = asset.Get("isGlobalAudience", false),
        .ESRBVerified = asset.Get("ESRBVerified", false),
    };
}

}  // namespace Velomark::VeloFramework
