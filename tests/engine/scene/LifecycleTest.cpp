/*
 * Checks when components, touches and scenes change state and in which order a frame runs its
 * steps. Probes and the release noter append to one list of calls, and a test runs frames, takes
 * the list and compares it with the whole expected sequence. That list outlives a test, so the
 * fixtures empty it before their tests add anything. Handles held across frames show when an
 * object or scene is really gone.
 */
#include "engine/EngineTest.h"
#include "engine/ports/TextureLoader.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> calls;
// Leaves the list empty, so the next comparison covers just what happened since.
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

struct Probe : Component {
    std::string label = "unset";

    void Note(const char* call) const { calls.push_back(label + "." + call); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

Template ProbeTemplate(const std::string& label) {
    // The label is set after Add returns. Were Awake called within Add, it would be noted as
    // "unset.Awake".
    return {label, [label](Object& object) { object.Add<Probe>().label = label; }};
}

class Lifecycles : public EngineTest {
protected:
    Lifecycles() { calls.clear(); }
};

TEST_F(Lifecycles, WakeOnceBuiltAndFirstActive) {
    Object& root = Instantiate({"root", [](Object& object) {
                                    object.Add<Probe>().label = "a";
                                    Instantiate(ProbeTemplate("b"), &object);
                                    Instantiate(ProbeTemplate("hidden"), &object).SetActive(false);
                                }});
    // All of the tree wakes before any of it is enabled, and the inactive child does neither.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"));
    RunFrames();
    // Start waits for the next frame, and both run before the first Update.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Start", "b.Start", "a.Update", "b.Update"));

    root.SetActive(false);
    // Under an inactive root neither change calls anything: "hidden" is still not active in the
    // tree, and "b" was disabled along with the root.
    root.Find("hidden")->SetActive(true);
    root.Find("b")->SetActive(false);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.OnDisable", "b.OnDisable"));
    root.SetActive(true);
    // "hidden" wakes now that it is active for the first time, ahead of any OnEnable. "a" is not
    // woken again, and "b" stays off by its own setting.
    EXPECT_THAT(TakeCalls(), ElementsAre("hidden.Awake", "a.OnEnable", "hidden.OnEnable"));
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("hidden.Start", "a.Update", "hidden.Update"));
}

TEST_F(Lifecycles, DestructionWaitsForTheEndOfTheFrame) {
    const Ref<Object> object = Instantiate(ProbeTemplate("a"));
    const Ref<Probe> probe = object->Get<Probe>();
    Object& sleeper = object->AddChild("sleeper");
    sleeper.SetActive(false);
    // Sits on an inactive object and so never wakes; the calls below show that it gets no
    // OnDestroy either.
    sleeper.Add<Probe>();
    RunFrames();
    TakeCalls();

    object->Destroy();
    // Destroy just marks the object, so handles hold and it still has its Update in the coming
    // frame.
    EXPECT_TRUE(object && probe);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Update", "a.OnDisable", "a.OnDestroy"));
    EXPECT_FALSE(object || probe);
}

TEST_F(Lifecycles, TheStepsForgetWhatIsDestroyedEvenHalfwayThroughOne) {
    struct Quitter : Probe {
        bool quits = false;
        void Update() override {
            Probe::Update();
            if (quits) App().Shutdown();
        }
    };
    Instantiate(ProbeTemplate("a"));
    Object& b = Instantiate(ProbeTemplate("b"));
    Object& c = Instantiate(ProbeTemplate("c"));
    Quitter& quitter = Object::Create("quitter").Add<Quitter>();
    quitter.label = "q";
    Instantiate(ProbeTemplate("d"));
    RunFrames();
    // Taking "b" out moves the later entries up, so "c" must then be found at its new place, not
    // the one it was added at.
    b.Destroy();
    RunFrames();
    c.Destroy();  // which has moved up since
    RunFrames();
    TakeCalls();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Update", "q.Update", "d.Update"));

    // Everything goes at once, while the step is under way.
    quitter.quits = true;
    RunFrames();
    const auto steps = TakeCalls();
    // "d" comes after the quitter, so it is destroyed before its turn. The running step must
    // neither call it nor trip over the emptied list.
    EXPECT_THAT(steps, testing::Contains("d.OnDestroy"));
    EXPECT_THAT(steps, testing::Not(testing::Contains("d.Update")));
}

TEST_F(Lifecycles, ANullHandleIsLoggedAndTheFrameGoesOn) {
    struct Careless : Component {
        Ref<Object> missing;
        int tweenSteps = 0;
        void Start() override {
            // The count goes up before the handle fails, so it tells how often the tween was
            // tried.
            Animate().Progress(1, [this](float) { ++tweenSteps, missing->SetActive(false); });
        }
        void Update() override { missing->SetActive(false); }
    };
    const Careless& careless = Object::Create("careless").Add<Careless>();
    Instantiate(ProbeTemplate("a"));
    RunFrames(2);
    // One error from each of the two updates and one from the tween, which is dropped after its
    // first failure.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("null"), HasSubstr("null"), HasSubstr("null")));
    EXPECT_EQ(careless.tweenSteps, 1) << "a tween that fails ends";
    EXPECT_EQ(calls.back(), "a.Update");
}

TEST_F(Lifecycles, TimeStandsStillWhilePausedAndAStepIsCapped) {
    Instantiate(ProbeTemplate("a"));
    TakeCalls();
    app.SetPaused(true);
    app.RunFrame(1);
    EXPECT_EQ(Time().time, 0);
    app.SetPaused(false);
    app.RunFrame(30);
    // Neither the paused second nor the thirty seconds count in full: the first adds nothing, the
    // second adds one capped step.
    EXPECT_EQ(Time().time, FrameTime::kMaxDeltaTime);
    app.Shutdown();
    // The first Start comes after the resume, so a paused frame does not start components either.
    EXPECT_THAT(calls,
                ElementsAre("a.Pause", "a.Resume", "a.Start", "a.Update", "a.Quit", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(Lifecycles, AFrameRunsItsStepsInOrderWithFixedStepsAt50Hz) {
    struct Stepper : Probe {
        int fixedSteps = 0;
        void Start() override {
            Probe::Start();
            // Runs at once up to its first wait, which is why "routine" is first noted in the
            // second frame.
            StartRoutine(Steps());
            Animate().Progress(10, [this](float) { Note("tween"); });
        }
        void FixedUpdate() override { ++fixedSteps, Note("FixedUpdate"); }
        void Update() override {
            Probe::Update();
            // Finds the child in the first frame only. It still gets its own Update there, and
            // goes after layout but before drawing.
            if (Object* doomed = GetObject().Find("doomed")) doomed->Destroy();
        }
        void LateUpdate() override { Note("LateUpdate"); }
        Routine Steps() {
            for (;;) {
                AWAIT(NextFrame());
                Note("routine");
            }
        }
    };
    // These phases have no component callback here, so listeners owned by the app note them.
    for (const auto& [phase, name] : {std::pair(Phase::Input, "input"), std::pair(Phase::UiEvents, "events"),
                                      std::pair(Phase::Layout, "layout"), std::pair(Phase::Draw, "draw")})
        app.On(phase).Add(app, [name] { calls.emplace_back(name); });
    Stepper* stepper = nullptr;
    Instantiate({"stepper", [&](Object& object) {
                     (stepper = &object.Add<Stepper>())->label = "a";
                     Instantiate(ProbeTemplate("doomed"), &object);
                 }});
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake", "doomed.Awake", "a.OnEnable", "doomed.OnEnable", "input", "events",
                                         "a.Start", "doomed.Start", "a.Update", "doomed.Update", "a.tween",
                                         "a.LateUpdate", "layout", "doomed.OnDisable", "doomed.OnDestroy", "draw"));
    RunFrames();
    // Frames last 1/60 s and fixed steps 1/50 s. After one frame 0.017 s have passed, too little
    // for a step; after two it is 0.033 s, enough for one.
    EXPECT_THAT(TakeCalls(), ElementsAre("input", "events", "a.FixedUpdate", "a.Update", "a.routine", "a.tween",
                                         "a.LateUpdate", "layout", "draw"));
    stepper->fixedSteps = 0;
    RunFrames(60);
    // Sixty frames are one second. Counting starts after one step at 2/60 s and ends with 51 at
    // 62/60 s, which makes 50.
    EXPECT_EQ(stepper->fixedSteps, 50);
}

TEST_F(Lifecycles, TransformsFollowTheTreeAndSurviveReparenting) {
    Object& parent = Object::Create("parent");
    Object& child = parent.AddChild("child");
    child.SetLocalPosition({1, 0, 2});
    EXPECT_EQ(child.Position(), Vec3(1, 0, 2));

    parent.SetLocalPosition({10, 0, 1});
    parent.SetLocalRotation(90);
    parent.SetLocalScale(2);
    // The child's (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to (10, 2). Depths are
    // just added, 2 + 1, without the scale.
    EXPECT_LT(glm::distance(child.Position(), Vec3(10, 2, 3)), 1e-5);
    child.SetParent(nullptr);
    // Leaving the parent keeps the place in the world, so the old world values become the local
    // ones.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(10, 2, 3)), 1e-5);
    EXPECT_EQ(child.LocalScale(), Vec2(2));
    // A parent below its own child would close a loop in the tree, so this is refused.
    EXPECT_THROW(parent.SetParent(&parent.AddChild("loop")), std::logic_error);
}

TEST_F(Lifecycles, EachPhaseOfATouchLastsAFrameAndTheOldestComesFirst) {
    Input().ReportTouchDown(5, {1, 1});
    Input().ReportTouchDown(2, {9, 9});
    Input().ReportTouchMove(5, {2, 1});
    Input().ReportTouchMove(5, {4, 1});
    Input().ReportTouchUp(5);
    // Everything was reported before the first frame, yet each phase gets a frame of its own and
    // the lift waits its turn. The two moves merge into one of 4 - 1 = 3. Finger 5 stays first
    // because it came down first, although 2 is the smaller id.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        RunFrames();
        ASSERT_EQ(Input().TouchCount(), 2);
        EXPECT_EQ(Input().Touches()[0].fingerId, 5);
        EXPECT_EQ(Input().Touches()[0].phase, phase);
        EXPECT_EQ(Input().Touches()[0].deltaPosition.x, phase == TouchPhase::Moved ? 3 : 0);
    }
    app.SetFocused(false);
    RunFrames();
    // The ended touch is gone by now, and losing focus cancels the one still down.
    ASSERT_EQ(Input().TouchCount(), 1);
    EXPECT_EQ(Input().Touches()[0].phase, TouchPhase::Canceled);
}

class SceneLoads : public Lifecycles {
protected:
    SceneLoads() {
        for (const std::string name : {"one", "two"})
            Scenes().Register({name, [name](Object& root) { Instantiate(ProbeTemplate(name), &root); }});
    }

