/*
 * Plays a controller's states by writing blended clip values to bound properties. AnimatorSystem
 * calls Advance in the animation phase; it binds on first use, follows transitions, moves the
 * clock and writes the pose. Triggers and parameters set between frames are only stored, and take
 * effect at the next Advance. Bindings, poses and fade values share one slot numbering, which
 * comes from the controller, so they must stay the same length and order.
 */
#include "engine/animation/animator/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

class AnimatorSystem final : public System {
public:
    void Add(Animator& a_animator) { m_animators.emplace_back(a_animator); }

    void OnPhase(FramePhase a_phase) override {
        if (a_phase != FramePhase::Animation) return;
        // Handles equal to an empty one are removed before the loop follows the entries.
        std::erase(m_animators, Handle<Animator>());
        // A frame of 0.5 seconds moves an unscaled animator by 0.1. Animators that follow the time
        // scale use Time::Delta() without this cap.
        const float unscaled = std::min(Time::UnscaledDelta(), k_longestStep);
        // By index: a clip may activate an object with an animator of its own.
        for (std::size_t i = 0; i < m_animators.size(); ++i) {
            Animator& animator = *m_animators[i];
            if (!animator.IsActiveAndEnabled()) continue;
            Log::Guard([&] { animator.Advance(animator.m_followsTimeScale ? Time::Delta() : unscaled); });
        }
    }

private:
    /// Seconds. The long frame that loads a screen must not swallow its entrance.
    static constexpr float k_longestStep = 0.1f;

    std::vector<Handle<Animator>> m_animators;
};

REGISTER_TYPE(Animator);

void Animator::Describe(Fields<Animator>& a_fields) {
    a_fields.Base<Component>().FIELD(m_controller).FIELD(m_speed).FIELD(m_followsTimeScale).METHOD(SetTrigger);
}

void Animator::OnCreate() {
    World::Service<AnimatorSystem>().Add(*this);
}

// Forgets everything tied to the previous controller, including pending triggers and set
// parameters, so those must be set after this call. The next Advance binds again and enters the
// start state. The argument is a copy, which lets Rewind pass m_controller itself.
void Animator::SetController(Asset<const AnimatorController> a_controller) {
    m_controller = std::move(a_controller);
    m_triggers.clear();
    m_parameters.clear();
    m_state = nullptr;
    m_stateName.clear();
    m_bound = false;
    m_bindings.clear();
}

void Animator::SetTrigger(const std::string& a_name) {
    if (!m_controller || a_name.empty()) return;
    const auto transitions = m_controller->Transitions();
    // A trigger is accepted if a transition from any state names it, or a state bears its name. It
    // may therefore wait in the queue until a fitting state is reached.
    const bool isAwaited = std::ranges::count(transitions, a_name, &AnimatorController::Transition::trigger) > 0;
    if (!isAwaited && !m_controller->FindState(a_name)) return;
    // Removing it first keeps each name in the queue once and moves a repeated one to the end: A,
    // B and then A again leaves B, A.
    ResetTrigger(a_name);
    m_triggers.push_back(a_name);
}

void Animator::ResetTrigger(const std::string& a_name) {
    std::erase(m_triggers, a_name);
}

void Animator::SetFloat(const std::string& a_name, float a_value) {
    // A name the controller does not declare is ignored.
    if (m_controller && m_controller->DefaultParameters().contains(a_name)) m_parameters[a_name] = a_value;
}

float Animator::GetFloat(std::string_view a_name) const {
    if (const auto set = m_parameters.find(a_name); set != m_parameters.end()) return set->second;
    if (!m_controller) return 0.0f;
    const auto declared = m_controller->DefaultParameters().find(a_name);
    return declared != m_controller->DefaultParameters().end() ? declared->second : 0.0f;
}

// Counts turns for a looping state, so 2.5 means halfway through the third. Without a state or a
// length it returns 1, which lets a state with no length move on at once.
float Animator::NormalizedTime() const {
    const float length = m_state ? m_state->Length() : 0.0f;
    if (length <= 0.0f) return 1.0f;
    return static_cast<float>(std::min<double>(m_time / length, std::numeric_limits<float>::max()));
}

bool Animator::IsInTransition() const {
    // A state with a next state counts as in transition for as long as it plays, not just while
    // fading.
    return IsFading() || (m_state && !m_state->next.empty());
}

// Looks ahead without changing anything: true before binding, when a queued trigger can fire now,
// or when an untriggered transition holds. A state about to end and move to its next one is not
// counted.
bool Animator::IsAboutToChange() const {
    if (!m_controller) return false;
    const auto isAnswered = [this](const std::string& a_trigger) {
        return FindTransition(a_trigger) || m_controller->FindState(a_trigger);
    };
    return !m_bound || std::ranges::any_of(m_triggers, isAnswered) || FindTransition({});
}

void Animator::Rewind() {
    // The authored values must go back before SetController, which clears the bindings that hold
    // them.
    for (PropertyBinding& binding : m_bindings) binding.Set(binding.Rest());
    SetController(m_controller);
}

void Animator::Advance(float a_seconds) {
    if (!m_controller) return;
    if (!m_bound) Bind();
    // Transitions are followed before the clock moves, so a clip that reaches its end has that
    // pose written before its next state takes over.
    FollowTransitions();
    if (!m_state) return;
    // A negative speed counts as zero; clips do not play backwards.
    m_time += static_cast<double>(a_seconds) * std::max(m_speed, 0.0f);
    FoldLoops();
    WritePose();
}

