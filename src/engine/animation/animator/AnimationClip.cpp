/*
 * Reads animation tracks from data and works out their values at a given time. After a track is
 * read, Resolve checks its keys and turns the field's text into a component type, a field and a
 * set of channels. Apply then relies on those checks: it evaluates the keys and changes only the
 * track's own channels of the value passed in. That lets several tracks build up one value
 * together.
 */
#include "engine/animation/animator/AnimationClip.h"

#include <algorithm>

#include "engine/animation/animator/PropertyBinding.h"
#include "engine/core/Format.h"
#include "engine/core/math/Color.h"
#include "engine/scene/Transform.h"

namespace {

float Eased(AnimationKey::Ease a_ease, float a_t) {
    constexpr float k_overshoot = 1.7f;  // a tenth of the way, at its peak
    const float left = 1.0f - a_t;
    switch (a_ease) {
        case AnimationKey::Ease::In: return a_t * a_t * a_t;
        case AnimationKey::Ease::Out: return 1.0f - left * left * left;
        case AnimationKey::Ease::InOut: return SmoothStep(0.0f, 1.0f, a_t);
        // Halfway along, this gives 1 - 0.25 * (2.7 * 0.5 - 1.7) = 1.0875, already past the
        // target; at 1 it is exactly 1.
        case AnimationKey::Ease::Back: return 1.0f - left * left * ((k_overshoot + 1.0f) * left - k_overshoot);
        case AnimationKey::Ease::Step: return 0.0f;
        case AnimationKey::Ease::Linear: break;
    }
    return a_t;
}

Vec4 ReadValue(const DataReader& a_reader) {
    if (a_reader.Value().AsBool()) return Vec4(a_reader.Bool() ? 1.0f : 0.0f);
    if (a_reader.Value().AsString()) {
        const auto color = a_reader.Read<Color>();
        return {color.r, color.g, color.b, color.a};
    }
    // A single number fills all four channels, so it suits a field of any width.
    if (!a_reader.Value().AsArray()) return Vec4(a_reader.Float());

    // Components that are not given keep these defaults: [3, 5] becomes (3, 5, 0, 1).
    Vec4 value{0.0f, 0.0f, 0.0f, 1.0f};
    int channel = 0;
    for (const DataReader& item : a_reader.Items(2, 4)) value[channel++] = item.Float();
    return value;
}

/// Takes the text before the first dot off the front.
std::string_view TakeName(std::string_view& a_path) {
    const std::string_view name = a_path.substr(0, a_path.find('.'));
    // "Graphic.m_color.a" yields "Graphic" and leaves "m_color.a". Without a dot the whole text is
    // taken, and the limit keeps the removal within it.
    a_path.remove_prefix(std::min(name.size() + 1, a_path.size()));
    return name;
}

glm::bvec4 ChannelsNamed(std::string_view a_name) {
    if (a_name.empty()) return glm::bvec4(true);
    const auto index = std::string_view("xyzwrgba").find(a_name);
    if (a_name.size() != 1 || index == std::string_view::npos) throw DataError(Format("no channel \"{0}\"", a_name));
    glm::bvec4 channels(false);
    // Both spellings map to the same four channels: "g" is found at 5, and 5 % 4 = 1, the same as
    // "y".
    channels[static_cast<int>(index % 4)] = true;
    return channels;
}

}  // namespace

void Codec<AnimationKey>::Read(const DataReader& a_reader, AnimationKey& a_key) {
    const auto items = a_reader.Items(2, 3);
    a_key.time = items[0].Float();
    a_key.value = ReadValue(items[1]);
    if (items.size() > 2) items[2].ReadInto(a_key.ease);
}

void AnimationTrack::Describe(Fields<AnimationTrack>& a_fields) {
    a_fields.Field("target", &AnimationTrack::m_target).Field("field", &AnimationTrack::m_field);
    a_fields.Field("relative", &AnimationTrack::m_relative).Field("optional", &AnimationTrack::m_optional);
    a_fields.Field("keys", &AnimationTrack::m_keys).AfterRead(&AnimationTrack::Resolve);
}

void AnimationTrack::Resolve() {
    // EndTime and Evaluate both read a key without checking that there is one.
    if (m_keys.empty()) throw DataError("a track needs a key");
    // Evaluate searches by time, which needs sorted keys. Equal times pass, and make the value
    // jump.
    if (!std::ranges::is_sorted(m_keys, {}, &AnimationKey::time)) throw DataError("the keys are not in order of time");

    m_property = {.target = m_target};
    // With component and field left null, the property means the object's being active.
    if (m_field == "active") return;

    std::string_view path = m_field;
    const std::string_view typeName = TakeName(path);
    m_property.component = typeName == TypeOf<Transform>().Name() ? &TypeOf<Transform>() : TypeRegistry::Find(typeName);
    // Each TakeName shortens the path, so the type must be taken before the field, and what
    // remains afterwards is the channel. An unknown type and an unknown field both leave the field
    // null and meet the same error.
    if (m_property.component) m_property.field = m_property.component->FindField(TakeName(path));
    if (!m_property.field) throw DataError(Format("no field list has \"{0}\"", m_field));
    if (!PropertyBinding::CanDrive(*m_property.field)) throw DataError(Format("\"{0}\" cannot be animated", m_field));
    m_channels = ChannelsNamed(path);
}

void AnimationTrack::Apply(float a_seconds, Vec4 a_rest, Vec4& a_value) const {
    // The mix takes the new value where a channel is set and keeps the old one elsewhere. A
    // relative key of 5 on x, with a rest of 2, writes 7 to x and leaves y, z and w alone.
    a_value = glm::mix(a_value, Evaluate(a_seconds) + (m_relative ? a_rest : Vec4()), m_channels);
}

Vec4 AnimationTrack::Evaluate(float a_seconds) const {
    // Finds the first key later than the given time, so a key counts from its exact time, and of
    // several at one time the last wins. Before the first key and after the last, the nearest
    // value holds.
    const auto next = std::ranges::upper_bound(m_keys, a_seconds, {}, &AnimationKey::time);
    if (next == m_keys.begin()) return next->value;
    const AnimationKey& last = *std::prev(next);
    if (next == m_keys.end()) return last.value;
    // The later key's ease shapes the stretch. Between keys at 1 and 3 seconds, 1.5 is 0.25 of the
    // way, and Out turns that into 1 - 0.75 cubed, about 0.58. The times differ here, so the
    // division is valid, and the unclamped form lets Back overshoot.
    return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, a_seconds)));
}

void AnimationClip::Describe(Fields<AnimationClip>& a_fields) {
    a_fields.FIELD(loop).FIELD(tracks);
}

float AnimationClip::Length() const {
    float length = 0.0f;
    for (const AnimationTrack& track : tracks) length = std::max(length, track.EndTime());
    return length;
}
