#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator/AnimatorController.h"
#include "engine/animation/animator/PropertyBinding.h"
#include "engine/scene/Component.h"

/// Runs a controller on its object and those below it, between the updates and the late updates. While disabled it
/// keeps its state and its triggers.
class Animator final : public Component {
public:
    static void Describe(Fields<Animator>& a_fields);

    bool HasController() const { return m_controller != nullptr; }
    /// Starts afresh, leaving the driven values as they are.
    void SetController(Asset<const AnimatorController> a_controller);

    /// Acted on at the next evaluation, in the order of setting. One that only another state answers waits for that
    /// state; one that the controller does not know is ignored.
    void SetTrigger(const std::string& a_name);
    void ResetTrigger(const std::string& a_name);

    /// A parameter that the controller does not declare is ignored.
    void SetFloat(const std::string& a_name, float a_value);
    void SetInt(const std::string& a_name, int a_value) { SetFloat(a_name, static_cast<float>(a_value)); }
    void SetBool(const std::string& a_name, bool a_value) { SetFloat(a_name, a_value ? 1.0f : 0.0f); }
    float GetFloat(std::string_view a_name) const;

    float Speed() const { return m_speed; }
    void SetSpeed(float a_speed) { m_speed = a_speed; }

    /// Empty before the first state.
    const std::string& StateName() const { return m_stateName; }
    bool IsLooping() const { return m_state && m_state->Loops(); }
    /// How many times the clip has played; 1 in a state that takes no time.
    float NormalizedTime() const;
    /// Whether the state is still fading in, or another is to follow it.
    bool IsInTransition() const;

    /// Whether the next evaluation will enter a state.
    bool IsAboutToChange() const;

    /// Puts back the authored values and starts afresh.
    void Rewind();
    /// Moves on and writes the values, as happens each frame.
    void Advance(float a_seconds);

private:
    friend class AnimatorSystem;

    using Pose = std::vector<std::optional<Vec4>>;  ///< by the controller's slots; nothing for what is not driven

    void OnCreate() override;

    void Bind();
    void FollowTransitions();
    bool Fire(const std::string& a_trigger);
    const AnimatorController::Transition* FindTransition(const std::string& a_trigger) const;
    void Enter(const std::string& a_stateName);
    void FoldLoops();
    bool IsFading() const { return m_state && m_time < m_state->fade; }
    void Sample(const AnimationClip* a_clip, Pose& a_pose) const;
    void WritePose();

    Asset<const AnimatorController> m_controller;
    float m_speed = 1.0f;
    bool m_followsTimeScale = false;  ///< stands still while the game is paused

    std::vector<std::string> m_triggers;
    AnimatorController::Parameters m_parameters;  ///< those that have been set
    const AnimatorController::State* m_state = nullptr;
    std::string m_stateName;
    double m_time = 0.0;      ///< seconds in the state
    bool m_settling = false;  ///< what the state does not drive is still on its way back

    bool m_bound = false;
    std::vector<PropertyBinding> m_bindings;  ///< by slot, as are the following
    std::vector<Vec4> m_fadeFrom;
    Pose m_pose;
    Pose m_blendPose;
};