void Animator::FoldLoops() {
    // After a sprint through a loop its clock would be too coarse to play on, so it keeps only the turns that count:
    // one to show that the clip has played, and enough to be past the fade.
    constexpr double k_mostTurns = 1024.0;
    const double length = m_state->Length();
    if (!m_state->Loops() || length <= 0.0 || m_time < k_mostTurns * length) return;
    // With a length of 0.5 and a fade of 1.2, three turns are kept: a clock of 512.2 becomes 1.5 +
    // 0.2 = 1.7. The place within the loop is unchanged, and NormalizedTime stays at 1 or more.
    const double turns = std::max(1.0, std::ceil(m_state->fade / length));
    m_time = turns * length + std::fmod(m_time, length);
}

void Animator::Bind() {
    m_bound = true;
    for (const auto& [property, channels, optional] : m_controller->Slots()) {
        // A failed binding keeps its place, because slots are found by index. Only a property that
        // is not optional is reported.
        if (m_bindings.emplace_back(Object(), property, channels) || optional) continue;
        Log::Error("Animator: {0} has no {1} to drive at \"{2}\"", Object().FullName(),
                   property.component ? property.component->Name() : "object", property.target);
    }
    // Entered after the bindings exist, since Enter reads their current values.
    if (!m_controller->StartState().empty()) Enter(m_controller->StartState());
}

// A finished state moves on first, then queued triggers are tried in order, and at most one
// untriggered transition comes last. Each Enter changes the state that later tests see, so when
// several fire in one call the last one decides. Triggers that cannot fire stay queued.
void Animator::FollowTransitions() {
    if (m_state && !m_state->next.empty() && !IsFading() && NormalizedTime() >= 1.0f) Enter(m_state->next);
    std::erase_if(m_triggers, [this](const std::string& a_trigger) { return Fire(a_trigger); });
    if (const auto* transition = FindTransition({})) Enter(transition->to);
}

bool Animator::Fire(const std::string& a_trigger) {
    const auto* transition = FindTransition(a_trigger);
    if (!transition && !m_controller->FindState(a_trigger)) return false;
    // A transition that holds comes before a state of the same name. If none holds, the state is
    // entered directly, whatever the current one is.
    Enter(transition ? transition->to : a_trigger);
    return true;
}

const AnimatorController::Transition* Animator::FindTransition(const std::string& a_trigger) const {
    // Compares exactly: a wanted 1 is not met by 0.999.
    const auto holds = [this](const auto& a_wanted) { return GetFloat(a_wanted.first) == a_wanted.second; };
    for (const auto& transition : m_controller->Transitions()) {
        // An untriggered transition to the current state is skipped, or it would enter the state
        // again each frame and hold its clock at the start.
        if (transition.trigger != a_trigger || (a_trigger.empty() && transition.to == m_stateName)) continue;
        if (!transition.from.empty() && transition.from != m_stateName) continue;
        if (std::ranges::all_of(transition.when, holds)) return &transition;
    }
    return nullptr;
}

void Animator::Enter(const std::string& a_stateName) {
    // If no state is found, m_state is null and Advance stops before writing a pose.
    m_state = m_controller->FindState(a_stateName);
    m_stateName = a_stateName;
    m_time = 0.0;
    m_settling = true;
    m_fadeFrom.resize(m_bindings.size());
    // Takes the values as they stand, so a fade that interrupts another starts from what is shown
    // and does not jump.
    std::ranges::transform(m_bindings, m_fadeFrom.begin(), &PropertyBinding::Get);
}

void Animator::Sample(const AnimationClip* a_clip, Pose& a_pose) const {
    a_pose.assign(m_bindings.size(), std::nullopt);
    if (!a_clip) return;
    const double length = a_clip->Length();
    // At 2.5 seconds, a looping clip of length 1 is read at 0.5 and any other is held at 1.
    const double seconds = a_clip->loop && length > 0.0 ? std::fmod(m_time, length) : std::min(m_time, length);
    for (const AnimationTrack& track : a_clip->tracks) {
        const std::size_t slot = m_controller->SlotOf(track);
        const Vec4 rest = m_bindings[slot].Rest();
        // The first track on a slot starts from the authored value and later ones add to the
        // result, so channels without a track keep what was authored. Slots without tracks stay
        // empty.
        if (!a_pose[slot]) a_pose[slot] = rest;
        track.Apply(static_cast<float>(seconds), rest, *a_pose[slot]);
    }
}

void Animator::WritePose() {
    Sample(m_state->clip.get(), m_pose);
    Sample(m_state->blendClip.get(), m_blendPose);
    const float blend = m_state->blendClip ? GetFloat(m_state->blendParameter) : 0.0f;
    const bool fading = IsFading();
    const float fade = fading ? SmoothStep(0.0f, 1.0f, static_cast<float>(m_time / m_state->fade)) : 1.0f;
    // True for the first write after Enter, throughout a fade, and for one write after it. Slots
    // that the new state does not drive are thus brought fully back to rest, and then left alone.
    const bool settling = std::exchange(m_settling, fading);

    for (std::size_t slot = 0; slot < m_bindings.size(); ++slot) {
        if (!m_pose[slot] && !m_blendPose[slot] && !settling) continue;
        const Vec4 rest = m_bindings[slot].Rest();
        // An empty slot stands at rest. Poses of 10 and 20 with a blend of 0.25 give 12.5; halfway
        // through a fade from 0, 6.25 is written.
        const Vec4 value = Lerp(m_pose[slot].value_or(rest), m_blendPose[slot].value_or(rest), blend);
        m_bindings[slot].Set(fading ? Lerp(m_fadeFrom[slot], value, fade) : value);
    }
}
