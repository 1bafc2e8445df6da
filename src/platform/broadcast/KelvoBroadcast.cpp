/*
 * Runs the broadcast facade's lifecycle and holds the system recorder's commands. On creation the
 * facade offers its own recorder to AddProvider, which keeps active providers only, and later
 * focus and destroy calls go to those that were kept. The recorder's commands check its state
 * through questions that also log themselves, then log what they would do. Loss of focus and
 * quitting share one stop routine.
 */
#include "platform/broadcast/KelvoBroadcast.h"

#include "engine/core/Format.h"
#include "engine/core/data/Codec.h"
#include "foundation/core/KelvoCore.h"

REGISTER_TYPE(KelvoBroadcast);

void KelvoBroadcast::SystemRecorderProvider::Describe(Fields<SystemRecorderProvider>& a_fields) {
    a_fields.FIELD(m_systemRecorderActive).FIELD(m_systemRecorderLogging);
}

void KelvoBroadcast::Describe(Fields<KelvoBroadcast>& a_fields) {
    a_fields.Base<Component>().FIELD(m_systemRecorderProvider);
}

void KelvoBroadcast::OnCreate() {
    // Starts from an empty map, so a repeated creation does not find the recorder's id still
    // taken.
    m_broadcastProviders.clear();
    // The facade owns its own provider; the pointer only shares it.
    AddProvider({std::shared_ptr<void>(), &m_systemRecorderProvider});
    for (const auto& [id, provider] : m_broadcastProviders) provider->OnCreate();
}

void KelvoBroadcast::OnDestroy() {
    for (const auto& [id, provider] : m_broadcastProviders) provider->OnDestroy();
    // Cleared after the providers have been told, because the map's pointers may be what keeps
    // them alive.
    m_broadcastProviders.clear();
}

void KelvoBroadcast::OnFocus(bool a_focused) {
    for (const auto& [id, provider] : m_broadcastProviders) provider->OnApplicationFocus(a_focused);
}

// Quitting is not part of the provider interface, so only the facade's own recorder can be told.
// The address check makes sure that the provider registered under its id is that recorder and not
// another one.
void KelvoBroadcast::OnQuit() {
    const auto recorder = m_broadcastProviders.find(k_eSystemRecorder);
    if (recorder != m_broadcastProviders.end() && recorder->second.get() == &m_systemRecorderProvider) {
        m_systemRecorderProvider.OnApplicationQuit();
    }
}

void KelvoBroadcast::AddProvider(std::shared_ptr<IBroadcastProvider> a_provider) {
    // The pointer must be tested first, as the other two tests call through it. For a taken id the
    // earlier provider stays.
    if (!a_provider || !a_provider->IsActive() || m_broadcastProviders.contains(a_provider->Id())) return;
    m_eProvidersActive = m_eProvidersActive | a_provider->Id();
    // std::move is only a cast here, so Id() is still read from a valid pointer; the pointer is
    // taken over inside emplace.
    m_broadcastProviders.emplace(a_provider->Id(), std::move(a_provider));
}

// Asks the providers whose id shares a bit with the mask and returns true if one says yes. An
// empty map or k_eNone gives false.
bool KelvoBroadcast::Any(bool (IBroadcastProvider::*a_question)() const, EBroadcastProvider a_providers) const {
    bool any = false;
    for (const auto& [id, provider] : m_broadcastProviders) {
        // The call stands left of the || so that it runs even after an earlier yes; the other way
        // round, later providers would not be asked and would not log their question.
        if (id & a_providers) any = ((*provider).*a_question)() || any;
    }
    return any;
}

// The system recorder. Its guards ask the same questions as the facade, so each logs its questions first.

bool KelvoBroadcast::SystemRecorderProvider::Answer(std::string_view a_question) const {
    // Closes the quote the question opened: "Is Paused = '" becomes "Is Paused = 'False'.".
    Say(Format("{0}False'.", a_question));
    return false;
}

