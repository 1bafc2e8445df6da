#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/animator/AnimationClip.h"
#include "engine/scene/Assets.h"

/// A state machine of clips, shared by the animators that run it. A trigger that is named after a state leads there
/// from anywhere, so most controllers need no transitions of their own:
///
///     {"states": {
///       "Normal":  {"fade": 0.1},
///       "Pressed": {"fade": 0.05, "clip": {"tracks": [{"field": "Transform.m_localScale", "keys": [[0, 0.95]]}]}}}}
///
/// Whatever another state drives and this one does not goes back to its authored value.
class AnimatorController {
public:
    /// Numbers by name; a bool is 0 or 1.
    using Parameters = std::map<std::string, float, std::less<>>;

    struct State {
        static void Describe(Fields<State>& a_fields);

        float Length() const { return clip ? clip->Length() : 0.0f; }
        bool Loops() const { return clip && clip->loop; }

        Asset<const AnimationClip> clip;
        Asset<const AnimationClip> blendClip;  ///< mixed in as the parameter goes from 0 to 1
        std::string blendParameter;
        float fade = 0.0f;  ///< seconds in which it takes over from the values that it finds
        std::string next;   ///< the state that follows once the clip has played
    };

    /// Taken when all that it asks for holds. Without a trigger it never leads back into the state that is playing.
    struct Transition {
        static void Describe(Fields<Transition>& a_fields);

        std::string from;  ///< empty for any state
        std::string to;
        std::string trigger;
        Parameters when;  ///< values that the parameters must have
    };

    /// One of the properties that the clips drive.
    struct Slot {
        AnimatedProperty property;
        glm::bvec4 channels{false};
        bool optional = true;
    };

    static void Describe(Fields<AnimatorController>& a_fields);

    const State* FindState(std::string_view a_name) const;
    /// Empty when nothing plays until the first trigger.
    const std::string& StartState() const { return m_start; }
    std::span<const Transition> Transitions() const { return m_transitions; }
    const Parameters& DefaultParameters() const { return m_parameters; }

    std::span<const Slot> Slots() const { return m_slots; }
    std::size_t SlotOf(const AnimationTrack& a_track) const { return m_slotOfTrack.at(&a_track); }

private:
    void CheckNames() const;
    void GatherSlots();
    void AddSlots(const AnimationClip& a_clip);

    std::map<std::string, State, std::less<>> m_states;
    std::string m_start;
    std::vector<Transition> m_transitions;  ///< the first that fits is taken
    Parameters m_parameters;

    std::vector<Slot> m_slots;
    std::map<const AnimationTrack*, std::size_t> m_slotOfTrack;
};
