/*
 * Checks the order in which components, routines and scenes live and die inside a running
 * application. Recorder components and routines append to one shared list, g_calls; a test steps
 * frames, then empties the list with TakeCalls and compares it, so each comparison covers what
 * happened since the last take. Errors inside hooks, routines and loads are expected in m_log
 * instead of reaching the test.
 */
#include <gmock/gmock.h>

#include "engine/core/Multicast.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> g_calls;

std::vector<std::string> TakeCalls() {
    // Hands over the list and leaves an empty one, so the next check starts afresh.
    return std::exchange(g_calls, {});
}

class Recorder : public Component {
public:
    void Note(const std::string& a_what) { g_calls.push_back(Name() + '.' + a_what); }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool) override { Note("pause"); }
    void OnFocus(bool a_focused) override { Note(a_focused ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }
};
// The JSON below names Recorder as a key, while the other components here are added by their C++
// type.
REGISTER_TYPE(Recorder);

class Thrower : public Component {
    int ExecutionOrder() const override { return -1; }
    // A default-made handle points at nothing, and using it raises the error that the test looks
    // for in the log.
    void OnUpdate() override { Handle<Transform>()->Position(); }
};

class Idle : public Component {};

struct Lamp {
    virtual ~Lamp() = default;
};
class Bulb : public Component, public Lamp {};

// The count rises on resuming, not on starting, so it equals the number of frames the routine was
// woken in. The pointed-to integer must outlive the routine.
Routine Count(int* a_count) {
    for (;; ++*a_count) co_await NextFrame();
}

Routine Inner() {
    g_calls.emplace_back("inner");
    co_await Seconds(0.1f);
    // Thrown after a wait, so the exception arises in a resumed routine, not in the call that
    // started it.
    throw std::runtime_error("from inner");
}

Routine Outer() {
    co_await EndOfFrame();
    co_await Inner();
    g_calls.emplace_back("never");
}

// Switches off the object that runs this very routine. The body carries on to its next wait, which
// is why "still alive" is logged, and is not resumed after that.
Routine DeactivateOwner(SceneObject* a_owner) {
    co_await NextFrame();
    a_owner->SetActive(false);
    g_calls.emplace_back("still alive");
    co_await NextFrame();
    g_calls.emplace_back("never");
}

class Lifecycle : public EngineTest {
    // The list is global and outlives each fixture, so leftovers of an earlier test are dropped
    // first.
    void SetUp() override { g_calls.clear(); }
};

TEST_F(Lifecycle, HooksRunInOrder) {
    SceneObject& object = Spawn(R"({"name": "a", "Recorder": {}, "children": [{"name": "b", "Recorder": {}}]})");
    // Creation goes through the whole tree before any enabling begins, so b exists by the time a
    // is enabled.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.create", "b.create", "a.enable", "b.enable"));
    Step(1, 0.02);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a.start", "b.start", "a.fixed", "b.fixed", "a.update", "b.update", "a.late", "b.late"));
    // The posted change is delivered at the start of the next frame, ahead of the updates. A frame
    // of zero length has no fixed update.
    m_host.Post(FocusChange{false});
    Step(1, 0.0);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.blur", "b.blur", "a.update", "b.update", "a.late", "b.late"));
    // Destruction waits for the end of the frame: b still gets its update and late update, then is
    // disabled and destroyed.
    object.FindChild("b")->Destroy();
    Step(1, 0.001);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.update", "b.update", "a.late", "b.late", "b.disable", "b.destroy"));
    m_application.reset();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.pause", "a.quit", "a.disable", "a.destroy"));
}

TEST_F(Lifecycle, SearchesTakeSelfThenParentsOrChildrenByClassOrInterface) {
    SceneObject& top = SceneObject::Create("top");
    SceneObject& middle = SceneObject::Create("middle");
    SceneObject& hidden = SceneObject::Create("hidden");
    SceneObject& bottom = SceneObject::Create("bottom");
    middle.SetParent(&top);
    // Hidden is attached before bottom, so it comes first among the children once inactive objects
    // are included.
    hidden.SetParent(&middle);
    bottom.SetParent(&middle);
    hidden.SetActive(false);
    const Lamp* upper = &top.AddComponent<Bulb>();
    const Lamp* unseen = &hidden.AddComponent<Bulb>();
    const Lamp* lower = &bottom.AddComponent<Bulb>();

    EXPECT_EQ(middle.GetComponent<Lamp>(), nullptr);
    EXPECT_EQ(middle.GetComponentInParent<Lamp>(), upper);
    EXPECT_EQ(bottom.GetComponentInParent<Lamp>(), lower);
    EXPECT_EQ(middle.GetComponentInChildren<Lamp>(), lower);
    EXPECT_EQ(middle.GetComponentInChildren<Lamp>(true), unseen);
    EXPECT_THAT(top.GetComponentsInChildren<Lamp>(), ElementsAre(upper, lower));
    EXPECT_THAT(top.GetComponentsInChildren<Lamp>(true), ElementsAre(upper, unseen, lower));
}

