/*
 * Obtains this game's promotion settings and starts preparing the images for each size. Awake
 * settles the age group first, as the request depends on it; LoadConfigIfNecessary then takes the
 * stored reply or has LoadConfig ask the server. Both ways meet in ActivateConfig, which needs a
 * configuration that names an application. The preferences carry the reply, its time and the age
 * group from one run to the next.
 */
#include "services/crosspromo/CrossPromoManager.h"

#include "engine/core/Log.h"
#include "engine/net/WebClient.h"
#include "engine/ports/Clock.h"
#include "engine/scene/Screen.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Deployment.h"
#include "engine/storage/Preferences.h"
#include "framework/consent/CCPA.h"
#include "services/crosspromo/CrossPromoMediaCache.h"

namespace VelomarkCrossPromo {
namespace {

using engine::Prefs;

int64_t Now() { return engine::UtcNow().ToUnixSeconds(); }

/// This game's id in the store, from the data asset; empty when the asset is missing.
std::string StoreId() {
    try {
        return engine::assets::LoadJson("CrossPromo/CrossPromoID").Get("googleId", "");
    } catch (const std::exception&) {
        // The empty id returned after this message makes LoadConfig stop before it sends a
        // request.
        engine::log::Error(
            "CrossPromoID not found in Resources/CrossPromo. Please create one using the "
            "Velomark/CrossPromo/Create Cross Promo ID menu");
        return "";
    }
}

}  // namespace

std::string CrossPromoManager::GraphApi() { return engine::Deployment().Address("crossPromoServer", "/graphql"); }

const char* CrossPromoManager::AgeGroupName(AgeGroup group) {
    switch (group) {
        case AgeGroup::Kid: return "Kid";
        case AgeGroup::Adult: return "Adult";
        case AgeGroup::Unknown: break;
    }
    // Also the answer for a number outside the enum.
    return "Unknown";
}

void CrossPromoManager::Awake() {
    // A second manager removes itself and returns before it touches the age group or the stored
    // configuration, so the first one's work isn't disturbed.
    if (instance && instance != this) return DestroyComponent();
    instance = this;
    // Only an object without a parent is kept across scenes here; one with a parent is left as it
    // is.
    if (!GetObject().Parent()) GetObject().KeepAcrossScenes();
    if (!_canvasScaler) _canvasScaler = Get<ui::Canvas>();
    MatchScreen();
    UpdateAgeGroup();
}

void CrossPromoManager::MatchScreen() {
    if (!_canvasScaler) return;
    const engine::ScreenInfo& screen = engine::Screen();
    // 0 fits the layout to the width and 1 to the height: a 1080 by 1920 screen gives 0, a
    // landscape or square one gives 1.
    _canvasScaler->matchWidthOrHeight = screen.width < screen.height ? 0.0f : 1.0f;
}

void CrossPromoManager::UpdateAgeGroup() {
    _ageGroup = CCPA::isMinor() ? AgeGroup::Kid : AgeGroup::Adult;
    const std::string name = AgeGroupName(_ageGroup);
    engine::log::Info("[CrossPromo] defined age group: {}", name);
    // The stored reply was requested for one age category and must not serve another. The
    // comparison has to come before the new name is written below, or a change would go unnoticed.
    // On a first run there is no key and nothing to reset.
    if (Prefs().HasKey(PlayPrefsAgeGroupKey) && Prefs().GetString(PlayPrefsAgeGroupKey) != name) {
        engine::log::Info("[CrossPromo] Age group has changed from '{}' to '{}', resetting config cache",
                          Prefs().GetString(PlayPrefsAgeGroupKey), name);
        Prefs().DeleteKey(PlayPrefsJsonKey);
        Prefs().DeleteKey(PlayPrefsTimeKey);
    }
    Prefs().SetString(PlayPrefsAgeGroupKey, name);
    Prefs().Save();
    // Comes after the reset, so that deleted keys lead straight to a new request.
    LoadConfigIfNecessary();
}

void CrossPromoManager::LoadConfigIfNecessary() {
    if (!Prefs().HasKey(PlayPrefsJsonKey) || !Prefs().HasKey(PlayPrefsTimeKey)) {
        engine::log::Info("[CrossPromo] Config is empty, requesting new");
        StartRoutine(LoadConfig());
        return;
    }
    const std::string stamp = Prefs().GetString(PlayPrefsTimeKey);
    // A stamp that is no number reads as 0, which makes the age the whole Unix time and so the
    // stored reply very old.
    const int64_t age = Now() - std::atoll(stamp.c_str());
    const std::optional<CrossPromoData> stored = CrossPromoData::Read(Prefs().GetString(PlayPrefsJsonKey));
    // An age equal to `configCacheTime` has already expired. The stored text is checked as
    // strictly as a fresh reply, because ActivateConfig uses the application without a test of its
    // own.
    if (age >= configCacheTime || !stored || !stored->data.application) {
        engine::log::Info("Config is: {} seconds old, requesting new", age);
        StartRoutine(LoadConfig());
        return;
    }
    engine::log::Info("[CrossPromo] Using existent config file from {} as its only {} seconds old", stamp, age);
    ActivateConfig(*stored);
}

engine::Routine CrossPromoManager::LoadConfig() {
    const std::string googleId = StoreId();
    if (googleId.empty()) {
        engine::log::Error("[CrossPromo] Store id isn't set. Cross Promo will not work.");
        co_return;
    }
    // Every group other than Kid is requested as "adult", Unknown included.
    const char* category = _ageGroup == AgeGroup::Kid ? "kid" : "adult";
    const engine::WebCall call = engine::SendWebRequest(
        engine::WebRequest::Post(GraphApi(), ConfigQuery(googleId, category), "application/json; charset=UTF-8"));
    AWAIT(call);
    switch (call->result) {
        case engine::WebResult::Success: break;
        case engine::WebResult::ConnectionError:
        case engine::WebResult::ProtocolError: engine::log::Error("[CrossPromo] API Error: {}", call->error); co_return;
        default: engine::log::Info("[CrossPromo] wrong result argument"); co_return;
    }
    engine::log::Info("[CrossPromo] Config json from API: {}", engine::log::Excerpt(call->body));
    const std::optional<CrossPromoData> reply = CrossPromoData::Read(call->body);
    // Checked before anything is stored, so an unusable reply neither replaces the stored one nor
    // renews its time.
    if (!reply || !reply->data.application) {
        engine::log::Error("[CrossPromo] API Error: the reply names no application");
        co_return;
    }
    // The body is stored as received, and a later start reads it through the same
    // CrossPromoData::Read. Text and time are written together, since LoadConfigIfNecessary asks
    // anew when either is missing.
    Prefs().SetString(PlayPrefsJsonKey, call->body);
    Prefs().SetString(PlayPrefsTimeKey, std::to_string(Now()));
    Prefs().Save();
    ActivateConfig(*reply);
}

// The caller must make sure that `application` is set: it is dereferenced below without a check.
void CrossPromoManager::ActivateConfig(const CrossPromoData& configData) {
    _appConfig = configData.data.application;
    _cdnUrl = configData.data.cdnUrl;
    engine::log::Info("[CrossPromo] Activating config with {} cross apps", _appConfig->crossSale.size());
    // Works from `_appConfig`, so it has to follow the assignment above; before that it would go
    // by the previous configuration, or do nothing on the first call.
    CleanupCrossPromoStorage();
    for (const ImageSize size :
         {ImageSize::InterstitialLandscape, ImageSize::InterstitialPortrait, ImageSize::Rectangle,
          ImageSize::LargeBanner, ImageSize::InlineRectangle, ImageSize::Banner, ImageSize::Icon})
        StartPreparing(size);
}

void CrossPromoManager::CleanupCrossPromoStorage() {
    if (_appConfig) MediaCache::Cleanup(*_appConfig);
}

}  // namespace VelomarkCrossPromo
