/*
 * `Start` loads the save and sets the language, then hands over to `Boot`, which loads the hub
 * behind the cover, waits for its ready flag, zooms the cover away and unloads this scene. The
 * steps run strictly one after another, each awaited before the next.
 */
#include "shell/boot/LoadingManager.h"

#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/splash/SplashScreenController.h"
#include "shell/boot/QuobStudio.h"
#include "shell/hub/GameManager.h"
#include "shell/save/SaveManager.h"
#include "shell/text/LocalisationController.h"

namespace {

constexpr int kFrameRate = 60;
constexpr float kZoomScale = 10;
constexpr float kZoomSeconds = 0.75f;
constexpr float kPictureFadeSeconds = 0.2f;

}  // namespace

void LoadingManager::Awake() {
    instance = this;
    engine::App().targetFrameRate = kFrameRate;
}

void LoadingManager::Start() {
    splashCG->GetObject().SetActive(true);
    // The flag is static and may still be true from before a restart; left so, `Boot` would not
    // wait for the new hub.
    GameManager::isReady = false;
    SaveManager::LoadGame();
    SaveManager::ReleaseReplacedTrees();
    // Needs the loaded save, and has to come before the texts are refreshed.
    StringT::language = SaveManager::data->settingData.language;
    RefreshLocalisedTexts();
    StartRoutine(Boot());
}

engine::Routine LoadingManager::Boot() {
    AWAIT(LoadHub());
    AWAIT(engine::WaitUntil([] { return *GameManager::isReady; }));
    AWAIT(ZoomAway());
    // The first start's splash has been merged into this scene, and must be let finish.
    AWAIT(engine::WaitUntil([] { return !Velomark::VeloFramework::SplashScreenController::IsRunning(); }));
    // Comes last because this object, and the routine with it, belongs to the scene being
    // unloaded.
    engine::Scenes().Unload(GetObject().GetScene());
}

engine::Routine LoadingManager::LoadHub() {
    const auto load = engine::Scenes().Load(kHubScene);
    while (!load->IsDone()) {
        fill->GetObject().SetLocalScale({load->progress, 1});
        AWAIT(engine::NextFrame());
    }
    // The loop can end before a full progress was ever drawn, so the bar is filled here.
    fill->GetObject().SetLocalScale(1);
    slider->SetActive(false);
}

engine::Routine LoadingManager::ZoomAway() {
    Animate().Fade(*splashCG, 0, kPictureFadeSeconds);
    Animate(maskTransform->GetObject()).Scale(kZoomScale, kZoomSeconds).SetEase(engine::Ease::InOutSine);
    // This one wait covers both animations, as the fade's 0.2 seconds end well within the zoom's
    // 0.75. A longer fade would be cut off.
    AWAIT(engine::WaitSeconds(kZoomSeconds));
    splashCG->GetObject().SetActive(false);
    maskTransform->GetObject().SetActive(false);
}
