/*
 * Fills the two lists from which the game is started: scenes by position and templates by name.
 * Launch calls both functions before it loads scene 0.
 */
#include "app/SceneList.h"

#include "scenes/framework/DemoScene.h"
#include "scenes/framework/FrameworkPopups.h"
#include "scenes/framework/ScreenSetupDemo.h"
#include "scenes/home/HomeScenes.h"
#include "scenes/hub/HubScene.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/menu/MainScene.h"
#include "scenes/qa/CheatSamplesDemo.h"
#include "scenes/services/AdsDemoScene.h"
#include "scenes/services/CrossPromoViews.h"
#include "scenes/services/OfferwallDemo.h"
#include "scenes/services/OlderAdsDemo.h"
#include "scenes/services/ShopPopUpsDemo.h"
#include "scenes/services/StickerPackScreen.h"
#include "scenes/shell/EffectsDemo.h"
#include "scenes/splash/SplashScene.h"
#include "scenes/story/LevelScene.h"

namespace app {

void RegisterScenes(engine::SceneManager& list) {
    // The place in this list is the scene's build index, so the splash has to stay first, where
    // Launch loads it as 0.
    list.Register({"Splash", scenes::BuildSplashScene});
    list.Register(scenes::LoadingScene());  // the splash loads the second scene of this list
    list.Register(scenes::HubScene());
    list.Register(scenes::MainScene());
    // This call adds its scenes here, so the indices of all that follow depend on how many it
    // registers. A scene inserted above shifts them too.
    scenes::RegisterLevelScenes(list);
    list.Register(scenes::FrameworkDemoScene());  // for testers, through playtest
    scenes::RegisterHomeScenes(list);
    list.Register(scenes::AdsDemoScene());
    list.Register(scenes::OfferwallDemoScene());
    list.Register(scenes::CrossPromoDemoScene());
    list.Register(scenes::StickerPackDemoScene());
    list.Register(scenes::OlderAdsDemoScene());
    list.Register(scenes::ShopPopUpsDemoScene());
    list.Register(scenes::EffectsDemoScene());
    list.Register(scenes::ScreenSetupDemoScene());
    list.Register(scenes::CheatSamplesDemoScene());
}

void RegisterTemplates(engine::TemplateLibrary& library) {
    scenes::RegisterFrameworkPopups(library);
    // The string is the resource path by which the template is asked for, so it must stay the same
    // as in the code that loads it.
    library.Register("BasicPackage/GDPR", scenes::ConsentNoticeTemplate());
    library.Register("BasicPackage/NumericAgeGate", scenes::AgeGateTemplate());
}

}  // namespace app
