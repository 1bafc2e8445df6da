/*
 * Tests how the broadcast service passes questions and commands on to its providers. Each call
 * carries a mask, and a provider is reached when it is active and its id is in the mask. The
 * recorder below answers with fixed values and notes its commands, so a test can tell a provider
 * that was asked from one that was passed over. The last test uses the system recorder on its own,
 * without the service.
 */
#include "engine/core/data/Codec.h"
#include "platform/broadcast/KelvoBroadcast.h"
#include "support/EngineTest.h"

namespace {

using Provider = KelvoBroadcast::EBroadcastProvider;

/// A provider that records what it is told, and is recording.
class Recorder final : public KelvoBroadcast::IBroadcastProvider {
public:
    explicit Recorder(Provider a_id, bool a_active = true) : m_id(a_id), m_active(a_active) {}

    Provider Id() const override { return m_id; }
    // Fixed at construction. An inactive provider is left out of the service's mask, whatever its
    // other answers are.
    bool IsActive() const override { return m_active; }
    void OnCreate() override {}
    void OnDestroy() override {}
    void OnApplicationFocus(bool /*a_focused*/) override {}
    bool IsAvailable() const override { return true; }
    bool IsMicrophoneEnabled() const override { return false; }
    // True without any start, so a false answer from the service means that this provider was not
    // asked.
    bool IsRecording() const override { return true; }
    bool IsBroadcastingAvailable() const override { return false; }
    bool IsBroadcasting() const override { return false; }
    bool IsPaused() const override { return false; }
    // Notes the microphone flag too, which shows that the argument arrives unchanged.
    void StartRecording(bool a_enableMicrophone) override { told += a_enableMicrophone ? "start+mic " : "start "; }
    void StopRecording(bool /*a_previewImmediately*/) override { told += "stop "; }
    void DiscardRecording() override {}
    void PreviewRecording() override {}
    void ShowBroadcastUI(bool /*a_autoStart*/) override {}
    void StartBroadcast() override {}
    void StopBroadcast() override {}
    void PauseBroadcast() override {}
    void ResumeBroadcast() override {}

    std::string told;

private:
    Provider m_id;
    bool m_active;
};

class BroadcastTest : public EngineTest {};

TEST_F(BroadcastTest, TheSystemRecorderIsNotActiveHereSoNothingAnswers) {
    WriteAsset(
        "resources/KelvoBroadcast.json",
        R"({"KelvoBroadcast": {"m_systemRecorderProvider": {"m_systemRecorderActive": true, "m_systemRecorderLogging": true}}})");
    KelvoBroadcast& broadcast = *KelvoBroadcast::Create();
    // The settings switch the system recorder on, but it does not become active here. Questions
    // then answer false, and the start command passes without effect.
    EXPECT_EQ(broadcast.ProvidersActive(), KelvoBroadcast::k_eNone);
    EXPECT_FALSE(broadcast.IsAvailable(KelvoBroadcast::k_eAll));
    broadcast.StartRecording(true, KelvoBroadcast::k_eAll);
    EXPECT_FALSE(broadcast.IsRecording(KelvoBroadcast::k_eAll));
}

TEST_F(BroadcastTest, AMaskChoosesTheProvidersAndAnIdIsTakenOnce) {
    KelvoBroadcast& broadcast = *KelvoBroadcast::Create();
    const auto first = std::make_shared<Recorder>(KelvoBroadcast::k_eRecordingService);
    const auto second = std::make_shared<Recorder>(KelvoBroadcast::k_eRecordingService);
    broadcast.AddProvider(first);
    // The id is already taken, so this one is dropped and its record stays empty to the end. The
    // inactive recorder and the null pointer that follow leave the mask unchanged as well.
    broadcast.AddProvider(second);
    broadcast.AddProvider(std::make_shared<Recorder>(KelvoBroadcast::k_eSystemRecorder, false));
    broadcast.AddProvider(nullptr);
    EXPECT_EQ(broadcast.ProvidersActive(), KelvoBroadcast::k_eRecordingService);

    EXPECT_FALSE(broadcast.IsRecording(KelvoBroadcast::k_eNone));
    // This recorder would answer true but is inactive, so naming it directly gives false, just as
    // the empty mask does.
    EXPECT_FALSE(broadcast.IsRecording(KelvoBroadcast::k_eSystemRecorder));
    EXPECT_TRUE(broadcast.IsRecording(KelvoBroadcast::k_eAll));
    EXPECT_FALSE(broadcast.IsBroadcasting(KelvoBroadcast::k_eAll));
    // An empty mask reaches nobody, so the record below holds one start and not two.
    broadcast.StartRecording(true, KelvoBroadcast::k_eNone);
    broadcast.StartRecording(true, KelvoBroadcast::k_eAll);
    broadcast.StopRecording(false, KelvoBroadcast::k_eRecordingService);
    EXPECT_EQ(first->told, "start+mic stop ");
    EXPECT_EQ(second->told, "");
}

TEST_F(BroadcastTest, TheSystemRecorderLogsItsQuestionsAndGuardsItsCommands) {
    auto recorder = FromJson<KelvoBroadcast::SystemRecorderProvider>(
        Json::Parse(R"({"m_systemRecorderLogging": true})"), "recorder");
    // A start first asks whether the recorder is available and logs the answer. As that is false,
    // it returns before its own message.
    recorder.StartRecording(false);
    EXPECT_TRUE(m_log.Take("KelvoBroadcast[SystemRecorder]: Is SystemRecorder Available = 'False'."));
    EXPECT_FALSE(m_log.Take("Start Recording."));
    int previews = 0;
    // Adds 10 for a preview that was shown and 1 for one that was not, so a total of 1 proves a
    // single event carrying false. A refused preview is therefore still reported to listeners.
    KelvoBroadcast::Events().OnShowPreview.Add([&](bool a_shown) { previews += a_shown ? 10 : 1; });
    recorder.PreviewRecording();
    EXPECT_EQ(previews, 1);
}

}  // namespace
