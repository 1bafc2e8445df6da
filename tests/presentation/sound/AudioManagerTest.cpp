/*
 * Drives the game's own sound manager through timed fades and inspects the audio sources and mixer
 * groups it leaves behind. The fixture spawns the manager and steps one frame; the tests then
 * start or stop sounds, let time run and read volumes. Sources are reused, so several checks are
 * about state left over from an earlier sound. Later tests cover saved volumes, missing assets,
 * routing by name and the sample data of the clips themselves.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/events/RouterSubscription.h"
#include "presentation/sound/AudioEventRouter.h"
#include "presentation/sound/SoundTest.h"
#include "support/EngineTest.h"
#include "ui/names/SoundClipNames.h"

namespace {

using AudioNames::MasterGroup;
using AudioNames::SFXGroup;
using AudioNames::SFXName;

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() {
        SpawnAudioManager();
        Step();
    }

    // Looked up on each call, because some tests replace the manager by a restart or a second
    // spawn, and a kept reference would point to the old one.
    static AudioManager& Sound() { return *AudioManager::Instance(); }
    static std::vector<AudioSource*> Playing(std::string_view a_clip = {}) { return SourcesPlaying(Sound(), a_clip); }
    static void StartTheme() { Sound().StartMusic(SFXName::MainThemeMusic, 1.0f, true); }
};

TEST_F(AudioManagerTest, ALoopFadesInAndOutOverASecond) {
    Sound().PlaySFX(SFXName::WaterLoop, SFXGroup::Race, 0.5f, true);
    const AudioSource& loop = *Playing().at(0);
    EXPECT_EQ(loop.Output()->Name(), "Race");
    EXPECT_NEAR(loop.Volume(), 0.0f, 0.001f);
    RunFor(4.0);
    EXPECT_EQ(loop.Volume(), 0.5f);
    Sound().StopLoopingSFX(SFXName::WaterLoop);
    RunFor(0.5);
    // Halfway through a fade of one second the volume is half of 0.5. At 1.1 seconds the fade is
    // over and the source must have stopped, not just fallen silent.
    EXPECT_NEAR(loop.Volume(), 0.25f, 0.01f);
    RunFor(0.6);
    EXPECT_FALSE(loop.IsPlaying());
}

TEST_F(AudioManagerTest, ASeventhEffectIsDroppedAndAFreedSourceForgetsItsFade) {
    // Six loops take up the available sources, so the button's sound finds none and is dropped
    // instead of cutting off a loop.
    for (int i = 0; i < 6; ++i) Sound().PlaySFX(SFXName::DirtLoop, SFXGroup::Race, 1.0f, true);
    EventRouter::Global().RouteEvent(KelvoAudioEventCode::PlayButtonPressedSound);
    EXPECT_FALSE(Sound().IsClipPlaying(SFXName::ButtonPress));

    Sound().StopPlayingAllClipsOfSFXGroup(SFXGroup::Race);
    EventRouter::Global().RouteEvent(KelvoAudioEventCode::PlayButtonPressedSound);
    Step(2);
    // The loops were stopped while still fading in. A fade left on the reused source would pull
    // this volume away from 1 within the two frames.
    EXPECT_EQ(Playing("ButtonPress").at(0)->Volume(), 1.0f);
}

TEST_F(AudioManagerTest, GroupFadesEndOnTheirEndValueHoweverShort) {
    // Two frames of 0.3 seconds overshoot the fade of 0.5, so the end value has to be set exactly
    // and not stepped past. A length of zero must not lead to a division by zero.
    for (const float seconds : {0.5f, 0.0f}) {
        Sound().PlaySFX(SFXName::DirtLoop, SFXGroup::CarEngine, 1.0f, true);
        Sound().FadeOutSFXGroup(SFXGroup::CarEngine, seconds);
        Step(2, 0.3);
        EXPECT_EQ(Sound().GetSFXAudioMixerGroup(SFXGroup::CarEngine)->Gain(), 0.0f);
        EXPECT_TRUE(Playing().empty());
        Sound().FadeInSFXGroup(SFXGroup::CarEngine, seconds);
        Step(2, 0.3);
        EXPECT_NEAR(Sound().GetSFXMixerGroupNormalisedVolume(SFXGroup::CarEngine),
                    Sound().GetDefaultMixerVolumeForSFXGroup(SFXGroup::CarEngine), 1e-5f);
    }
}

TEST_F(AudioManagerTest, MusicPlaysOnceAndComesBackWhetherFadingOrStopped) {
    StartTheme();
    // The fade out lasts three seconds. After 1.0 the music still plays at about 2/3, and a new
    // start must go on from there, hence the limit of 0.7. After 3.1 it has stopped and starts
    // from silence. Either way a single source remains, even though the theme is started twice at
    // first.
    for (const double secondsAfterStop : {1.0, 3.1}) {
        StartTheme();
        RunFor(3.1);
        Sound().StopAllMusic();
        RunFor(secondsAfterStop);
        EXPECT_EQ(Playing().empty(), secondsAfterStop > 3.0);
        StartTheme();
        EXPECT_LT(Playing().at(0)->Volume(), 0.7f);
        RunFor(3.1);
        ASSERT_EQ(Playing().size(), 1u);
        EXPECT_EQ(Playing()[0]->Volume(), 1.0f);
    }
}

TEST_F(AudioManagerTest, ThePlayersVolumesAreSavedUntouchedByAFade) {
    EXPECT_NEAR(*Sound().GetSFXAudioMixerGroup(SFXGroup::UI)->Mixer().Parameter("UIVolume"), 0.0f, 0.01f);
    // The gain takes in more than the group's own parameter: that is at 0 dB, yet the result is
    // -16.06 dB, a factor of about 0.157.
    EXPECT_NEAR(Sound().GetSFXAudioMixerGroup(SFXGroup::UI)->Gain(), DecibelsToGain(2 * -8.03f), 0.001f);
    Sound().SetMasterGroupVolume(MasterGroup::Music, 0.8f);
    Sound().SetMasterGroupVolume(MasterGroup::SFX, 0.0f);
    StartTheme();
    RunFor(0.5);
    // Saved half a second into the theme's fade in. The volume read back after the restart must be
    // the 0.8 that was set, not a value scaled by the fade.
    Sound().UpdatePrefsWithMasterGroupVolumes();

    Restart();
    SpawnAudioManager();
    Step();
    EXPECT_NEAR(Sound().GetMasterGroupNormalisedVolume(MasterGroup::Master), 0.5f, 1e-4f);
    EXPECT_NEAR(Sound().GetMasterGroupNormalisedVolume(MasterGroup::Music), 0.8f, 1e-4f);
    EXPECT_NEAR(Sound().GetMasterGroupNormalisedVolume(MasterGroup::SFX), 0.0f, 2e-4f);
}

TEST_F(AudioManagerTest, MissingGroupsAndClipsAreReportedAndSkipped) {
    // This manager takes the place of the fixture's. It looks for Race in the music mixer, which
    // lacks it, and has no clips, so the calls below run into missing groups and a missing clip.
    Spawn(R"({"AudioManager": {"m_sfxMixer": "mixers/MusicMixer", "m_SFXMixerGroups": [{"m_SFXGroup": "Race"}]}})");
    Step();
    EXPECT_TRUE(m_log.Take("SFX Mixer Group 'Race' not found"));
    Sound().FadeInSFXGroup(SFXGroup::Race, 1.0f);
    Sound().FadeOutSFXGroup(SFXGroup::CarEngine, 0.1f);
    StartTheme();
    RunFor(0.2);
    EXPECT_TRUE(m_log.Take("PlayMusic() - Audio Clip 'MainThemeMusic' not found!"));
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(Sound().GetSFXMixerGroupNormalisedVolume(SFXGroup::Race), 1.0f);
}

TEST_F(AudioManagerTest, TheEventRouterPassesOnExactNamesOnly) {
    // Declared before the subscription, whose handler writes to it, so that it is destroyed after
    // it.
    std::vector<SoundClipNames> routed;
    const RouterSubscription subscription(
        EventRouter::Global(),
        {&Sound(), [&](EnumValue, const Boxed& a_sound) { routed.push_back(a_sound.Get<SoundClipNames>()); }},
        {KelvoAudioEventCode::PlayOneShotSound});
    for (const char* name : {"", "back", "Back"}) Spawn<AudioEventRouter>().PlayOneShotSound(name);
    EXPECT_EQ(routed, std::vector{SoundClipNames::Back});
}

TEST_F(AudioManagerTest, EveryClipIsThereLoudEnoughUnclippedAndFreeOfClicksAtItsEnds) {
    std::vector<Asset<AudioClip>> clips;
    for (const SFXName name : EnumValues<SFXName>()) {
        if (name != SFXName::None) clips.push_back(Sound().GetClip(name));
    }
    for (const EngineType type : EnumValues<EngineType>()) {
        const AudioManager::EngineSound* engine = Sound().GetEngineSound(type);
        ASSERT_TRUE(engine);
        clips.push_back(engine->m_idleSoundClip);
        clips.insert(clips.end(), engine->m_accelSoundClips.begin(), engine->m_accelSoundClips.end());
    }
    for (const Asset<AudioClip>& clip : clips) {
        ASSERT_TRUE(clip);
        SCOPED_TRACE(clip->Name());
        const Pcm& pcm = clip->Data();
        const auto [lowest, highest] = std::ranges::minmax(pcm.samples);
        EXPECT_GT(highest - lowest, 12000);
        // The samples have 16 bits, so 30000 leaves a margin below 32767. Negating promotes to
        // int, which keeps -32768 from overflowing; the two arguments then differ in type, so max
        // needs its own named.
        EXPECT_LT(std::max<int>(highest, -lowest), 30000);
        EXPECT_LT(std::abs(pcm.samples.front()), 600);

        // Across the seam, as for a loop: no larger a step than those just before it.
        int largestStep = 600;
        // Points at the first channel of the last frame, to match front() across the seam. The
        // loop compares each sample with the next one of the same channel, and its last read is
        // the final sample. A clip needs more than 400 samples before this point.
        const auto last = pcm.samples.end() - pcm.channels;
        for (auto at = last - 400; at < last; ++at)
            largestStep = std::max(largestStep, std::abs(*at - at[pcm.channels]));
        EXPECT_LE(std::abs(*last - pcm.samples.front()), largestStep);
    }
}

}  // namespace
