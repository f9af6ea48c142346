/*
 * Tests the start-up pieces of the framework: the hub and manager singletons, the query-string
 * encoder, callback-less requests and the first-run panels. Objects are mostly put together inside
 * engine::Build, so that their references are in place before the components wake. Destruction is
 * judged after RunFrames through engine::Ref handles, which read false once their object is gone.
 */
#include "engine/scene/Template.h"
#include "framework/FrameworkTest.h"
#include "framework/hub/Velo.h"
#include "framework/splash/SplashFristTime.h"
#include "framework/splash/TenjinManager.h"
#include "framework/web/HttpRequestCore.h"
#include "qa/cheats/CheatsManager.h"

namespace {

using Velomark::Http::HttpRequestCore;
using Velomark::VeloFramework::SplashFristTime;
using Velomark::VeloFramework::TenjinManager;

using Hub = FrameworkTest;

// The pointer carries the object out of the lambda, since Build hands nothing back here. The
// reference is good only while the object lives, so callers that expect a hub to destroy itself
// store it in a Ref at once.
engine::Object& NewHub(std::string name) {
    engine::Object* object = nullptr;
    engine::Build([&] {
        object = &engine::Object::Create(std::move(name));
        object->Add<Velo>();
    });
    return *object;
}

// Comparing the instance's object with `first` shows that the later hub did not take over the
// instance before it went.
TEST_F(Hub, TheFirstHubStaysAndALaterOneDestroysItself) {
    engine::Ref<engine::Object> first = NewHub("first");
    engine::Ref<engine::Object> second = NewHub("second");
    RunFrames();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(&Velo::Instance()->GetObject(), first.Get());
    EXPECT_TRUE(Velo::Initialized());
}

// Instance() is called inside Build, before the hub wakes. The hub must not then take itself for a
// duplicate and destroy itself when its turn comes.
TEST_F(Hub, AHubAskedForBeforeItWakesIsFoundAndKept) {
    engine::Ref<Velo> found;
    engine::Build([&] {
        engine::Object::Create("hub").Add<Velo>();
        found = Velo::Instance();
    });
    RunFrames();
    ASSERT_TRUE(found);
    EXPECT_EQ(Velo::Instance(), found);
}

// The count is 0 after Build and 3 after the first frame, so the stored uses are loaded by the
// frame and not while building. The preference has to be written before that frame.
TEST_F(Hub, TheHubStartsItsCheatsManagerOnItsFirstFrame) {
    engine::Prefs().SetString("CEMS", R"({"abc":3})");
    engine::Build([&] {
        engine::Object& hub = engine::Object::Create("hub");
        hub.Add<Velo>().cheatsManager = hub.AddChild("cheats").Add<VeloFramework::Cheats::CheatsManager>();
    });
    EXPECT_EQ(VeloFramework::Cheats::CheatsManager::GetCheatUses("abc"), 0);
    RunFrames();
    EXPECT_EQ(VeloFramework::Cheats::CheatsManager::GetCheatUses("abc"), 3);
}

// Encoding works on bytes, in names as well as values: "é" is two UTF-8 bytes and becomes %C3%A9.
// An empty list gives an empty string, without a lone "?".
TEST_F(Hub, AQueryStringEncodesEveryByteButTheUnreservedOnes) {
    EXPECT_EQ(HttpRequestCore::ProcessParameters({{"a", "1"}, {"b", "x y&z"}}), "?a=1&b=x%20y%26z");
    EXPECT_EQ(HttpRequestCore::ProcessParameters({{"é", "-._~/"}}), "?%C3%A9=-._~%2F");
    EXPECT_EQ(HttpRequestCore::ProcessParameters({}), "");
}

// The empty error list is the evidence that neither call tried to send.
TEST_F(Hub, ARequestWithoutACallbackIsNotSent) {
    auto& web = engine::Object::Create("web").Add<HttpRequestCore>();
    web.HTTPGET("http://127.0.0.1:9/", nullptr);  // this application has no web port to send with
    web.HTTPPOST("http://127.0.0.1:9/", engine::WebFields{{"a", "1"}}, nullptr);
    RunFrames();
    EXPECT_THAT(errors, testing::IsEmpty());
}

// With no manager in the scene, Instance() makes one on an object named "Controller". One added by
// hand afterwards takes its whole object down with it.
TEST_F(Hub, ASingletonIsMadeWhenNoneIsFoundAndAnotherDestroysItself) {
    const engine::Ref<TenjinManager> made = TenjinManager::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetObject().name, "Controller");
    engine::Ref<engine::Object> another = engine::Object::Create("another");
    another->Add<TenjinManager>();
    RunFrames();
    EXPECT_FALSE(another);
    EXPECT_EQ(TenjinManager::Instance(), made);
}

TEST_F(Hub, TheFirstRunPanelsBeginWithTheAgeGateOutsideEurope) {
    engine::Object* gdpr = nullptr;
    engine::Object* ageGate = nullptr;
    engine::Object* tapToContinue = nullptr;
    engine::Ref<SplashFristTime> panels;
    engine::Build([&] {
        engine::Object& root = engine::Object::Create("firstTime");
        gdpr = &root.AddChild("gdpr");
        ageGate = &root.AddChild("ageGate");
        auto& built = root.Add<SplashFristTime>();
        built.gdpr = *gdpr;
        built.ageGate = *ageGate;
        built.preATTPrompt = root.AddChild("preATTPrompt");
        // A root object of its own, not a child of `firstTime`, so it stays in sight when the
        // panels' object is switched off.
        built.tapToContinue = tapToContinue = &engine::Object::Create("tapToContinue");
        tapToContinue->SetActive(false);
        panels = built;
    });
    EXPECT_FALSE(gdpr->ActiveSelf());
    EXPECT_TRUE(ageGate->ActiveSelf());
    // The step is already 2 before any frame has run: waking alone passed over the GDPR panel and
    // showed the age gate.
    EXPECT_EQ(panels->step, 2);

    // One step on from the age gate ends the sequence here, which hides the panels' own object and
    // turns tapToContinue on.
    panels->ShowNext();
    RunFrames();
    EXPECT_TRUE(Logged("ConsentPopUp, CCPA.isMinor: False"));
    EXPECT_FALSE(panels->GetObject().ActiveSelf());
    EXPECT_TRUE(tapToContinue->ActiveSelf());
}

}  // namespace
