/*
 * Checks that an animator plays clips onto the fields of an object and its children, moves between
 * states and rejects bad controllers. Each test builds an object at (1, 2, 3) with a child Lamp
 * from a JSON controller, then advances it by hand or by frames. Expected positions are worked out
 * from that authored start, which relative keys, blends and fades all refer to.
 */
#include <limits>

#include "engine/animation/animator/Animator.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

class AnimatorTest : public EngineTest {
protected:
    // a_controller is pasted in as JSON, so it must be a complete value. Position() reads the
    // newest object; if Spawn throws, m_object keeps its former value.
    Animator& Make(const std::string& a_controller) {
        m_object = &Spawn(R"({"position": [1, 2, 3], "children": [{"name": "Lamp"}], "Animator": {"m_controller": )" +
                          a_controller + "}}");
        return *m_object->GetComponent<Animator>();
    }

    Vec3 Position() const { return m_object->GetTransform().Position(); }

    SceneObject* m_object = nullptr;
};

// Blink lights Lamp for the first half of each one-second loop. No transitions are listed, so the
// tests enter a state by a trigger that bears its name.
constexpr auto k_slider = R"({"states": {
    "Rest": {"fade": 1},
    "Blink": {"clip": {"loop": true, "tracks": [
        {"target": "Lamp", "field": "active", "keys": [[0, true], [0.5, false, "Step"], [1, false]]}]}},
    "Slide": {"clip": {"tracks": [
        {"field": "Transform.m_localPosition.x", "relative": true, "keys": [[0, 0], [1, 10, "Linear"]]}]}}}})";

TEST_F(AnimatorTest, DrivesOnlyItsChannelsAndFadesBackToTheAuthoredValue) {
    Animator& animator = Make(k_slider);
    animator.SetTrigger("Slide");
    animator.Advance(0.5f);
    // Halfway through the clip, x is the authored 1 plus 5.
    EXPECT_EQ(Position(), Vec3(6, 2, 3));

    m_object->GetTransform().SetLocalPosition({0, 7, 3});
    animator.Advance(2.0f);
    // The final 10 is added to the authored 1, not to the 0 just written. The 7 in y stays because
    // no track drives it.
    EXPECT_EQ(Position(), Vec3(11, 7, 3));

    animator.SetTrigger("Rest");
    animator.Advance(0.5f);
    EXPECT_TRUE(animator.IsInTransition());
    // Half of the one-second fade from 11 back to 1 gives 6.
    EXPECT_EQ(Position().x, 6);
    animator.Advance(0.5f);
    EXPECT_EQ(Position().x, 1);

    m_object->GetTransform().SetLocalPosition({4, 0, 0});
    animator.Advance(0.5f);
    EXPECT_EQ(Position().x, 4) << "a settled state leaves alone what it does not drive";
}

TEST_F(AnimatorTest, LoopsWhileTheGameIsPausedButNotWhileDisabled) {
    Animator& animator = Make(k_slider);
    const SceneObject& lamp = *m_object->FindChild("Lamp");
    Time::SetScale(0.0f);
    animator.SetTrigger("Blink");
    // The checks fall at 0.45, 0.9, 1.35 and 1.8 s; the last two wrap to 0.35 and 0.8. With a time
    // scale of 0 this needs unscaled time.
    for (const bool lit : {true, false, true, false}) {
        RunFor(0.45);
        EXPECT_EQ(lamp.IsActiveSelf(), lit);
    }
    // Had it gone on, it would reach 2.25 s, which wraps to 0.25 where Lamp is lit.
    animator.SetEnabled(false);
    RunFor(0.45);
    EXPECT_FALSE(lamp.IsActiveSelf());
}

TEST_F(AnimatorTest, TheLastTriggerWinsAndTopSpeedEndsItAtOnce) {
    Animator& animator = Make(k_slider);
    for (const char* trigger : {"Slide", "Blink", "Slide", "Rest", "Unknown"}) animator.SetTrigger(trigger);
    // With Rest withdrawn and Unknown naming no state, Slide is the last trigger that counts.
    animator.ResetTrigger("Rest");
    animator.SetSpeed(std::numeric_limits<float>::max());
    Step(3);
    EXPECT_EQ(animator.StateName(), "Slide");
    EXPECT_EQ(Position().x, 11);
}

TEST_F(AnimatorTest, FollowsTransitionsAndBlendsByParameter) {
    Animator& animator = Make(R"({"start": "Off", "parameters": {"Armed": 0, "Amount": 0},
        "transitions": [{"from": "Off", "to": "Ready", "when": {"Armed": 1}},
                        {"from": "Ready", "to": "Flash", "trigger": "Go"}],
        "states": {"Off": {}, "Ready": {}, "Flash": {"next": "On"}, "On": {"blendParameter": "Amount",
            "blendClip": {"tracks": [{"field": "Transform.m_localPosition", "keys": [[0, [5, 2, 3]]]}]}}}})");
    // Go has no transition out of Off, so nothing moves yet. It is kept waiting: without being set
    // again, it later takes Ready to Flash.
    animator.SetTrigger("Go");
    Step(2);
    EXPECT_EQ(animator.StateName(), "Off");

    animator.SetBool("Armed", true);
    animator.SetFloat("Amount", 0.25f);
    for (const char* state : {"Ready", "Flash", "On"}) {
        Step();
        EXPECT_EQ(animator.StateName(), state);
    }
    // An Amount of 0.25 goes a quarter of the way from the authored 1 to the clip's 5: 1 + 0.25 *
    // 4 = 2.
    EXPECT_EQ(Position().x, 2);
}

TEST_F(AnimatorTest, ReportsBadData) {
    const auto playing = [](const std::string& a_track) {
        return R"({"start": "A", "states": {"A": {"clip": {"tracks": [)" + a_track + "]}}}}";
    };
    // In order: an unknown field, a track without keys, a field that cannot be animated, keys out
    // of time order, and a start state that is not defined. Each must fail while the object is
    // spawned, not later in play.
    for (const std::string& controller :
         {playing(R"({"field": "Transform.m_size", "keys": [[0, 1]]})"), playing(R"({"field": "active", "keys": []})"),
          playing(R"({"field": "Animator.m_controller", "keys": [[0, 1]]})"),
          playing(R"({"field": "active", "keys": [[1, 1], [0, 1]]})"), std::string(R"({"start": "Nowhere"})")}) {
        EXPECT_THROW(Make(controller), DataError) << controller;
    }

    Make(playing(R"({"target": "Horn", "field": "active", "optional": true, "keys": [[0, 1]]})"));
    Make(playing(R"({"target": "Bell", "field": "active", "keys": [[0, 1]]})"));
    Step(2);
    // A missing target is not fatal: the optional Horn is passed over in silence, and Bell is
    // reported once though two frames run.
    EXPECT_EQ(m_log.TakeErrors().size(), 1u);
}

}  // namespace
