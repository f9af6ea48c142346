/*
 * Checks that callbacks follow the lifetime of their owner, that an event copes with listeners
 * that change it or throw while it runs, and that process-wide state starts over with each
 * application.
 */
#include "engine/EngineTest.h"
#include "engine/core/Resettable.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Callbacks = EngineTest;

TEST_F(Callbacks, AreDroppedWithTheirOwner) {
    auto owner = std::make_unique<Tracked>();
    int calls = 0;
    Event<> event;
    event.Add(*owner, [&] { ++calls; });
    const Action action{*owner, [&] { ++calls; }};

    owner.reset();
    event.Invoke();
    action();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(action);
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(Callbacks, MayAddAndRemoveListenersAndThrow) {
    Tracked first, removed;
    std::vector<std::string> calls;
    Event<> event;
    event.Add(first, [&] {
        event.Remove(&first);
        event.Remove(&removed);
        for (int i = 0; i < 2; ++i) event.Add(app, [&] { calls.emplace_back("added"); });
        calls.emplace_back("first");
        throw std::runtime_error("boom");
    });
    event.Add(removed, [&] { calls.emplace_back("removed"); });
    event.Add(app, [&] { calls.emplace_back("last"); });

    event.Invoke();
    // "removed" was taken out before its turn and is skipped. Listeners added during a call wait
    // for the next one, and the exception is logged without keeping "last" from running.
    EXPECT_THAT(calls, ElementsAre("first", "last"));
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre("first", "last", "last", "added", "added"));
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("boom")));
}

TEST(ProcessState, ReturnsToItsFirstValueInANewApplication) {
    // Static, so both values outlive the first application and only the change of application can
    // reset them.
    static Resettable<int> counter{7};
    static Ref<Object> instance;
    {
        const Application first;
        counter = 8;
        instance = Object::Create("kept");
        instance->KeepAcrossScenes();
    }
    const Application second;
    EXPECT_EQ(*counter, 7);
    EXPECT_FALSE(instance);
}

}  // namespace
}  // namespace engine
