/*
 * Declares a facade that sends recording and broadcasting calls to the providers picked by a bit
 * mask. Questions go through Any, which joins the answers with "or", and commands go through Each,
 * which runs them on the matching providers. Both walk the same map, filled by AddProvider with at
 * most one provider per id. The nested recorder is a member of the facade and answers false to its
 * state questions. Results are meant for the shared events, which are reached through the world
 * and not through an instance.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Multicast.h"
#include "foundation/singletons/KelvoSingleton.h"

/// Screen recording and live broadcasting through providers chosen by a mask. The one provider, the system recorder,
/// is not active on this platform, so every question answers false and every command does nothing.
class KelvoBroadcast : public KelvoSingleton<KelvoBroadcast> {
public:
    // Ids double as mask bits, so a new provider needs a bit of its own: recorder and service
    // together are 1 | 2 = 3. k_eAll covers the low 28 bits, and an id above them would not be
    // matched by it.
    enum EBroadcastProvider : std::int32_t {
        k_eNone = 0,
        k_eSystemRecorder = 1,
        k_eRecordingService = 2,
        k_eAll = 0x0FFFFFFF,
    };
    friend constexpr EBroadcastProvider operator|(EBroadcastProvider a_left, EBroadcastProvider a_right) {
        // The unary plus turns both sides into integers. Without it the expression would pick this
        // same operator again and recurse.
        return static_cast<EBroadcastProvider>(+a_left | +a_right);
    }

    // The values count up by one from SystemDormancy: BroadcastInvalidSession is -5808 and Unknown
    // is -5800. A name inserted in between would shift those after it.
    NESTED_ENUM(RecordError, None = 0, SystemDormancy = -5809, BroadcastInvalidSession, ContentResize, Interrupted,
                InsufficientStorage, Failed, FailedToStart, Disabled, UserDeclined, Unknown);

    // What the facade needs from a provider. Id and IsActive are read when it is added, so a
    // provider must be able to answer both before its OnCreate is called.
    class IBroadcastProvider {
    public:
        // Virtual, so that deleting a provider through this interface runs the destructor of the
        // actual class.
        virtual ~IBroadcastProvider() = default;

        virtual EBroadcastProvider Id() const = 0;
        virtual bool IsActive() const = 0;
        virtual void OnCreate() = 0;
        virtual void OnDestroy() = 0;
        virtual void OnApplicationFocus(bool a_focused) = 0;
        virtual bool IsAvailable() const = 0;
        virtual bool IsMicrophoneEnabled() const = 0;
        virtual bool IsRecording() const = 0;
        virtual bool IsBroadcastingAvailable() const = 0;
        virtual bool IsBroadcasting() const = 0;
        virtual bool IsPaused() const = 0;
        virtual void StartRecording(bool a_enableMicrophone) = 0;
        virtual void StopRecording(bool a_previewImmediately) = 0;
        virtual void DiscardRecording() = 0;
        virtual void PreviewRecording() = 0;
        virtual void ShowBroadcastUI(bool a_autoStart) = 0;
        virtual void StartBroadcast() = 0;
        virtual void StopBroadcast() = 0;
        virtual void PauseBroadcast() = 0;
        virtual void ResumeBroadcast() = 0;
    };

    /// The device's own recorder, which this platform does not have.
    class SystemRecorderProvider final : public IBroadcastProvider {
    public:
        static void Describe(Fields<SystemRecorderProvider>& a_fields);

        static KelvoBroadcast* Settings() { return KelvoBroadcast::Get(); }
        EBroadcastProvider Id() const override { return k_eSystemRecorder; }
        // This fixed answer makes AddProvider turn the recorder away, so the facade's map does not
        // hold it and its OnCreate is not called from there.
        bool IsActive() const override { return false; }
        void OnCreate() override { Say("SystemRecorder enabled."); }
        void OnDestroy() override {}
        void OnApplicationFocus(bool a_focused) override;
        // Not an override: the facade calls it on its own member directly.
        void OnApplicationQuit();
        // This and the questions below end their text with an opening quote, which Answer
        // completes with the result.
        bool IsAvailable() const override { return Answer("Is SystemRecorder Available = '"); }
        bool IsMicrophoneEnabled() const override { return Answer("Is Microphone Enabled = '"); }
        bool IsRecording() const override { return Answer("Is Recording = '"); }
        bool IsBroadcastingAvailable() const override { return Answer("Is SystemRecorder broadcasting available = '"); }
        bool IsBroadcasting() const override { return Answer("Is Broadcasting = '"); }
        bool IsPaused() const override { return Answer("Is Paused = '"); }
        // Belongs to the recorder alone; the facade has no camera question, and the interface does
        // not declare one.
        bool IsCameraEnabled() const { return Answer("Is SystemRecorder camera enabled = '"); }
        void SetCameraEnabled(bool a_enabled) const;
        void SetCameraRect(int a_left, int a_top, int a_width, int a_height) const;
        void StartRecording(bool a_enableMicrophone) override;
        void StopRecording(bool a_previewImmediately) override;
        void DiscardRecording() override;
        void PreviewRecording() override;
        void ShowBroadcastUI(bool a_autoStart) override;
        void StartBroadcast() override;
        void StopBroadcast() override;
        void PauseBroadcast() override;
        void ResumeBroadcast() override;

    private:
        /// Logs the question and answers false: the recorder never answers here.
        bool Answer(std::string_view a_question) const;
        // Writes nothing unless m_systemRecorderLogging is set, so the questions are silent by
        // default.
        void Say(std::string_view a_line) const;
        // Takes the two log lines as arguments because focus loss and quitting differ only in
        // their wording.
        void StopFor(std::string_view a_recordingLine, std::string_view a_broadcastLine);

        bool m_systemRecorderActive = false;
        bool m_systemRecorderLogging = false;
    };

    // Kept as one world service, so listeners can subscribe through Events() without having a
    // KelvoBroadcast instance.
    struct SharedEvents {
        Multicast<bool, RecordError> OnRecordingStarted;
        Multicast<bool, RecordError> OnRecordingStopped;
        Multicast<bool, RecordError> OnBroadcastUIComplete;
        Multicast<bool, RecordError> OnBroadcastStarted;
        Multicast<bool, RecordError> OnBroadcastStopped;
        Multicast<bool> OnShowPreview;
        Multicast<const std::vector<std::string>&> OnPreviewFinished;
        Multicast<> OnBroadcastStartRequested;
    };

    static void Describe(Fields<KelvoBroadcast>& a_fields);
    static SharedEvents& Events() { return World::Service<SharedEvents>(); }

    /// Ignores a missing or inactive provider, and one whose id is taken.
    void AddProvider(std::shared_ptr<IBroadcastProvider> a_provider);
    // The ids joined by AddProvider as it accepts providers; it stays k_eNone while none has been
    // accepted.
    EBroadcastProvider ProvidersActive() const { return m_eProvidersActive; }

    // True as soon as one provider in the mask says yes, so with several providers it does not
    // tell which one; ask with a single id for that.
    bool IsAvailable(EBroadcastProvider a_providers) const {
        return Any(&IBroadcastProvider::IsAvailable, a_providers);
    }
    bool IsMicrophoneEnabled(EBroadcastProvider a_providers) const {
        return Any(&IBroadcastProvider::IsMicrophoneEnabled, a_providers);
    }
    bool IsRecording(EBroadcastProvider a_providers) const {
        return Any(&IBroadcastProvider::IsRecording, a_providers);
    }
    bool IsBroadcastingAvailable(EBroadcastProvider a_providers) const {
        return Any(&IBroadcastProvider::IsBroadcastingAvailable, a_providers);
    }
    bool IsBroadcasting(EBroadcastProvider a_providers) const {
        return Any(&IBroadcastProvider::IsBroadcasting, a_providers);
    }
    bool IsPaused(EBroadcastProvider a_providers) const { return Any(&IBroadcastProvider::IsPaused, a_providers); }

    void StartRecording(bool a_enableMicrophone, EBroadcastProvider a_providers) {
        // The lambda carries the argument, since Each hands a command nothing but the provider.
        Each([=](IBroadcastProvider& a_provider) { a_provider.StartRecording(a_enableMicrophone); }, a_providers);
    }
    void StopRecording(bool a_previewImmediately, EBroadcastProvider a_providers) {
        Each([=](IBroadcastProvider& a_provider) { a_provider.StopRecording(a_previewImmediately); }, a_providers);
    }
    void ShowBroadcastUI(bool a_autoStart, EBroadcastProvider a_providers) {
        Each([=](IBroadcastProvider& a_provider) { a_provider.ShowBroadcastUI(a_autoStart); }, a_providers);
    }
    // Commands without arguments are passed as plain member pointers, which std::invoke calls on
    // the provider just as it calls the lambdas above.
    void DiscardRecording(EBroadcastProvider a_providers) { Each(&IBroadcastProvider::DiscardRecording, a_providers); }
    void PreviewRecording(EBroadcastProvider a_providers) { Each(&IBroadcastProvider::PreviewRecording, a_providers); }
    void StartBroadcast(EBroadcastProvider a_providers) { Each(&IBroadcastProvider::StartBroadcast, a_providers); }
    void StopBroadcast(EBroadcastProvider a_providers) { Each(&IBroadcastProvider::StopBroadcast, a_providers); }
    void PauseBroadcast(EBroadcastProvider a_providers) { Each(&IBroadcastProvider::PauseBroadcast, a_providers); }
    void ResumeBroadcast(EBroadcastProvider a_providers) { Each(&IBroadcastProvider::ResumeBroadcast, a_providers); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFocus(bool a_focused) override;
    void OnQuit() override;

    bool Any(bool (IBroadcastProvider::*a_question)() const, EBroadcastProvider a_providers) const;
    // Takes a lambda or a member pointer. Providers run in ascending id order, and those outside
    // the mask are skipped. A command must not add providers or clear the map's entries, as the
    // loop is still walking it.
    template <class Command>
    void Each(Command a_command, EBroadcastProvider a_providers) {
        for (const auto& [id, provider] : m_broadcastProviders) {
            if (id & a_providers) std::invoke(a_command, *provider);
        }
    }

    // Held by value, so its settings are described with the facade's, and a pointer to it must not
    // outlive the facade.
    SystemRecorderProvider m_systemRecorderProvider;

    EBroadcastProvider m_eProvidersActive = k_eNone;
    // Keyed by id, which is what limits each id to one provider.
    std::map<EBroadcastProvider, std::shared_ptr<IBroadcastProvider>> m_broadcastProviders;
};
