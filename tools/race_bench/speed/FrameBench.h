#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "presentation/rendering/DeviceQuality.h"
#include "race/track/RaceTrackList.h"
#include "race/track/TrackBiomeType.h"
#include "race_bench/speed/FrameTimes.h"

/// race_bench frames: races the heaviest track of each biome at 1280x720 on a tier, drawing every frame with no
/// cap, and sets its frame times beside the floor that the same run measures: a clear and one full-screen quad. That
/// lap is driven flat out, so that it meets the smoke of a spin-out and the props that a spun car slides into.
class FrameBench {
public:
    /// What one race on a track puts in view and costs, with one frame in k_surveyStride drawn.
    struct Survey {
        std::string id;
        TrackReference address;
        TrackBiomeType biome{};
        double loadSeconds = 0.0;
        double triangles = 0.0;  ///< the mean of the drawn frames
        double drawCalls = 0.0;
        FrameTimes logic;        ///< the frames that drew nothing
        FrameTimes logicThread;  ///< the same, by the main thread's processor time
    };

    static constexpr int k_surveyStride = 15;

    FrameBench(std::ostream& a_out, DeviceQuality::Quality a_tier) : m_out(a_out), m_tier(a_tier) {}

    /// Every track of the catalogue, or only those named. True when each loads in time and its logic fits a frame.
    bool SurveyTracks(const std::vector<std::string>& a_only);
    /// The surveyed track that puts most in view, for each biome.
    std::vector<Survey> HeaviestOfEachBiome() const;
    /// True when the frames are within the targets and no event hitched.
    bool RaceEveryFrame(const Survey& a_track);

private:
    std::ostream& m_out;
    DeviceQuality::Quality m_tier;
    std::vector<Survey> m_surveys;
};
