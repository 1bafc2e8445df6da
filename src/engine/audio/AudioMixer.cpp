/*
 * Loads a tree of volume groups from JSON and multiplies their gains on the way to the output.
 * AddGroups flattens the tree into one deque, in which each group points to the one it feeds; the
 * root feeds a group of another mixer if the data names one. Lookups by name or parameter scan
 * that deque and take the first match.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

struct AudioMixer::GroupData {
    std::string m_name;
    float m_decibels = 0.0f;
    std::string m_parameter;
    std::vector<GroupData> m_children;

    static void Describe(Fields<GroupData>& a_fields) {
        a_fields.FIELD(m_name).FIELD(m_decibels).FIELD(m_parameter).FIELD(m_children);
    }
};

struct AudioMixer::Data {
    Asset<AudioMixer> m_outputMixer;
    std::string m_outputGroup;
    GroupData m_root;

    static void Describe(Fields<Data>& a_fields) { a_fields.FIELD(m_outputMixer).FIELD(m_outputGroup).FIELD(m_root); }
};

float DecibelsToGain(float a_decibels) {
    // 0 dB gives 1, -20 dB gives 0.1.
    return std::pow(10.0f, a_decibels / 20.0f);
}

AudioMixerGroup::AudioMixerGroup(AudioMixer& a_mixer, std::string a_name, const AudioMixerGroup* a_output)
    : m_mixer(a_mixer), m_name(std::move(a_name)), m_output(a_output) {}

float AudioMixerGroup::Gain() const {
    // The formula never reaches zero, and would still give 0.0001 at -80 dB, so silence is a case
    // of its own.
    if (m_decibels <= AudioMixer::k_silenceDecibels) return 0.0f;
    // Follows the outputs until a group has none: -20 dB feeding a group at -20 dB gives 0.1 * 0.1
    // = 0.01.
    return DecibelsToGain(m_decibels) * (m_output ? m_output->Gain() : 1.0f);
}

Asset<AudioMixer> AudioMixer::Load(const std::string& a_address) {
    const std::string file = a_address + ".json";
    const auto data = FromJson<Data>(Assets::ReadJson(file), file);
    const AudioMixerGroup* output = data.m_outputMixer ? data.m_outputMixer->FindGroup(data.m_outputGroup) : nullptr;
    if (data.m_outputMixer && !output) throw DataError(file + ": m_outputGroup: the output mixer has no such group");

    auto mixer = std::make_shared<AudioMixer>();
    // Keeps the other mixer alive, because the root group holds a plain pointer into it.
    mixer->m_outputMixer = data.m_outputMixer;
    mixer->AddGroups(data.m_root, output);
    return mixer;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view a_name) {
    const auto group = std::ranges::find(m_groups, a_name, &AudioMixerGroup::m_name);
    return group != m_groups.end() ? &*group : nullptr;
}

void AudioMixer::SetParameter(std::string_view a_name, float a_decibels) {
    const auto group = std::ranges::find(m_groups, a_name, &AudioMixerGroup::m_volumeParameter);
    if (group != m_groups.end()) group->m_decibels = a_decibels;
}

std::optional<float> AudioMixer::Parameter(std::string_view a_name) const {
    const auto group = std::ranges::find(m_groups, a_name, &AudioMixerGroup::m_volumeParameter);
    return group != m_groups.end() ? std::optional(group->m_decibels) : std::nullopt;
}

void AudioMixer::AddGroups(const GroupData& a_data, const AudioMixerGroup* a_output) {
    // A deque does not move its elements when it grows at the end, so this reference, and the
    // pointers that the children keep to it, stay valid through the recursion.
    AudioMixerGroup& group = m_groups.emplace_back(*this, a_data.m_name, a_output);
    group.m_decibels = a_data.m_decibels;
    group.m_volumeParameter = a_data.m_parameter;
    for (const GroupData& child : a_data.m_children) AddGroups(child, &group);
}
