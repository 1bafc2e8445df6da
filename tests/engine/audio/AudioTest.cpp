/*
 * Checks sound by recording what the audio system plays and measuring it. Listen() runs game
 * frames and takes loudness, cycles and jumps from the samples added meanwhile, so a recorder must
 * be set as the device first. With a 100 Hz tone the cycle count tells how much was played and at
 * what pitch, and a jump steeper than the tone's own slope gives away a click. Tests that set no
 * recorder look at the state of the source instead.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "support/EngineTest.h"

namespace {

/// One second of 100 Hz at half of full scale.
Pcm Tone() {
    Pcm pcm;
    for (int i = 0; i < pcm.sampleRate; ++i) {
        pcm.samples.push_back(static_cast<std::int16_t>(16384 * std::sin(2.0 * k_pi * 100 * i / pcm.sampleRate)));
    }
    return pcm;
}

/// Nine seconds of it: long enough to be played from its file a piece at a time.
Pcm LongTone() {
    const Pcm second = Tone();
    Pcm pcm;
    // A second holds 100 whole cycles, so the copies join smoothly; the checks on the largest step
    // rely on that.
    for (int i = 0; i < 9; ++i) pcm.samples.insert(pcm.samples.end(), second.samples.begin(), second.samples.end());
    return pcm;
}

class AudioTest : public EngineTest {
protected:
    struct Heard {
        float peak = 0.0f;
        float largestStep = 0.0f;
        int cycles = 0;
    };

    // The members below are already built when this body runs, so m_source can be used here.
    AudioTest() { m_source.SetClip(std::make_shared<AudioClip>("Tone", Tone())); }

    /// Runs the game, and measures the left channel meanwhile.
    Heard Listen(double a_seconds) {
        // A reference to the recording, which grows during RunFor. Indexing it afterwards stays
        // right even if the vector has moved its storage.
        const auto& samples = AudioSystem::Current().Device()->Recording().samples;
        // Starting no earlier than 2 keeps samples[i - 2] in range when nothing is recorded yet.
        // Left and right alternate, so steps of 2 stay on one channel.
        const std::size_t start = std::max<std::size_t>(samples.size(), 2);
        RunFor(a_seconds);
        Heard heard;
        for (std::size_t i = start; i < samples.size(); i += 2) {
            heard.peak = std::max<float>(heard.peak, std::abs(samples[i]));
            heard.largestStep = std::max<float>(heard.largestStep, std::abs(samples[i] - samples[i - 2]));
            // A cycle is counted where the wave rises through 100 rather than 0, so that tiny
            // ripples around silence do not count.
            heard.cycles += samples[i - 2] < 100 && samples[i] >= 100;
        }
        return heard;
    }

    void PlayLoopIntoRecorder() {
        AudioSystem::Current().SetDevice(AudioDevice::OpenRecorder());
        m_source.SetLoop(true);
        m_source.Play();
    }

    AudioListener& m_listener = Spawn<AudioListener>();
    AudioSource& m_source = Spawn<AudioSource>();
};

TEST(Wav, ReadsWhatItWritesAndRefusesDamage) {
    const Pcm stereo{.sampleRate = 22050, .channels = 2, .samples = {1, -2, 32767, -32768}};
    const std::string file = stereo.ToWav();
    EXPECT_EQ(Pcm::FromWav(file), stereo);

    // A file cut at any point must be refused, not read as a shorter sound.
    for (std::size_t size = 0; size < file.size(); ++size) EXPECT_THROW(Pcm::FromWav(file.substr(0, size)), DataError);
    const std::pair<int, char> faults[] = {{8, 'X'}, {20, 3}, {22, 0}, {22, 6}, {27, 127}, {34, 8}, {40, 0}, {43, 127}};
    // Each fault changes one byte of a good copy, so nothing else can cause the refusal.
    for (const auto& [offset, byte] : faults) {
        std::string damaged = file;
        damaged[offset] = byte;
        EXPECT_THROW(Pcm::FromWav(damaged), DataError) << offset;
    }
}

TEST_F(AudioTest, WithoutADeviceAClipLastsItsLengthOverItsPitchInUnscaledTime) {
    Time::SetScale(0.0f);
    m_source.SetPitch(2.0f);
    m_source.Play();
    // At pitch 2 the one-second clip lasts 0.5 s: it still plays at 0.45 s and has ended by 0.55
    // s. With a time scale of 0, a scaled clock would not move at all.
    RunFor(0.45);
    EXPECT_TRUE(m_source.IsPlaying());
    RunFor(0.1);
    EXPECT_FALSE(m_source.IsPlaying());
    EXPECT_TRUE(m_source.Clip());
}

TEST_F(AudioTest, ANewClipKeepsASourcePlayingAndDisablingStopsIt) {
    m_source.Play();
    RunFor(0.8);
    m_source.SetClip(std::make_shared<AudioClip>("Other", Tone()));
    // By now 1.6 s have passed, more than one clip lasts, so the new clip must have begun from its
    // start.
    RunFor(0.8);
    EXPECT_TRUE(m_source.IsPlaying());
    m_source.SetEnabled(false);
    m_source.Play();
    EXPECT_FALSE(m_source.IsPlaying());
}

TEST_F(AudioTest, AClipReadFromAFileIsHeardAndOneWhoseFileHasGoneIsSilent) {
    WriteAsset("Read.wav", Tone().ToWav());
    const auto clip = Assets::Require<AudioClip>("Read");
    EXPECT_DOUBLE_EQ(clip->Seconds(), 1.0);
    EXPECT_EQ(clip->Data(), Tone());
    m_source.SetClip(clip);
    PlayLoopIntoRecorder();
    EXPECT_NEAR(Listen(1.0).cycles, 100, 2);

    WriteAsset("Gone.wav", Tone().ToWav());
    const auto gone = Assets::Require<AudioClip>("Gone");
    // The file goes after the clip is made but before it plays, so the loss is met when the sound
    // is read. It must be logged and leave silence, not throw.
    std::filesystem::remove(m_assetFolder.Get() / "Gone.wav");
    m_source.SetClip(gone);
    m_source.Play();
    // Lets the sound before it run out; the next stretch is the one judged. A peak of 2 leaves
    // room for rounding.
    Listen(0.1);
    EXPECT_LE(Listen(0.2).peak, 2.0f);
    EXPECT_TRUE(m_log.Take("Gone.wav"));
}

TEST_F(AudioTest, ALongClipIsHeardFromItsFileToItsEndAndRoundAgainWhenItLoops) {
    WriteAsset("Theme.wav", LongTone().ToWav());
    const auto clip = Assets::Require<AudioClip>("Theme");
    ASSERT_TRUE(clip->Streams());
    m_source.SetClip(clip);
    AudioSystem::Current().SetDevice(AudioDevice::OpenRecorder());
    m_source.Play();
    const Heard whole = Listen(9.0);
    EXPECT_NEAR(whole.cycles, 900, 2) << "all of it";
    Listen(0.1);  // the device runs a little behind
    EXPECT_LE(Listen(0.4).peak, 2.0f) << "and then nothing";

    m_source.SetLoop(true);
    m_source.Play();
    // Twelve seconds cross the join at 9 s, so 1200 cycles need the clip to come round without
    // losing time.
    const Heard looped = Listen(12.0);
    EXPECT_NEAR(looped.cycles, 1200, 2);
    EXPECT_LT(looped.largestStep, whole.largestStep * 1.5f) << "without a gap where it comes round";
    RunFor(2.0, 2.0);
    EXPECT_NEAR(Listen(1.0).cycles, 100, 2) << "a frame longer than what is queued does not end it";
    m_source.Stop();
    Listen(0.2);
    EXPECT_LE(Listen(0.2).peak, 2.0f);
}

TEST_F(AudioTest, PitchVolumeMixersAndTheListenerAreHeard) {
    WriteAsset("Main.json", R"({"m_root": {"m_name": "All", "m_parameter": "Level"}})");
    WriteAsset("Sub.json", R"({"m_outputMixer": "Main", "m_outputGroup": "All",
                               "m_root": {"m_name": "Top", "m_children": [{"m_name": "Half", "m_decibels": -6.02}]}})");
    const auto mixer = Assets::Require<AudioMixer>("Sub");
    PlayLoopIntoRecorder();
    const Heard plain = Listen(2.0);
    EXPECT_NEAR(plain.cycles, 200, 2);

    m_source.SetPitch(1.5f);
    m_source.SetVolume(0.5f);
    m_source.SetOutput(mixer->FindGroup("Half"));
    // -6.02 dB halves the amplitude. Half, Level and the volume multiply to 0.5 * 0.5 * 0.5 =
    // 0.125, as Sub plays into the group All of Main. Pitch 1.5 makes 150 cycles a second.
    Assets::Require<AudioMixer>("Main")->SetParameter("Level", -6.02f);
    Listen(0.1);
    const Heard changed = Listen(1.0);
    EXPECT_NEAR(changed.cycles, 150, 2);
    EXPECT_NEAR(changed.peak / plain.peak, 0.125f, 0.005f);

    m_listener.SetEnabled(false);
    Listen(0.1);
    EXPECT_LE(Listen(0.2).peak, 2.0f);
}

TEST_F(AudioTest, StoppingDoesNotClickAndVoicesAreReused) {
    PlayLoopIntoRecorder();
    const Heard playing = Listen(0.12);  // ends away from a zero crossing
    m_source.Stop();
    // Cutting the wave in mid-swing would jump straight to 0, a step far above the tone's own, so
    // the source has to fade out.
    EXPECT_LT(Listen(0.2).largestStep, playing.largestStep * 1.5f);
    EXPECT_LE(Listen(0.1).peak, 2.0f);

    // Each start replaces the one a frame earlier. Voices not given back would run out or pile up;
    // instead the peak ends as it was with one voice.
    for (int i = 0; i < 400; ++i) {
        m_source.Play();
        Step();
    }
    Listen(0.2);
    EXPECT_NEAR(Listen(0.2).peak, playing.peak, 50.0f);
}

}  // namespace
