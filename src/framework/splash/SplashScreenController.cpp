/*
 * Carries the start-up from the opening animation to the game's scene in one coroutine,
 * `GameLoadRoutine`, which waits for each phase in turn. The scene loads alongside from
 * `PlayAnimation` on, and is held back until `HandOver`, or until `ShowSplashImage` when the scene
 * itself is the image. The phases share the set-up data, the load operation and the start time,
 * and each moves the bar within its own band. At the end the splash joins the loaded scene, fades
 * and destroys itself. Without set-up data the routine stops before any load.
 */
#include "framework/splash/SplashScreenController.h"

#include "engine/core/Log.h"
#include "engine/ports/Clock.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "framework/consent/CCPA.h"
#include "framework/consent/GDPRPopUp.h"
#include "framework/splash/TenjinManager.h"

using engine::Prefs;
using engine::Time;

namespace Velomark::VeloFramework {
namespace {

// The longest that the animation may run; one that has not gone by then is destroyed in
// `PlayAnimation`.
constexpr float kAnimationCutOffSeconds = 6;
constexpr float kPanelPollSeconds = 0.3f;
/// How long the splash image shows at least, and how long the merged splash waits before it fades.
constexpr float kSplashImageSeconds = 1;
// A full alpha of 1 is gone in about a third of a second.
constexpr float kFadePerSecond = 3;
/// The age that a global-audience build gives a player who was never asked.
constexpr int kGlobalAudienceAge = 36;
constexpr const char* kSessionsKey = "MySessions";

}  // namespace

void SplashScreenController::Awake() {
    instance_ = this;
    // Done in `Awake`, so that the stored volume is in place before `Start` sets the animation
    // going.
    SetAudioMixer();
}

void SplashScreenController::Start() { StartRoutine(GameLoadRoutine()); }

void SplashScreenController::SetAudioMixer() {
    if (animationAudioSource) animationAudioSource->volume = Prefs().GetFloat("MUSIC", 1);
}

engine::Routine SplashScreenController::LoadScene() {
    asynOperation = engine::Scenes().Load(sceneToLoad);
    // Must follow the load at once, or the new scene could take over while the player is still
    // being asked for consent or age.
    asynOperation->allowActivation = false;
    AWAIT(asynOperation);
}

void SplashScreenController::ShowSplashImage(const BasicSetupData& data) {
    // Tells the later check in `GameLoadRoutine` that the image has had its turn, so it is not
    // shown twice.
    setSplashScreenSprite = false;
    if (data.sceneAsImage) {
        // Lets the loaded scene in early and takes the background away, so that the scene is seen
        // in its place. `HandOver` sets the same flag again, which then changes nothing.
        asynOperation->allowActivation = true;
        gameSplashBackground->GetObject().SetActive(false);
        return;
    }
    gameSplashBackground->GetObject().SetActive(true);
    gameSplashBackground->SetSprite(data.gameSplashSprite);
}

void SplashScreenController::ActivateSingular() { TenjinManager::StartService(); }

engine::Routine SplashScreenController::InitializeATT([[maybe_unused]] engine::Ref<engine::Object> aTTPrePrompt) {
    AWAIT(engine::NextFrame());
}

engine::Routine SplashScreenController::GameLoadRoutine() {
    data_ = BasicSetupData::Load();
    if (!data_) {
        engine::log::Warning(
            "SplashImageData not found in Resources/BasicPackage. Please create one using the "
            "Velomark/BasicPackage/Create Basic Setup Data menu");
        co_return;
    }
    // Has to come before the first `HasAge` test below, so that such a build passes over the age
    // gate. An age already stored is kept.
    if (data_->isGlobalAudience && !CCPA::HasAge()) Prefs().SetInt(CCPA::kAgeKey, kGlobalAudienceAge);
    isInEurope_ = IsInEurope(engine::DeviceClock().UtcOffset());
    // Outside Europe there is nothing to ask, so consent counts as settled.
    consentDone_ = !isInEurope_ || GDPRPopUp::WasAccepted();
    // The session count starts at 1 and grows by one at the end of each complete start, so this
    // holds on the third, sixth and ninth, once the tutorial is finished.
    crossPromo_ = Prefs().GetInt("TutorialFinished") == 1 && Prefs().GetInt(kSessionsKey, 1) % 3 == 0;

    AWAIT(PlayAnimation());
    ShowEarlySplashImage();
    // `HandOver` counts the splash image's minimum time from here, so time spent on the panels
    // counts towards it.
    splashEnd_ = Time().time;
    Prefs().SetString("UserType", isInEurope_ ? "EU" : "WW");
    UpdateBar({0.1f, 0.4f});

    AWAIT(AskForConsent());
    UpdateBar({0.25f, 0.55f});
    AWAIT(AskForAge());
    UpdateBar({0.33f, 0.7f});

    // Waits for the consent and age phases, so that the service does not start before the player
    // has been asked.
    ActivateSingular();
    if (!data_->loadScreenBefore) VMLogo->SetActive(true);
    UpdateBar({0.5f, 0.95f});
    // Catches the cases in which `ShowEarlySplashImage` held the image back.
    if (setSplashScreenSprite) ShowSplashImage(*data_);
    if (data_->loadScreenBefore && OnStartLoading.HasListeners()) OnStartLoading.Invoke();
    AWAIT(HandOver());
    AWAIT(FadeOut());
}

engine::Routine SplashScreenController::PlayAnimation() {
    VMLogo->SetActive(false);
    AWAIT(engine::NextFrame());
    // Started but not awaited, so that the load goes on while the animation plays.
    StartRoutine(LoadScene());
    if (!splashAnimation->ActiveSelf()) splashAnimation->SetActive(true);
    // Also the zero point for the time limit on the progress bar, so it is set before the first
    // `UpdateBar`.
    start_ = Time().time;
    // Ends when the animation object is destroyed, whether by itself or by the cut-off below;
    // hiding it is not enough.
    while (splashAnimation) {
        if (Time().time > start_ + kAnimationCutOffSeconds) {
            if (engine::Object* parent = splashAnimation->Parent()) parent->Destroy();
            splashAnimation->Destroy();
        }
        AWAIT(engine::NextFrame());
        UpdateBar({0, 0.3f});
    }
    if (canvasAnimation) canvasAnimation->GetObject().Destroy();
}

bool SplashScreenController::CanShowSplashSprite() const {
    return (data_->gameSplashSprite || data_->sceneAsImage) && gameSplashBackground;
}

void SplashScreenController::ShowEarlySplashImage() {
    // With this flag the image does not wait for consent or age, and the logo comes with it.
    if (data_->loadScreenBefore) {
        if (!CanShowSplashSprite()) return;
        ShowSplashImage(*data_);
        VMLogo->SetActive(true);
        return;
    }
    if (data_->sceneAsImage && gameSplashBackground) gameSplashBackground->GetObject().SetActive(true);
    // Shows the image now if no question is left to ask and `crossPromo_` is false; otherwise it
    // waits until the panels are done.
    if (consentDone_ && CanShowSplashSprite() && CCPA::HasAge() && !crossPromo_) ShowSplashImage(*data_);
}

engine::Routine SplashScreenController::AskForConsent() {
    if (!isInEurope_ || GDPRPopUp::WasAccepted()) co_return;
    // The exception stops the start-up here, so a player in Europe does not get into the game
    // unasked.
    if (!data_->GDPR) throw std::runtime_error("The set-up data names no consent notice");
    notice_ = engine::Instantiate(data_->GDPR, &GetObject()).Get<GDPRPopUp>();
    notice_->SetGDPRStatus(true);
    while (notice_->IsGDPROn()) {
        AWAIT(engine::WaitSeconds(kPanelPollSeconds));
        UpdateBar({0.2f, 0.5f});
    }
}

engine::Routine SplashScreenController::AskForAge() {
    if (CCPA::HasAge()) {
        Prefs().SetInt(CCPA::kAgeKey, Prefs().GetInt(CCPA::kAgeKey));
        co_return;
    }
    // As with the notice, a missing gate stops the start-up rather than letting the question be
    // skipped.
    if (!data_->NumericAgeGate) throw std::runtime_error("The set-up data names no age gate");
    ageGate_ = engine::Instantiate(data_->NumericAgeGate, &GetObject());
    ageGate_->SetActive(true);
    if (!data_->loadScreenBefore) VMLogo->SetActive(true);
    // A gate closed within this first second is noticed when the second is over.
    AWAIT(engine::WaitSeconds(1));
    // The gate must finish by switching itself off, because the loop reads its active flag.
    while (ageGate_->ActiveSelf()) {
        AWAIT(engine::WaitSeconds(kPanelPollSeconds));
        UpdateBar({0.3f, 0.65f});
    }
}

// Without panels, an image shown at 7.0 seconds is checked about every 0.3 seconds and released
// near 8.2. After slow panels the minimum has passed, and there is no wait.
engine::Routine SplashScreenController::HandOver() {
    while (Time().time < splashEnd_ + kSplashImageSeconds) AWAIT(engine::WaitSeconds(kPanelPollSeconds));
    asynOperation->allowActivation = true;
    // The load can finish only after the release above, and the merge below needs the finished
    // scene.
    while (!asynOperation->IsDone()) {
        UpdateBar({0.65f, 1});
        AWAIT(engine::NextFrame());
    }
    progressBar->fillAmount = 1;
    // Goes before the merge, with a frame in between, so that the splash's event system is not
    // carried into the game's scene.
    if (eventSystem) eventSystem->Destroy();
    AWAIT(engine::NextFrame());
    // Moves the splash into the game's scene, so that it can fade out over the game.
    engine::Scenes().Merge(GetObject().GetScene(), *asynOperation->scene);
    AWAIT(engine::WaitRealSeconds(kSplashImageSeconds));
}

engine::Routine SplashScreenController::FadeOut() {
    while (gameSplashImage->alpha > 0) {
        gameSplashImage->alpha -= kFadePerSecond * Time().deltaTime;
        AWAIT(engine::WaitFixedStep());
    }
    // Counted here, at the very end, so a start that was broken off does not count as a session.
    Prefs().SetInt(kSessionsKey, Prefs().GetInt(kSessionsKey, 1) + 1);
    GetObject().Destroy();
}

void SplashScreenController::UpdateBar(ProgressBand band) {
    // No load yet counts as 0. With 0.9 loaded after 4 seconds, time allows about 0.4, and a band
    // from 0.5 to 0.95 lifts that to 0.5; after 8 seconds the bar shows about 0.8.
    const float loaded = asynOperation ? asynOperation->progress : 0;
    progressBar->fillAmount = SplashProgress(loaded, Time().time - start_, band);
}

}  // namespace Velomark::VeloFramework
