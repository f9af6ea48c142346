#include "engine/storage/Deployment.h"
#include "framework/FrameworkTest.h"
#include "framework/privacy/PrivacyCenterPopup.h"
#include "platform/standins/PrivacyStandIns.h"
#include "scenes/framework/FrameworkPopups.h"

namespace {

using namespace BasicPackage::SplashScreen::Scripts::Runtime;

class PrivacyCentre : public FrameworkTest {
protected:
    // The ports are provided before any centre opens. `controller` is already built here, as
    // member initialisers run before the constructor's body.
    PrivacyCentre() {
        app.AllPorts().Provide<engine::Consent>(std::make_shared<platform::ConsentStandIn>());
        app.AllPorts().Provide<engine::EngineAnalytics>(std::make_shared<platform::EngineAnalyticsStandIn>());
        controller.popupParent = controller.GetObject();
    }

    // Needs the templates registered, since currentPopup is dereferenced without a check. The
    // frames let a replaced centre go before the caller looks at the new one.
    PrivacyCenterPopup& Open() {
        controller.OpenPrivacyCenter();
        RunFrames();
        return *controller.currentPopup->Get<PrivacyCenterPopup>();
    }

    PrivacyCenterController& controller = engine::Object::Create("settings").Add<PrivacyCenterController>();
};

TEST_F(PrivacyCentre, ReportsAMissingTemplateAndOpensNothing) {
    controller.OpenPrivacyCenter();
    EXPECT_EQ(errors, std::vector<std::string>{
                          "Popup prefab not found at path: Popups/PrivacyCenterStandAlonePortrait Variant"});
    EXPECT_FALSE(controller.currentPopup);
    errors.clear();
}

TEST_F(PrivacyCentre, ReplacesTheCentreThatIsOpen) {
    scenes::RegisterFrameworkPopups(engine::Templates());
    // Kept as handles, because the first centre is destroyed by the second Open and a reference to
    // it would dangle.
    const engine::Ref<engine::Object> first = Open().GetObject();
    const engine::Ref<engine::Object> second = Open().GetObject();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(second->Get<ui::CanvasGroup>()->alpha, 1);
}

TEST_F(PrivacyCentre, OffersTheOptOutOnlyWhileTheConsentFormNeedsNoAnswer) {
    scenes::RegisterFrameworkPopups(engine::Templates());
    // "notRequired" comes last on purpose for the steps below the loop: its centre stays open with
    // the opt-out showing.
    for (const auto& [status, offers] : {std::pair{"obtained", false}, {"required", false}, {"notRequired", true}}) {
        engine::Deployment().Override("consentStatus", status);
        PrivacyCenterPopup& centre = Open();
        centre.OpenPrivacyOptions();
        EXPECT_EQ(centre.optOutPopup->GetObject().ActiveSelf(), offers) << status;
    }
    // Clicking only stores the choice, GDPROut = 1. The application quits and the centre goes when
    // the success step follows.
    controller.currentPopup->Get<PrivacyCenterPopup>()->optOutPopup->OnOptOutClicked();
    EXPECT_EQ(engine::Prefs().GetInt("GDPROut"), 1);
    EXPECT_FALSE(app.IsQuitting());
    controller.currentPopup->Get<PrivacyCenterPopup>()->optOutPopup->OnOptOutSuccess();
    EXPECT_TRUE(app.IsQuitting());
    EXPECT_FALSE(controller.currentPopup);
}

}  // namespace
