#pragma once

#include <vector>

#include "engine/animation/animator/AnimationClip.h"
#include "engine/animation/animator/PropertyBinding.h"
#include "engine/scene/Component.h"

/// Plays one clip on its object and those below, or is scrubbed through it: SetTime, then Evaluate.
class TimelinePlayer final : public Component {
public:
    static void Describe(Fields<TimelinePlayer>& a_fields);

    /// From the current time. It stops by itself on the last key, unless the clip loops.
    void Play();
    bool IsPlaying() const { return m_playing; }
    /// In seconds.
    float Duration() const { return m_timeline ? m_timeline->Length() : 0.0f; }
    void SetTime(float a_seconds) { m_time = a_seconds; }
    /// Writes the values of the current time.
    void Evaluate();

private:
    void OnUpdate() override;
    void OnDisable() override { m_playing = false; }

    void Bind();

    Asset<AnimationClip> m_timeline;

    std::vector<PropertyBinding> m_bindings;  ///< by track
    float m_time = 0.0f;
    bool m_playing = false;
};
