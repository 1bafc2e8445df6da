#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Assets.h"

class AudioMixer;

/// A volume control that sources, and other groups, are routed through.
class AudioMixerGroup final : public Trackable {
public:
    AudioMixerGroup(AudioMixer& a_mixer, std::string a_name, const AudioMixerGroup* a_output);

    const std::string& Name() const { return m_name; }
    AudioMixer& Mixer() const { return m_mixer; }
    /// The factor that this group and those it feeds apply together.
    float Gain() const;

private:
    friend class AudioMixer;

    AudioMixer& m_mixer;
    std::string m_name;
    const AudioMixerGroup* m_output;  ///< in the same mixer, or in the one that it keeps alive
    std::string m_volumeParameter;    ///< empty: not exposed
    float m_decibels = 0.0f;
};

/// A tree of groups, whose volumes code reaches through named parameters. ADDRESS.json holds it:
///
///     {
///       "m_outputMixer": "mixers/Main", "m_outputGroup": "Effects",      optional: where this mixer's sound goes
///       "m_root": {"m_name": "All", "m_children": [{"m_name": "Menu", "m_decibels": -3, "m_parameter": "MenuVolume"}]}
///     }
class AudioMixer {
public:
    /// A group at or below this is silent.
    static constexpr float k_silenceDecibels = -80.0f;

    static Asset<AudioMixer> Load(const std::string& a_address);

    /// The first of that name, parents before children; null when there is none.
    AudioMixerGroup* FindGroup(std::string_view a_name);
    /// In decibels. Writing a parameter that no group exposes does nothing.
    void SetParameter(std::string_view a_name, float a_decibels);
    std::optional<float> Parameter(std::string_view a_name) const;

private:
    struct GroupData;
    struct Data;

    void AddGroups(const GroupData& a_data, const AudioMixerGroup* a_output);

    Asset<AudioMixer> m_outputMixer;
    std::deque<AudioMixerGroup> m_groups;
};

float DecibelsToGain(float a_decibels);