TEST_F(Lifecycle, CreationWaitsForActivationAndTheFirstFrameForEnabling) {
    SceneObject& object = Spawn(R"({"name": "a", "active": false, "Recorder": {"m_enabled": false}})");
    Step();
    EXPECT_THAT(TakeCalls(), IsEmpty());
    object.SetActive(true);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.create"));
    object.GetComponent<Recorder>()->SetEnabled(true);
    // Zero time keeps fixed updates out of the expected list.
    Step(1, 0.0);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.enable", "a.start", "a.update", "a.late"));
}

TEST_F(Lifecycle, AnExceptionInOneHookDoesNotStopTheFrame) {
    Spawn(R"({"name": "a", "Recorder": {}})").AddComponent<Thrower>();
    Step();
    EXPECT_THAT(TakeCalls(), testing::Contains("a.update"));
    EXPECT_TRUE(m_log.Take("empty handle"));
}

TEST_F(Lifecycle, WhatIsDestroyedIsNeverTouchedAgain) {
    Idle& idle = Spawn<Idle>();
    const Handle<Idle> handle = idle;
    int steps = 0;
    int calls = 0;
    Multicast<> event;
    idle.StartRoutine(Count(&steps));
    // The callback is bound to idle and uses it by reference, so it must not run once idle is
    // gone. Destroy takes effect in the next Step, which is why the handle still holds right after
    // the first call.
    event.Add(&idle, [&] {
        ++calls;
        idle.Object().Destroy();
    });
    event();
    EXPECT_TRUE(handle);
    Step();
    // The old handle must stay empty even though a new component may sit where the old one was.
    Spawn<Idle>();  // takes over the freed slots
    Step(3);
    event();
    EXPECT_FALSE(handle);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Lifecycle, RoutinesSurviveDisablingButNotDeactivationOrStopping) {
    Idle& idle = Spawn<Idle>();
    int kept = 0;
    int stopped = 0;
    idle.StartRoutine(Count(&kept));
    idle.StartRoutine(Count(&stopped)).Stop();
    idle.SetEnabled(false);
    Step(2);
    // Kept gains two from the frames above and a third in the frame that deactivates the owner.
    // Activating it again does not revive the routine, so the count stays at 3.
    idle.StartRoutine(DeactivateOwner(&idle.Object()));
    Step();
    idle.Object().SetActive(true);
    Step(2);
    EXPECT_EQ(kept, 3);
    EXPECT_EQ(stopped, 0);
    EXPECT_THAT(TakeCalls(), ElementsAre("still alive"));
}

TEST_F(Lifecycle, AnInnerRoutineRunsInsideItsCallerAndPassesItsExceptionUp) {
    const RoutineHandle routine = Spawn<Idle>().StartRoutine(Outer());
    // The inner wait is 0.1 seconds: 0.08 falls short of it, and 0.16 in total passes it.
    RunFor(0.08);
    EXPECT_TRUE(routine.IsRunning());
    RunFor(0.08);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(TakeCalls(), ElementsAre("inner"));
    EXPECT_TRUE(m_log.Take("from inner"));
}

TEST_F(Lifecycle, ScenesLoadAndUnloadAroundWhatIsKept) {
    WriteAsset("scenes/Yard.json", R"({"objects": [{"name": "a", "Recorder": {}}, {"name": "kept"}]})");
    Scenes& scenes = Scenes::Current();
    std::vector<std::string> told;
    scenes.OnSceneLoaded.Add([&](Scene& a_scene) { told.push_back("loaded " + a_scene.Name()); });
    scenes.OnSceneUnloaded.Add([&](const std::string& a_name) { told.push_back("unloaded " + a_name); });
    const auto load = scenes.LoadAsync("Yard");
    const auto missing = scenes.LoadAsync("Nowhere");
    EXPECT_FALSE(load->IsDone());
    Step();
    EXPECT_FALSE(load->IsDone());
    // Loading takes two steps: the first stops at 0.9 with no object announced, the second
    // finishes and tells the listeners.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(told.empty());
    Step();
    ASSERT_TRUE(load->IsDone());
    EXPECT_TRUE(missing->Failed());
    EXPECT_TRUE(m_log.Take("scenes/Nowhere.json"));

    scenes.KeepAcrossLoads(*scenes.FindObject("kept"));
    // Created after the load and not marked as kept, so it goes with the scene when Yard is
    // unloaded.
    const Handle<SceneObject> late = SceneObject::Create("late");
    const auto unload = scenes.UnloadAsync("Yard");
    Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(TakeCalls().back(), "a.destroy");
    EXPECT_FALSE(late);
    EXPECT_TRUE(scenes.FindObject("kept"));
    EXPECT_THAT(told, ElementsAre("loaded Yard", "unloaded Yard"));
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPlacement) {
    SceneObject& parent = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2]})");
    SceneObject& child = Spawn(R"({"position": [5, 0, 0]})");
    child.SetParent(&parent);
    // The child is 4 along x from the parent. Undoing the quarter turn about y makes that 4 along
    // z, and undoing the scale of 2 leaves 2.
    EXPECT_LT(glm::distance(child.GetTransform().LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    parent.GetTransform().SetLocalPosition({});
    EXPECT_LT(glm::distance(child.GetTransform().Position(), Vec3(4, 0, 0)), 1e-5f);
    // The child already hangs below the parent, so this would close a loop; the move is refused
    // with a log entry.
    parent.SetParent(&child);
    EXPECT_TRUE(m_log.Take("cannot be moved"));
}

}  // namespace
