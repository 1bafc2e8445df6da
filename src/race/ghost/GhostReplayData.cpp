/*
 * Keeps a car's run as parallel lists with one element per sample, and reads it back as whole
 * states for a rewind or as blended poses for a replay. Recording, rewinding and replaying share
 * m_sampleIndex and m_sampleTimer, so ResetSamplerState has to come between recording and a replay
 * from the start. The JSON form has no car states, so a loaded recording can be replayed but not
 * rewound.
 */
#include "race/ghost/GhostReplayData.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/data/Codec.h"
#include "race/ghost/BestLaps.h"

namespace {

/// Seconds. No lap takes longer, and the replay's clock, float seconds moved on a frame at a time, would never reach
/// the end of a recording much longer than this.
constexpr float k_longestRecording = 24.0f * 60.0f * 60.0f;

bool IsRecordedTime(float a_seconds) {
    // NaN fails both comparisons and so is refused too.
    return a_seconds >= 0.0f && a_seconds <= k_longestRecording;
}

Json WriteVectors(std::span<const Vec3> a_vectors) {
    Json::Array items;
    for (const Vec3& vector : a_vectors) {
        items.emplace_back(Json::Object{{"x", vector.x}, {"y", vector.y}, {"z", vector.z}});
    }
    return items;
}

std::vector<Vec3> ReadVectors(const DataReader& a_list) {
    std::vector<Vec3> vectors;
    for (const DataReader& item : a_list.Items()) {
        vectors.emplace_back(item.Member("x").Float(), item.Member("y").Float(), item.Member("z").Float());
    }
    return vectors;
}

// Angles wrap, so they need their own blend: a plain Lerp halfway from 350 to 10 degrees would
// give 180 instead of 0.
Vec3 LerpAngles(Vec3 a_from, Vec3 a_to, float a_fraction) {
    return {LerpAngle(a_from.x, a_to.x, a_fraction), LerpAngle(a_from.y, a_to.y, a_fraction),
            LerpAngle(a_from.z, a_to.z, a_fraction)};
}

}  // namespace

std::shared_ptr<GhostReplayData> GhostReplayData::GetTrackGhostData(std::string_view a_trackId, int a_laps) {
    const Path file = BestLaps::GhostFile(a_trackId, a_laps);
    if (!Files::Exists(file)) return nullptr;
    const std::string name = file.filename().string();
    try {
        const auto text = Files::Read(file, k_maxFileBytes);
        if (!text)
            throw DataError(
                Format("{0}: it cannot be read whole as a plain file of at most {1} bytes", name, k_maxFileBytes));
        return std::make_shared<GhostReplayData>(FromJson(Json::Parse(*text, name), name));
    } catch (const DataError& error) {
        Log::Warning("GhostReplayData: setting aside the ghost file {0}", error.what());
        Files::SetAside(file);
        return nullptr;
    }
}

GhostReplayData GhostReplayData::FromJson(const Json& a_json, std::string a_source) {
    const DataReader file(a_json, std::move(a_source));
    GhostReplayData data;
    // The car's GUID and the lap time are looked up with Find, so a file may lack them.
    if (const auto guid = file.Find("m_carGuid")) {
        data.m_carGuid.Set(guid->Member("m_bytes").Read<std::vector<std::uint8_t>>());
    }
    file.Member("m_times").ReadInto(data.m_times);
    data.m_positions = ReadVectors(file.Member("m_positions"));
    data.m_rotations = ReadVectors(file.Member("m_rotations"));
    file.Member("m_drifts").ReadInto(data.m_drifts);
    if (const auto lapTime = file.Find("m_lapTime")) data.m_lapTime = lapTime->Float();

    const std::size_t count = data.m_times.size();
    if (count == 0) file.Fail("it has no samples");
    if (!std::ranges::all_of(data.m_times, IsRecordedTime)) file.Fail("a time is not one that a lap can have");
    // UpdateReplayState uses one index for all four lists, so a shorter one would be read past its
    // end.
    if (data.m_positions.size() != count || data.m_rotations.size() != count || data.m_drifts.size() != count) {
        file.Fail("its lists are of unequal length");
    }
    return data;
}

