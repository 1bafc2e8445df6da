/*
 * Listens to a car during staged races: engine clips, skids, gear changes, water and the fades
 * around a rewind. Sounds on the car's own object are read through Only and EngineVolume, those
 * played by the shared AudioManager through Pooled. One test records a whole drive and analyses
 * the samples, using StrongestHertz for pitch and SharpestKinks for clicks. Waiting times are
 * tuned to how the simulated car revs and how long the fades last, so a change to either can move
 * a check out of its range.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Files.h"
#include "presentation/StagedRace.h"
#include "presentation/sound/CarAudio.h"
#include "presentation/sound/SoundTest.h"

namespace {

class CarAudioTest : public StagedRace {
protected:
    CarAudio& Sound() const { return *Car().GetComponent<CarAudio>(); }
    bool Pooled(std::string_view a_clip) const { return !SourcesPlaying(*AudioManager::Instance(), a_clip).empty(); }
    // Throws when no such clip is playing, so a check through it also proves that the source runs.
    // It takes the first match and does not prove that there is just one.
    AudioSource& Only(std::string_view a_clip) const { return *SourcesPlaying(Sound(), a_clip).at(0); }
    // While clips are cross-faded, one source holds only a share of the loudness. The sum stays at
    // 1 when the engine is at full volume.
    float EngineVolume() const {
        float sum = 0.0f;
        for (const AudioSource* source : SourcesPlaying(Sound(), "V4")) sum += source->Volume();
        return sum;
    }
    void StartDriving() {
        StartRace("CloverRun");
        DriveUntil([this] { return Car().RaceTimer() > 1.0f; });
    }
};

/// The strongest frequency between two, in the left channel.
double StrongestHertz(std::span<const std::int16_t> a_stereo, int a_rate, int a_low, int a_high) {
    std::pair<double, double> best;
    for (int hertz = a_low; hertz <= a_high; hertz += 3) {
        const double factor = 2.0 * std::cos(2.0 * k_pi * hertz / a_rate);
        double last = 0.0;
        double older = 0.0;
        // The new value is worked out from both old ones before older is overwritten. Steps of two
        // keep to the left channel, so the span must begin on a left sample.
        for (std::size_t i = 0; i < a_stereo.size(); i += 2)
            older = std::exchange(last, a_stereo[i] + factor * last - older);
        best = std::max(best, {last * last + older * older - factor * last * older, hertz});
    }
    return best.second;
}

/// The sharpest kink in the left channel's wave, for each twentieth of a second. A click stands out from its
/// neighbours.
std::vector<int> SharpestKinks(const Pcm& a_stereo) {
    const std::vector<std::int16_t>& wave = a_stereo.samples;
    const auto block = static_cast<std::size_t>(a_stereo.sampleRate * a_stereo.channels / 20);
    std::vector<int> kinks(wave.size() / block + 1);
    for (std::size_t i = 4; i < wave.size(); i += 2) {
        kinks[i / block] = std::max(kinks[i / block], std::abs(wave[i] - 2 * wave[i - 2] + wave[i - 4]));
    }
    return kinks;
}

TEST_F(CarAudioTest, TheTwoClipsRoundTheRevolutionsAreCrossFadedOnTheWayUpAndDown) {
    StartRace("CloverRun");
    const auto expectBand = [this](std::string_view a_low, std::string_view a_high, float a_from, float a_to) {
        // Brings the sources in line with the revolutions of this very moment, which the next line
        // reads. Halfway through a band both clips have volume 0.5, the higher one at pitch 0.75
        // and the lower at 1.5.
        Sound().UpdateEngineAudio(false);
        const float share = (Car().EngineRPM() - a_from) / (a_to - a_from);
        EXPECT_NEAR(Only(a_high).Volume(), share, 1e-4f);
        EXPECT_NEAR(Only(a_high).Pitch(), 0.5f + share / 2.0f, 1e-4f);
        EXPECT_NEAR(Only(a_low).Volume(), 1.0f - share, 1e-4f);
        EXPECT_NEAR(Only(a_low).Pitch(), 1.0f + share, 1e-4f);
    };
    expectBand("V4_Idle", "V4_On_1", 0.0f, 1000.0f);
    m_manager.SetThrottleInput(true);
    RunFor(0.2);
    expectBand("V4_On_1", "V4_On_3", 1000.0f, 3000.0f);
    RunFor(0.4);
    expectBand("V4_On_3", "V4_On_6", 3000.0f, 6000.0f);
    RunFor(0.8);
    EXPECT_FLOAT_EQ(Only("V4_On_6").Pitch(), 1.375f);

    m_manager.SetThrottleInput(false);
    RunFor(1.9);
    expectBand("V4_On_1", "V4_On_3", 1000.0f, 3000.0f);
    RunFor(0.8);
    EXPECT_EQ(Only("V4_On_1").Volume(), 1.0f) << "the idle clip does not return";
}

TEST_F(CarAudioTest, ARecordedLapFollowsTheRevolutionsWithoutClicksOrClipping) {
    // Set before the race starts so that its sounds are recorded from the beginning. The group
    // volumes then go to full, the hardest case for the clipping limit below.
    AudioSystem::Current().SetDevice(AudioDevice::OpenRecorder());
    StartRace("CloverRun");
    for (const auto group : EnumValues<AudioNames::MasterGroup>())
        AudioManager::Instance()->SetMasterGroupVolume(group, 1.0f);
    // The tyres are noise, in which a click could hide.
    AudioManager::Instance()->MuteSFXMixerGroup(AudioNames::SFXGroup::Race);
    const Pcm& heard = AudioSystem::Current().Device()->Recording();
    std::vector<std::pair<std::size_t, float>> revolutions;
    DriveUntil([&] {
        // Notes how many samples existed at each step. Positions stay valid while the recording
        // grows, which pointers into it might not. Returning false leaves the end of the drive to
        // DriveUntil.
        revolutions.emplace_back(heard.samples.size(), Car().EngineRPM());
        return false;
    });

    // To listen to the lap, or to look at it: FEATHERFOOT_LAP_WAV=lap.wav presentation_tests --gtest_filter=*Lap*
    if (const char* file = std::getenv("FEATHERFOOT_LAP_WAV")) {
        ASSERT_TRUE(Files::Write(std::filesystem::absolute(file), heard.ToWav()));
    }

    int compared = 0;
    constexpr std::size_t k_window = 8;
    for (std::size_t i = 0; i + k_window < revolutions.size(); i += 30) {
        const auto [from, rpm] = revolutions[i];
        const auto [to, laterRpm] = revolutions[i + k_window];
        // Only windows with nearly steady revolutions have one clear pitch. From 3000 to 6000 the
        // firing rate is 100 to 200 hertz, which the search from 90 to 210 covers with the
        // tolerance of 10.
        if (rpm < 3000.0f || rpm > 6000.0f || std::abs(laterRpm - rpm) > 150.0f) continue;
        // Four cylinders fire twice a turn.
        EXPECT_NEAR(StrongestHertz(std::span(heard.samples).subspan(from, to - from), heard.sampleRate, 90, 210),
                    rpm / 30.0, 10.0);
        ++compared;
    }
    // Guards against a pass in which nearly every window was skipped.
    EXPECT_GT(compared, 20);

    EXPECT_GT(std::ranges::max(heard.samples), 4000);
    EXPECT_LT(std::ranges::max(heard.samples), 30000);
    const std::vector<int> kinks = SharpestKinks(heard);
    for (std::size_t i = 1; i + 1 < kinks.size(); ++i) {
        // Loud passages raise their neighbours too, so the limit moves with them: beside 300 and
        // 500 a block may reach 1100. The first and last blocks lack a neighbour and are left out.
        EXPECT_LT(kinks[i], 100 + 2 * std::max(kinks[i - 1], kinks[i + 1])) << "in block " << i;
    }
}

TEST_F(CarAudioTest, SkidsFollowTheSlideAndBlipsAreSpacedOut) {
    StartDriving();
    // The volume is half the slide, 0.35 giving 0.175, up to a ceiling of 0.35, which 0.9 would
    // exceed with 0.45.
    for (const auto& [sideways, volume] : {std::pair{0.35f, 0.175f}, {0.9f, 0.35f}}) {
        Sound().UpdateCarSkidAudio(sideways, false);
        EXPECT_FLOAT_EQ(Only("AsphaltSkid").Volume(), volume);
    }
    Sound().UpdateCarSkidAudio(0.9f, true);
    EXPECT_EQ(Only("AsphaltSkid").Volume(), 0.0f);

    m_manager.ForceSetState(RaceState::Idle);
    RunFor(1.0);
    Car().OnGearChange();
    // Stopped by hand so that the empty list below means the second change started nothing, not
    // that the first sound had ended.
    Only("GearChange").Stop();
    RunFor(0.1);
    Car().OnGearChange();
    EXPECT_TRUE(SourcesPlaying(Sound(), "GearChange").empty());
}

TEST_F(CarAudioTest, TheWaterLoopEndsHoweverTheWaterIsLeft) {
    const Callback<> waysOut[] = {[this] { Car().OnRoadSurfaceChange(RoadSurfaceType::Puddle); },
                                  [this] { m_manager.ResetRace(); }, [this] { Car().OnFinishedRace(); },
                                  [this] { m_manager.ForceSetState(RaceState::Idle); }};
    for (const Callback<>& leave : waysOut) {
        StartDriving();
        Car().OnRoadSurfaceChange(RoadSurfaceType::WaterCrossing);
        EXPECT_TRUE(Pooled("WaterSplash") && Pooled("WaterLoop"));
        EXPECT_EQ(SourcesPlaying(Sound(), "DirtSkidLoop").size(), 1u);
        leave();
        // Slightly longer than the one second a loop takes to fade out.
        RunFor(1.1);
        EXPECT_FALSE(Pooled("WaterLoop"));
    }
}

TEST_F(CarAudioTest, ARewindFadesTheEngineOutAndInAlsoAfterAChangeOfCar) {
    m_raceHost->car = "Buzzard";
    StartRace("CloverRun");
    m_raceHost->car = "Pipit";
    StartDriving();
    m_manager.OnRewindStateChanged(true);
    RunFor(3.1);
    m_manager.OnRewindStateChanged(false);
    RunFor(0.3);
    // Early in the fade in, this catches an engine that returns at full volume at once. Only after
    // 3.1 seconds in total must the sum be 1.
    EXPECT_NEAR(Only("V4").Volume(), 0.09f, 0.01f);
    RunFor(2.8);
    EXPECT_FLOAT_EQ(EngineVolume(), 1.0f);
    Sound().SetCarAudioFadeOut();
    RunFor(1.0);
    EXPECT_LT(EngineVolume(), 0.001f);
}

}  // namespace
