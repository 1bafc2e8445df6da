/*
 * Samples the tracks of a clip at one time and writes the results to the properties bound to them.
 * OnUpdate moves the time, and both it and Play end in Evaluate, which binds on first use.
 */
#include "engine/animation/timeline/TimelinePlayer.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

REGISTER_TYPE(TimelinePlayer);

void TimelinePlayer::Describe(Fields<TimelinePlayer>& a_fields) {
    a_fields.Base<Component>().FIELD(m_timeline);
}

void TimelinePlayer::Play() {
    m_playing = m_timeline && IsActiveAndEnabled();
    Evaluate();
}

void TimelinePlayer::Evaluate() {
    if (!m_timeline) return;
    if (m_bindings.empty()) Bind();
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        PropertyBinding& binding = m_bindings[i];
        if (!binding) continue;
        Vec4 value = binding.Get();
        m_timeline->tracks[i].Apply(m_time, binding.Rest(), value);
        binding.Set(value);
    }
}

void TimelinePlayer::OnUpdate() {
    if (!m_playing) return;
    m_time += Time::Delta();
    if (m_timeline->loop) {
        m_time = Repeat(m_time, Duration());
    } else if (m_time >= Duration()) {
        // Set back to the end so that the Evaluate below writes the last key: 2.03 s into a 2 s
        // clip becomes 2 s.
        m_time = Duration();
        m_playing = false;
    }
    Evaluate();
}

void TimelinePlayer::Bind() {
    for (const AnimationTrack& track : m_timeline->tracks) {
        // A binding without a target is kept too, because Evaluate pairs bindings with tracks by
        // index; it skips the empty ones.
        if (!m_bindings.emplace_back(Object(), track.Property(), track.Channels()) && !track.IsOptional()) {
            Log::Error("TimelinePlayer: {0} lacks a target of its timeline", Object().FullName());
        }
    }
}
