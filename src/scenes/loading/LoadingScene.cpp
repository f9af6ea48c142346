/*
 * Describes the loading scene, whose objects are made when Build runs on the scene's root. The
 * studio, the framework hub and the cross promotion hang on the root, next to an overlay canvas
 * with the title picture and its bar. The LoadingManager gets references to the three things it
 * works on: the opening, the picture's canvas group and the bar.
 */
#include "scenes/loading/LoadingScene.h"

#include "scenes/framework/FrameworkHub.h"
#include "scenes/hub/Rosette.h"
#include "scenes/services/CrossPromoViews.h"
#include "scenes/splash/TitlePicture.h"
#include "scenes/theme/Theme.h"
#include "shell/boot/LoadingManager.h"
#include "shell/boot/QuobStudio.h"
#include "shell/text/LocalisationController.h"

namespace scenes {
namespace {

using namespace theme;

/// Russian needs no font of its own: the plain one takes its Cyrillic from Comfortaa.
std::vector<LocalisationController::FontSwitch> FontSwitches() {
    using enum StringT::Language;
    // Five languages have a font of their own; the loop below gives the plain one to the other
    // nine. A new language needs an entry in one of the two lists, and in one only.
    std::vector<LocalisationController::FontSwitch> switches{{CNSimplified, {"ChineseSimplified"}},
                                                             {CNTaiwan, {"ChineseTraditional"}},
                                                             {JPN, {"Japanese"}},
                                                             {KOR, {"Korean"}},
                                                             {THAI, {"Thai"}}};
    for (const auto language : {EN, SP, FR, ptBR, RU, GER, ITA, VIET, MY})
        switches.push_back({language, {"Quicksand"}});
    return switches;
}

// The studio learns the scenes by name, so these strings must match the names in the scene
// definitions, such as "Main" in MainScene.
void AddStudio(engine::Object& root) {
    auto& holder = root.AddChild("QuobStudio");
    auto& studio = holder.Add<Pemblenook::QuobStudio>();
    studio.loadingScene = kLoadingScene;
    studio.gameManagerScene = kHubScene;
    studio.mainScene = "Main";
    studio.townScene = "Town";
    holder.Add<LocalisationController>().fontSwitches = FontSwitches();
}

/// Shut until the boot zooms it open.
ui::RectTransform& AddOpening(Node canvas) {
    Rosette& opening = AddRosette(canvas, "maskTransform", kLagoon);
    opening.isHole = true;
    opening.reach = 0.06f;
    // The object stays active and is merely scaled to nothing, so opening it is a matter of its
    // scale alone.
    opening.GetObject().SetLocalScale(0);
    return opening.Rectangle();
}

void AddBar(LoadingManager& loading, Node picture) {
    ui::Image& fill = ProgressBar(SafeArea(picture), "fill", Bottom({0, 170}), kButter);
    // The picture itself is filled whole; how much of the bar shows is left to the scale set
    // below.
    fill.fillAmount = 1;
    // The offsets are noted before the pivot moves and put back afterwards, so the bar keeps its
    // rectangle. With the pivot on the left edge, a growing x scale stretches it to the right
    // only: at 0.5 it covers the left half.
    const Vec2 corner = fill.Rectangle().OffsetMin(), opposite = fill.Rectangle().OffsetMax();
    fill.Rectangle().SetPivot(ui::anchor::kLeft).SetOffsets(corner, opposite);
    // Only x starts at 0, so the bar is empty but has its full height from the beginning.
    fill.GetObject().SetLocalScale({0, 1});
    loading.fill = fill;
    loading.slider = fill.GetObject().Parent();
    loading.slider->name = "slider";
}

void Build(engine::Object& root) {
    AddStudio(root);
    AddFrameworkHub(root);
    AddCrossPromotion(root);
    auto& canvas = ui::AddOverlayCanvas(root, "loadingCanvas", sorting::kLoading);
    auto& loading = root.AddChild("LoadingManager").Add<LoadingManager>();
    loading.maskTransform = AddOpening(canvas);
    auto& picture = Box(canvas, "splashCG");
    // The bar is added inside this picture too, so the group's alpha fades both of them together.
    loading.splashCG = picture.Add<ui::CanvasGroup>();
    AddTitlePicture(picture);
    AddBar(loading, picture);
}

}  // namespace

engine::SceneDefinition LoadingScene() { return {kLoadingScene, Build}; }

}  // namespace scenes