    // These scenes have nothing to prepare, so a single frame completes the load.
    Ref<Scene> LoadNow(const char* name, LoadMode mode = LoadMode::Additive) {
        const auto load = Scenes().Load(name, mode);
        RunFrames();
        return load->scene;
    }
};

TEST_F(SceneLoads, ReportProgressAndWaitForActivation) {
    float prepared = 0.5f;
    Scenes().Register(
        {"slow", [](Object& root) { Instantiate(ProbeTemplate("slow"), &root); }, [&] { return prepared; }});
    // Index 2, as the fixture has already registered two scenes.
    const auto load = Scenes().Load(2);
    load->allowActivation = false;
    RunFrames();
    // Preparation fills the first 0.9 of the progress: 0.5 * 0.9 = 0.45. It then stays at 0.9
    // until activation is allowed, and nothing is built before that.
    EXPECT_FLOAT_EQ(load->progress, 0.45f);
    prepared = 1;
    RunFrames(3);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_THAT(calls, IsEmpty());

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->isDone && Scenes().Find("slow"));
    // An unknown name gives a load that is already done, so waiting for it ends, and logs an
    // error.
    EXPECT_TRUE(Scenes().Load("nowhere")->isDone);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("nowhere")));
}

TEST_F(SceneLoads, UnloadingByNameTakesTheOlderCopyAndTheOldestSceneBecomesActive) {
    const auto older = LoadNow("one"), other = LoadNow("two"), newer = LoadNow("one");
    EXPECT_EQ(older, &Scenes().Active());
    Scenes().Unload("one");
    RunFrames();
    EXPECT_TRUE(!older && newer);
    // New objects go into the active scene, which is now the oldest one left.
    EXPECT_EQ(other, &Object::Create("new").GetScene());
}

