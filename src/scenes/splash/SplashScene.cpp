/*
 * Builds the splash and wires it to its controller. The language is set first; then come the
 * TenjinManager, the controller with its main canvas, a second canvas one sorting step higher for
 * the opening animation, the jingle and the event system. The controller gets references to the
 * parts, and the animation reports its own end.
 */
#include "scenes/splash/SplashScene.h"

#include "engine/ports/Device.h"
#include "engine/ui/EventSystem.h"
#include "framework/screen/ScreenSetup.h"
#include "framework/splash/SplashScreenController.h"
#include "framework/splash/TenjinManager.h"
#include "scenes/splash/TitlePicture.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;
using Velomark::VeloFramework::SplashScreenController;

constexpr float kAnimationSeconds = 1.5f;

/// The book springs up and the logo pops out above it; then the animation removes itself.
engine::Object& AddSplashAnimation(Node canvas) {
    auto& animation = Box(canvas, "splashAnimation");
    auto& group = animation.Add<ui::CanvasGroup>();
    ui::Image& book = AddTitleBook(animation);
    // The lookup goes by name, so AddTitleBook must go on calling that child "logo".
    engine::Object& logo = *book.GetObject().Find("logo");
    auto& end = animation.Add<AnimationEnd>();
    auto& animator = animation.Add<engine::Animator>();
    // The logo is held at scale 0 until 0.3 s and reaches full size at 0.8 s, after the book has
    // settled at 0.55 s. The end is reported at 1.5 s, which leaves the finished picture standing
    // for 0.7 s.
    animator.AddState("Splash")
        .Alpha(group, {{0, 0}, {0.25f, 1}})
        .Scale(book.GetObject(), {{0, 0.72f}, {0.55f, 1, engine::Ease::OutBack}})
        .Scale(logo, {{0, 0}, {0.3f, 0}, {0.8f, 1, engine::Ease::OutBack}})
        .At(kAnimationSeconds, {end, [&end] { end.AnimationHasEnded(); }});
    animator.defaultState = "Splash";
    return animation;
}

void AddSplashImage(SplashScreenController& splash, Node canvas) {
    auto& image = Box(canvas, "gameSplashImage");
    splash.gameSplashImage = image.Add<ui::CanvasGroup>();
    AddTitleSky(image);
    ui::Image& book = AddTitleBook(image);
    book.GetObject().name = "gameSplashBackground";
    // Hidden at first, while the animation's canvas above shows a book of its own.
    book.GetObject().SetActive(false);
    splash.gameSplashBackground = book;

    auto& safe = SafeArea(image);
    splash.progressBar = ProgressBar(safe, "progressBar", Bottom({0, 170}), kButter);
    splash.VMLogo = Picture(safe, "VMLogo", "ui/studio", Bottom({0, 256}, {92, 92})).GetObject();
}

}  // namespace

std::vector<std::string> SplashAtlases() { return {"backdrops", "characters", "ui"}; }

void BuildSplashScene(engine::Object& root) {
    // Set before any object is built, so that a text looked up during the building or later finds
    // the device's language.
    StringT::language = StringT::ForDevice(engine::ThisDevice().Language());
    root.AddChild("TenjinManager").Add<Velomark::VeloFramework::TenjinManager>();
    auto& holder = root.AddChild("SplashScreenController");
    auto& splash = holder.Add<SplashScreenController>();
    AddSplashImage(splash, Screen(holder, "canvas", sorting::kSplash).canvas);
    auto& animationCanvas = ui::AddOverlayCanvas(holder, "canvasAnimation", sorting::kSplash + 1);
    splash.canvasAnimation = animationCanvas;
    splash.splashAnimation = AddSplashAnimation(animationCanvas);
    // The jingle sits on the animation's own object, so it lasts no longer than that object does.
    auto& jingle = splash.splashAnimation->Add<engine::AudioSource>();
    jingle.clip = engine::AudioClip("splash");
    jingle.playOnAwake = true;
    splash.animationAudioSource = jingle;
    splash.eventSystem = root.AddChild("eventSystem").Add<ui::EventSystem>().GetObject();
}

}  // namespace scenes
