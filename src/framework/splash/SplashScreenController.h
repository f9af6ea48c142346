#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/splash/BasicSetupData.h"
#include "framework/splash/SplashRules.h"

class GDPRPopUp;

namespace Velomark::VeloFramework {

/// The first scene's controller. It loads the boot scene behind the splash, asks for consent and for the player's age
/// when they are due, starts the attribution service, and then hands over to the boot scene: its object is merged
/// into that scene, fades out, and destroys itself with the notice and the age gate under it.
class SplashScreenController : public engine::Component {
public:
    /// Destroyed once the animation is over.
    engine::Ref<ui::Canvas> canvasAnimation;
    engine::Ref<engine::AudioSource> animationAudioSource;
    /// Its fill amount is the progress.
    engine::Ref<ui::Image> progressBar;
    /// Shows the game's splash sprite.
    engine::Ref<ui::Image> gameSplashBackground;
    /// All that fades out at the end.
    engine::Ref<ui::CanvasGroup> gameSplashImage;
    /// Removes itself when it has played; it is cut off after six seconds.
    engine::Ref<engine::Object> splashAnimation;
    /// The studio's logo.
    engine::Ref<engine::Object> VMLogo;
    engine::Ref<ui::RectTransform> fullscreenpopup;
    /// Removed before the scenes are merged, so that the boot scene's own serves alone.
    engine::Ref<engine::Object> eventSystem;

    /// Raised once, with `loadScreenBefore`, when the splash image has been shown.
    static inline engine::Event<> OnStartLoading;

    /// True until the splash image has been shown.
    bool setSplashScreenSprite = true;
    /// The build index of the boot scene.
    int sceneToLoad = 1;
    engine::SceneManager::Operation asynOperation;

    /// From the splash's creation until it has faded out and gone: the boot scene must stay loaded meanwhile, since
    /// the splash lives in it by then.
    static bool IsRunning() { return bool(instance_); }

    /// Loads the boot scene additively with its activation held, and waits until it has activated.
    virtual engine::Routine LoadScene();
    void ShowSplashImage(const BasicSetupData& data);
    /// Starts the attribution service, with all tracking stopped for a minor.
    void ActivateSingular();
    engine::Routine InitializeATT(engine::Ref<engine::Object> aTTPrePrompt);

private:
    static inline engine::Ref<SplashScreenController> instance_;

    void Awake() override;
    void Start() override;
    void SetAudioMixer();

    engine::Routine GameLoadRoutine();
    engine::Routine PlayAnimation();
    void ShowEarlySplashImage();
    engine::Routine AskForConsent();
    engine::Routine AskForAge();
    engine::Routine HandOver();
    engine::Routine FadeOut();
    void UpdateBar(ProgressBand band);
    bool CanShowSplashSprite() const;

    std::optional<BasicSetupData> data_;
    bool isInEurope_ = false, consentDone_ = true, crossPromo_ = false;
    double start_ = 0, splashEnd_ = 0;
    engine::Ref<GDPRPopUp> notice_;
    engine::Ref<engine::Object> ageGate_;
};

}  // namespace Velomark::VeloFramework