TEST_F(SceneLoads, MergedObjectsGoWithTheirNewSceneAndKeptOnesStay) {
    const auto one = LoadNow("one"), two = LoadNow("two");
    const Ref<Object> merged = one->Root().Find("one"), kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    Scenes().Merge(*one, *two);
    // The merged scene is gone at once, while its object lives on under the other's root.
    EXPECT_FALSE(one);
    EXPECT_EQ(merged->Path(), "two/one");

    LoadNow("one", LoadMode::Single);
    // The merged object shares the fate of the scene it moved to. The kept one survives and adds
    // no scene to the count.
    EXPECT_TRUE(!two && !merged && kept);
    EXPECT_EQ(Scenes().Loaded().size(), 1U);
}

/// Notes in `calls` when it is asked to let go of pictures.
class ReleaseNoter : public TextureLoader {
public:
    bool Prepare(const Texture&) override { return true; }
    void ReleaseUnused() override { calls.emplace_back("release"); }
};

AppOptions WithReleaseNoter() {
    AppOptions options;
    options.ports.Provide<TextureLoader>(std::make_shared<ReleaseNoter>());
    return options;
}

class SceneChanges : public EngineTest {
protected:
    SceneChanges() : EngineTest(WithReleaseNoter()) {
        calls.clear();
        // Notes each time the scene is asked to prepare and reports it as complete straight away.
        for (const std::string name : {"old", "new"})
            Scenes().Register({name, [](Object&) {}, [name] { return calls.push_back(name + " prepared"), 1.0f; }});
    }
};

TEST_F(SceneChanges, WhatAGoneSceneLeavesGoesOnceAFrameWithoutItIsDrawnAndTheNewestSceneKeepsItsPictures) {
    Scenes().Load("old");
    Scenes().Load("new");
    RunFrames(4);
    EXPECT_THAT(TakeCalls(), ElementsAre("old prepared", "new prepared")) << "loads alone let go of nothing";

    Scenes().Unload("old");
    RunFrames();
    EXPECT_THAT(TakeCalls(), IsEmpty()) << "the frame that unloads it draws without it";
    RunFrames(3);
    // The remaining scene prepares once more right before the release, so what it needs is in use
    // again when unused pictures go. Three frames bring just one release.
    EXPECT_THAT(TakeCalls(), ElementsAre("new prepared", "release"));

    Scenes().Load("old", LoadMode::Single);
    RunFrames(3);
    // Prepared once for the load itself and once more ahead of the release.
    EXPECT_THAT(TakeCalls(), ElementsAre("old prepared", "old prepared", "release"));
}

}  // namespace
}  // namespace engine
