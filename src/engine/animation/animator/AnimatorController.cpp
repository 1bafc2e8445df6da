/*
 * Declares a controller's data fields, then vets and indexes them once they are read. CheckNames
 * rejects data that refers to an unknown state or parameter, and GatherSlots merges the tracks of
 * every state's clips into one list of slots, one for each distinct property. An animator can then
 * hold its values by slot index, and find the slot of a track by the track's address.
 */
#include "engine/animation/animator/AnimatorController.h"

#include <algorithm>

#include "engine/core/Format.h"

void AnimatorController::State::Describe(Fields<State>& a_fields) {
    a_fields.FIELD(clip).FIELD(blendClip).FIELD(blendParameter).FIELD(fade).FIELD(next);
}

void AnimatorController::Transition::Describe(Fields<Transition>& a_fields) {
    a_fields.FIELD(from).FIELD(to).FIELD(trigger).FIELD(when);
}

void AnimatorController::Describe(Fields<AnimatorController>& a_fields) {
    a_fields.Field("states", &AnimatorController::m_states).Field("start", &AnimatorController::m_start);
    a_fields.Field("transitions", &AnimatorController::m_transitions);
    a_fields.Field("parameters", &AnimatorController::m_parameters);
    a_fields.AfterRead(&AnimatorController::CheckNames).AfterRead(&AnimatorController::GatherSlots);
}

const AnimatorController::State* AnimatorController::FindState(std::string_view a_name) const {
    const auto state = m_states.find(a_name);
    return state != m_states.end() ? &state->second : nullptr;
}

void AnimatorController::CheckNames() const {
    const auto requireState = [this](const std::string& a_name) {
        if (!FindState(a_name)) throw DataError(Format("no state \"{0}\"", a_name));
    };
    const auto requireParameter = [this](const std::string& a_name) {
        if (!m_parameters.contains(a_name)) throw DataError(Format("no parameter \"{0}\"", a_name));
    };

    if (!m_start.empty()) requireState(m_start);
    for (const auto& [name, state] : m_states) {
        if (!state.next.empty()) requireState(state.next);
        // The parameter's name matters only with a blend clip, so without one it may stay empty or
        // unknown.
        if (state.blendClip) requireParameter(state.blendParameter);
    }
    for (const Transition& transition : m_transitions) {
        if (!transition.from.empty()) requireState(transition.from);
        requireState(transition.to);
        for (const auto& [name, value] : transition.when) requireParameter(name);
    }
}

void AnimatorController::GatherSlots() {
    m_slots.clear();
    m_slotOfTrack.clear();
    for (const auto& [name, state] : m_states) {
        if (state.clip) AddSlots(*state.clip);
        if (state.blendClip) AddSlots(*state.blendClip);
    }
}

// Slots are only appended, so an index handed out earlier stays right while more clips are added.
void AnimatorController::AddSlots(const AnimationClip& a_clip) {
    for (const AnimationTrack& track : a_clip.tracks) {
        auto slot = std::ranges::find(m_slots, track.Property(), &Slot::property);
        if (slot == m_slots.end()) slot = m_slots.insert(slot, {track.Property()});
        // Channels add up: a track that drives x and another that drives y leave a slot with both.
        // The slot stays optional only while each of its tracks is, so a single required track
        // makes it required.
        slot->channels = glm::mix(slot->channels, glm::bvec4(true), track.Channels());
        slot->optional = slot->optional && track.IsOptional();
        m_slotOfTrack[&track] = slot - m_slots.begin();
    }
}
