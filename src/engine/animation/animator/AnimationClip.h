#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/data/Fields.h"
#include "engine/core/math/Math.h"

/// One key of a track. In data: [seconds, value] or [seconds, value, ease]. The value is a bool, a colour, a vector,
/// or one number for every channel. The ease shapes the way from the key before, and is InOut unless given.
struct AnimationKey {
    /// Back overshoots a little and settles; Step holds the earlier value.
    NESTED_ENUM(Ease, Linear, In, Out, InOut, Back, Step);

    float time = 0.0f;
    Vec4 value;
    Ease ease = Ease::InOut;
};

template <>
struct Codec<AnimationKey> {
    static void Read(const DataReader& a_reader, AnimationKey& a_key);
};

/// Names what a track drives: a field of a component, or whether an object is active.
struct AnimatedProperty {
    std::string target;
    const TypeInfo* component = nullptr;  ///< both are null for the object's being active
    const FieldInfo* field = nullptr;

    bool operator==(const AnimatedProperty&) const = default;
};

/// The keys of one property. Numbers, bools, vectors, colours and rotations (as Euler degrees) can be driven.
class AnimationTrack {
public:
    static void Describe(Fields<AnimationTrack>& a_fields);

    const AnimatedProperty& Property() const { return m_property; }
    glm::bvec4 Channels() const { return m_channels; }
    bool IsOptional() const { return m_optional; }
    float EndTime() const { return m_keys.back().time; }

    /// Sets this track's channels of the value.
    void Apply(float a_seconds, Vec4 a_rest, Vec4& a_value) const;

private:
    void Resolve();
    Vec4 Evaluate(float a_seconds) const;

    std::string m_target;     ///< the name of an object below the animator's; empty for that object itself
    std::string m_field;      ///< "CanvasGroup.m_alpha", one channel as in "Graphic.m_color.a", or "active"
    bool m_relative = false;  ///< the keys are added to the authored value
    bool m_optional = false;  ///< an object may lack the target
    std::vector<AnimationKey> m_keys;

    AnimatedProperty m_property;
    glm::bvec4 m_channels{true};
};

struct AnimationClip {
    static void Describe(Fields<AnimationClip>& a_fields);

    /// Seconds to the last key.
    float Length() const;

    bool loop = false;
    std::vector<AnimationTrack> tracks;
};