void KelvoBroadcast::SystemRecorderProvider::Say(std::string_view a_line) const {
    if (m_systemRecorderLogging) KelvoCore::Log(Format("KelvoBroadcast[SystemRecorder]: {0}", a_line));
}

void KelvoBroadcast::SystemRecorderProvider::StartRecording(bool /*a_enableMicrophone*/) {
    // The && stops at the first false answer, so an unavailable recorder logs the availability
    // question and not the recording one.
    if (IsAvailable() && !IsRecording()) Say("Start Recording.");
}

void KelvoBroadcast::SystemRecorderProvider::StopRecording(bool /*a_previewImmediately*/) {
    if (IsAvailable() && IsRecording()) Say("Stop Recording.");
}

void KelvoBroadcast::SystemRecorderProvider::DiscardRecording() {
    if (IsAvailable() && !IsRecording()) Say("Discard Recording.");
}

void KelvoBroadcast::SystemRecorderProvider::PreviewRecording() {
    if (IsAvailable() && !IsRecording()) Say("Preview Recording.");
    Events().OnShowPreview(false);
}

void KelvoBroadcast::SystemRecorderProvider::ShowBroadcastUI(bool a_autoStart) {
    if (IsAvailable() && !IsRecording() && !IsBroadcasting()) {
        Say(Format("Showing native broadcast UI. AutoStart= {0}", a_autoStart ? "True" : "False"));
    }
}

void KelvoBroadcast::SystemRecorderProvider::StartBroadcast() {
    if (IsAvailable() && !IsRecording() && !IsBroadcasting()) Say("Starting broadcast");
}

void KelvoBroadcast::SystemRecorderProvider::StopBroadcast() {
    if (IsAvailable() && IsBroadcasting()) Say("Stopping broadcast");
}

void KelvoBroadcast::SystemRecorderProvider::PauseBroadcast() {
    if (IsAvailable() && IsBroadcasting() && !IsPaused()) Say("Pausing broadcast");
}

void KelvoBroadcast::SystemRecorderProvider::ResumeBroadcast() {
    if (IsAvailable() && IsBroadcasting() && IsPaused()) Say("Resuming broadcast");
}

// Recording and broadcasting are checked apart, each with its own availability question. With
// logging on and the recorder answering false, a call logs two lines: recorder available 'False'
// and broadcasting available 'False'.
void KelvoBroadcast::SystemRecorderProvider::StopFor(std::string_view a_recordingLine,
                                                     std::string_view a_broadcastLine) {
    if (IsAvailable() && IsRecording() && !IsBroadcasting()) {
        // StopRecording asks its own guards again, so those questions appear in the log a second
        // time before the closing line.
        StopRecording(false);
        Say(a_recordingLine);
    }
    if (IsBroadcastingAvailable() && IsBroadcasting()) {
        StopBroadcast();
        Say(a_broadcastLine);
    }
}

void KelvoBroadcast::SystemRecorderProvider::OnApplicationFocus(bool a_focused) {
    // Only losing focus stops anything; gaining it back does not resume what was stopped.
    if (!a_focused) {
        StopFor("Stopped recording as application has lost focus.", "Stop broadcasting as application has paused.");
    }
}

void KelvoBroadcast::SystemRecorderProvider::OnApplicationQuit() {
    StopFor("Stopped recording as application has quit.", "Stop broadcasting as application has quit.");
}

void KelvoBroadcast::SystemRecorderProvider::SetCameraEnabled(bool a_enabled) const {
    if (IsAvailable()) Say(Format("Camera preview {0}", a_enabled ? "enabled" : "disabled"));
}

void KelvoBroadcast::SystemRecorderProvider::SetCameraRect(int a_left, int a_top, int a_width, int a_height) const {
    if (IsAvailable()) {
        Say(Format("Setting rect of camera preview to {0},{1}:{2}x{3}", a_left, a_top, a_width, a_height));
    }
}
