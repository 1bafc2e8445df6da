#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/data/Json.h"
#include "foundation/guid/GUID.h"
#include "race/sim/CarStateData.h"

/// A car's race, step by step: what a rewind runs back through, and what a ghost replays.
class GhostReplayData {
public:
    struct Rewound {
        CarStateData state;
        bool reachedStart = false;
    };

    explicit GhostReplayData(GUID a_carGuid = {}) : m_carGuid(std::move(a_carGuid)) {}

    /// The longest file read. A recording takes about 5 KB a second, so this holds over 25 minutes of driving, where a
    /// lap takes under two; while it is read, it takes about 13 times its size.
    static constexpr std::uintmax_t k_maxFileBytes = 8 << 20;

    /// The stored best lap, or null when there is none that can be used. A file that cannot be used is set aside.
    static std::shared_ptr<GhostReplayData> GetTrackGhostData(std::string_view a_trackId, int a_laps);
    /// The file's form, which leaves the states out. Reading throws DataError unless there is a lap to replay.
    static GhostReplayData FromJson(const Json& a_json, std::string a_source);
    Json ToJson() const;

    int NumSamples() const { return static_cast<int>(m_times.size()); }
    const GUID& Guid() const { return m_carGuid; }
    std::span<const float> Times() const { return m_times; }
    std::span<const Vec3> Positions() const { return m_positions; }
    std::span<const Vec3> Rotations() const { return m_rotations; }
    std::span<const float> Drifts() const { return m_drifts; }
    std::span<const CarStateData> CarStateDatas() const { return m_carStateDatas; }
    /// The lap's time as the race timed it, for a stored best lap; a ghost stored by an older game has none.
    std::optional<float> LapTime() const { return m_lapTime; }
    void SetLapTime(float a_seconds) { m_lapTime = a_seconds; }

    /// Seconds into the recording.
    float SampleTimer() const { return m_sampleTimer; }
    void ResetSamplerState();
    /// Drops whatever a rewind has undone, then appends.
    void AddFrameData(float a_deltaTime, const CarMotionData& a_state, float a_driftAngleMultiplier);
    /// Needs at least one recorded state.
    Rewound RewindState(float a_deltaTime);
    /// A negative time plays backwards. True once the replay has passed its last sample.
    bool UpdateReplayState(float a_deltaTime, Vec3& a_position, Vec3& a_rotation, float& a_drift);

private:
    void Resize(std::size_t a_numSamples);

    GUID m_carGuid;
    std::vector<float> m_times;  ///< at the end of each step
    std::vector<Vec3> m_positions;
    std::vector<Vec3> m_rotations;  ///< Euler degrees
    std::vector<float> m_drifts;    ///< degrees
    std::vector<CarStateData> m_carStateDatas;
    int m_sampleIndex = 0;
    float m_sampleTimer = 0.0f;
    bool m_rewound = false;          ///< since the last sample was added
    std::optional<float> m_lapTime;  ///< seconds
};