Json GhostReplayData::ToJson() const {
    // The member function hides the free ToJson overloads, hence the leading colons.
    Json json = Json::Object{{"m_carGuid", Json::Object{{"m_bytes", ::ToJson(m_carGuid.ToByteArray())}}},
                             {"m_times", ::ToJson(m_times)},
                             {"m_positions", WriteVectors(m_positions)},
                             {"m_rotations", WriteVectors(m_rotations)},
                             {"m_drifts", ::ToJson(m_drifts)}};
    if (m_lapTime) json.Set("m_lapTime", *m_lapTime);
    return json;
}

void GhostReplayData::ResetSamplerState() {
    m_sampleIndex = 0;
    m_sampleTimer = 0.0f;
}

void GhostReplayData::Resize(std::size_t a_numSamples) {
    m_times.resize(a_numSamples);
    m_positions.resize(a_numSamples);
    m_rotations.resize(a_numSamples);
    m_drifts.resize(a_numSamples);
    m_carStateDatas.resize(a_numSamples);
}

void GhostReplayData::AddFrameData(float a_deltaTime, const CarMotionData& a_state, float a_driftAngleMultiplier) {
    // The first step after a rewind cuts the lists back to m_sampleIndex samples, which makes the
    // state that RewindState returned last the newest one kept. At index 0 nothing is kept.
    if (std::exchange(m_rewound, false)) Resize(m_sampleIndex);
    // Taken before the lists grow, this is the index of the sample about to be added.
    m_sampleIndex = NumSamples();
    m_sampleTimer += a_deltaTime;
    m_times.push_back(m_sampleTimer);
    m_positions.push_back(a_state.physicsPosition);
    m_rotations.push_back(ToEuler(a_state.physicsRotation));
    m_drifts.push_back(a_state.drift * a_driftAngleMultiplier);
    m_carStateDatas.emplace_back(a_state);
}

GhostReplayData::Rewound GhostReplayData::RewindState(float a_deltaTime) {
    m_rewound = true;
    m_sampleTimer = std::max(m_sampleTimer - a_deltaTime, 0.0f);
    // Steps back until the sample at the index no longer ends after the timer. With samples at 1,
    // 2, 3 and 4 seconds, rewinding 1.5 from the end sets the timer to 2.5 and the index to 1, and
    // sample 0 is returned. An empty recording makes at() throw.
    while (m_sampleTimer < m_times.at(m_sampleIndex)) {
        m_sampleIndex = std::max(m_sampleIndex - 1, 0);
        // Leaving here also ends the loop: the index can't go below 0, and the timer may still be
        // less than the first time.
        if (m_sampleIndex == 0) return {m_carStateDatas.at(0), true};
    }
    return {m_carStateDatas.at(std::max(m_sampleIndex - 1, 0)), false};
}

bool GhostReplayData::UpdateReplayState(float a_deltaTime, Vec3& a_position, Vec3& a_rotation, float& a_drift) {
    // With no samples the replay counts as finished and the outputs are left untouched.
    if (m_times.empty()) return true;
    m_sampleTimer += a_deltaTime;
    const int last = NumSamples() - 1;
    if (a_deltaTime > 0.0f) {
        while (m_sampleIndex < last && m_sampleTimer > m_times[m_sampleIndex]) ++m_sampleIndex;
    } else if (a_deltaTime < 0.0f) {
        while (m_sampleIndex > 0 && m_sampleTimer < m_times[m_sampleIndex]) --m_sampleIndex;
    }

    const int to = m_sampleIndex;
    // In forward play the timer lies between these two: at 2.5 seconds with samples at 1, 2 and 3,
    // they are samples 1 and 2, and the fraction is 0.5. At index 0 both are the first sample, so
    // the blend is between equal values.
    const int from = std::max(to - 1, 0);
    const float fraction = InverseLerp(m_times[from], m_times[to], m_sampleTimer);
    a_position = Lerp(m_positions[from], m_positions[to], fraction);
    a_rotation = LerpAngles(m_rotations[from], m_rotations[to], fraction);
    a_drift = Lerp(m_drifts[from], m_drifts[to], fraction);
    // The forward loop stops short of the last sample only when the timer has not passed the one
    // it stopped at, so this is true only beyond the end.
    return a_deltaTime > 0.0f && m_sampleTimer > m_times[to];
}
