/*
 * Plays clips through OpenAL, on the speakers or into a loopback device that is rendered by the
 * game's clock. Start gives each voice its own source: a short clip plays from one buffer that its
 * voices share, a streaming one from a queue of pieces private to the voice. Changes belong
 * between BeginFrame and EndFrame; the latter refills the queues, lets the mixer go on, renders
 * the recording if there is one, and then frees voices that are over and buffers that nobody
 * needs.
 */
#include "engine/audio/AudioDevice.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/Log.h"

namespace {

/// OpenAL glides to a new gain over one mixing period; this is a few of those.
constexpr double k_stopSeconds = 0.1;
/// A clip that streams keeps this many pieces of this many frames queued: at 44.1 kHz, 1.5 s ahead of what is heard,
/// more than the longest frame.
constexpr int k_pieceCount = 4;
constexpr std::size_t k_pieceFrames = 16384;

void Fill(ALuint a_buffer, const Pcm& a_pcm) {
    alBufferData(a_buffer, a_pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, a_pcm.samples.data(),
                 static_cast<ALsizei>(a_pcm.samples.size() * sizeof(std::int16_t)), a_pcm.sampleRate);
}

}  // namespace

// Owns the OpenAL device and the context made on it. Members are destroyed in reverse order, so
// the context goes before its device, as OpenAL requires; keep the device declared first.
struct AudioDevice::Context {
    struct Closer {
        void operator()(ALCdevice* a_device) const { alcCloseDevice(a_device); }
        void operator()(ALCcontext* a_context) const {
            // A context has to be released as the current one before it can be destroyed.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(a_context);
        }
    };

    /// Takes the device over. Gives null when there is none, or it cannot be used.
    static std::unique_ptr<AudioDevice> Open(ALCdevice* a_device, const ALCint* a_attributes, bool a_records) {
        auto opened = std::make_unique<Context>();
        opened->records = a_records;
        // Owned from here on, so that the early return below closes the device too.
        opened->device.reset(a_device);
        if (a_device) opened->context.reset(alcCreateContext(a_device, a_attributes));
        if (!opened->context || !alcMakeContextCurrent(opened->context.get())) {
            Log::Info("Audio: no sound device; the game runs silent");
            return nullptr;
        }
        return std::make_unique<AudioDevice>(std::move(opened));
    }

    std::unique_ptr<ALCdevice, Closer> device;
    std::unique_ptr<ALCcontext, Closer> context;
    bool records = false;
};

AudioDevice::Voice::Voice(unsigned a_source, Asset<AudioClip> a_clip) : m_source(a_source), m_clip(std::move(a_clip)) {}

AudioDevice::Voice::~Voice() {
    // The source goes first, because OpenAL refuses to delete a buffer that is still queued on
    // one.
    alDeleteSources(1, &m_source);
    if (!m_pieces.empty()) alDeleteBuffers(static_cast<ALsizei>(m_pieces.size()), m_pieces.data());
}

void AudioDevice::Voice::Apply(const VoiceSettings& a_settings) {
    alSourcef(m_source, AL_GAIN, a_settings.gain);
    alSourcef(m_source, AL_PITCH, a_settings.pitch);
    // Looping was turned on after the clip had been read to its end, so reading begins again at
    // the first frame.
    if (a_settings.loop && !m_loop && m_readToEnd) {
        m_readToEnd = false;
        m_nextFrame = 0;
    }
    m_loop = a_settings.loop;
    // A streaming voice loops by reading its clip again, not by playing its queue again.
    alSourcei(m_source, AL_LOOPING, a_settings.loop && m_pieces.empty() ? AL_TRUE : AL_FALSE);
}

// Only silences the source, which plays on unheard. FreeWhatIsOver counts the time from here and
// removes the voice once k_stopSeconds have passed.
void AudioDevice::Voice::Stop() {
    alSourcef(m_source, AL_GAIN, 0.0f);
    m_secondsSinceStop = 0.0;
}

bool AudioDevice::Voice::IsOver() const {
    if (m_secondsSinceStop > k_stopSeconds) return true;
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    // One that ran dry before its end goes on next frame.
    return state == AL_STOPPED && (m_pieces.empty() || m_readToEnd);
}

void AudioDevice::Voice::BeginStream() {
    m_pieces.resize(k_pieceCount);
    alGenBuffers(k_pieceCount, m_pieces.data());
    for (const ALuint piece : m_pieces) QueuePiece(piece);
}

void AudioDevice::Voice::Stream() {
    if (m_pieces.empty()) return;
    ALint played = 0;
    alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &played);
    // Played pieces come off the front of the queue, and QueuePiece puts them back at its end with
    // new samples. Once the clip is read to its end they stay off, so the queue drains and the
    // source stops.
    for (; played > 0; --played) {
        ALuint piece = 0;
        alSourceUnqueueBuffers(m_source, 1, &piece);
        QueuePiece(piece);
    }
    ALint state = AL_STOPPED, queued = 0;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    alGetSourcei(m_source, AL_BUFFERS_QUEUED, &queued);
    // OpenAL stops a source whose queue has run out, and new pieces alone do not wake it. A
    // finished voice has nothing queued and a stopped one has its time set, so neither is started
    // again.
    if (state == AL_STOPPED && queued > 0 && !m_secondsSinceStop) alSourcePlay(m_source);
}

void AudioDevice::Voice::QueuePiece(unsigned a_buffer) {
    if (m_readToEnd) return;
    Pcm piece;
    try {
        piece = m_clip->Read(m_nextFrame, k_pieceFrames);
    } catch (const DataError& error) {
        Log::Error("Audio: {0}", error.what());
        // A failed read counts as the end: what is queued still plays, then the voice is freed,
        // and the error is not logged again every frame.
        m_readToEnd = true;
        return;
    }
    m_nextFrame += piece.FrameCount();
    // A clip of 400000 frames gives 24 full pieces and a 25th of 6784 frames; that one brings the
    // place back to 0, and only a looping voice reads on.
    if (m_nextFrame >= m_clip->FrameCount()) {
        m_nextFrame = 0;
        m_readToEnd = !m_loop;
    }
    if (piece.samples.empty()) return;
    Fill(a_buffer, piece);
    alSourceQueueBuffers(m_source, 1, &a_buffer);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    return Context::Open(alcOpenDevice(nullptr), nullptr, false);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenRecorder() {
    // Asks for 16-bit stereo at the default rate of Pcm, which is the layout of m_recording, so
    // that Record can render straight into it. The 0 ends the list.
    const std::array<ALCint, 7> attributes{ALC_FORMAT_CHANNELS_SOFT,
                                           ALC_STEREO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT,
                                           ALC_SHORT_SOFT,
                                           ALC_FREQUENCY,
                                           Pcm().sampleRate,
                                           0};
    return Context::Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data(), true);
}

AudioDevice::AudioDevice(std::unique_ptr<Context> a_context) : m_context(std::move(a_context)) {}

AudioDevice::~AudioDevice() {
    // Voices go before the shared buffers, which cannot be deleted while a source uses them. The
    // context, a member, outlives both.
    m_voices.clear();
    for (const auto& [clip, buffer] : m_buffers) alDeleteBuffers(1, &buffer);
}

void AudioDevice::BeginFrame() {
    alcSuspendContext(m_context->context.get());
}

void AudioDevice::EndFrame(double a_seconds) {
    for (Voice& voice : m_voices) voice.Stream();
    alcProcessContext(m_context->context.get());
    if (m_context->records) Record(a_seconds);
    FreeWhatIsOver(a_seconds);
}

AudioDevice::Voice* AudioDevice::Start(const Asset<AudioClip>& a_clip, const VoiceSettings& a_settings) {
    ALuint source = 0;
    alGenSources(1, &source);
    // When no source can be made, the name stays 0, which is not a source.
    if (!alIsSource(source)) return nullptr;
    // The list keeps each voice at its address while others come and go, so the pointer returned
    // below holds until the voice itself is freed.
    Voice& voice = m_voices.emplace_back(source, a_clip);
    if (a_clip->Streams()) {
        // Set ahead of BeginStream, because QueuePiece reads it. At 8 kHz the four pieces hold
        // 65536 frames, or 8.192 s, so a clip of 8.1 s already reaches its end there and must know
        // whether to go round.
        voice.m_loop = a_settings.loop;
        voice.BeginStream();
    } else {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(a_clip)));
    }
    // Music goes to the two speakers as it was mixed, not through virtual ones.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    voice.Apply(a_settings);
    alSourcePlay(source);
    return &voice;
}

void AudioDevice::SetPaused(bool a_paused) {
    // A recording moves on only when Record asks for samples, so it needs no pausing.
    if (m_context->records) return;
    if (a_paused) {
        alcDevicePauseSOFT(m_context->device.get());
    } else {
        alcDeviceResumeSOFT(m_context->device.get());
    }
}

unsigned AudioDevice::BufferOf(const Asset<AudioClip>& a_clip) {
    // The entry is made before the clip is read, so a clip that fails is logged once and not read
    // again while its entry lasts.
    const auto [entry, isNew] = m_buffers.try_emplace(a_clip);
    if (!isNew) return entry->second;
    alGenBuffers(1, &entry->second);
    try {
        Fill(entry->second, a_clip->Data());
    } catch (const DataError& error) {
        // The buffer stays empty, and the clip silent.
        Log::Error("Audio: {0}", error.what());
    }
    return entry->second;
}

void AudioDevice::FreeWhatIsOver(double a_seconds) {
    // Tested before the time is added, so a voice stopped in this frame survives it however long
    // the frame was. With steps of 0.04 s it goes at the fourth call, when 0.12 s have been
    // counted.
    m_voices.remove_if([](const Voice& a_voice) { return a_voice.IsOver(); });
    for (Voice& voice : m_voices) {
        if (voice.m_secondsSinceStop) *voice.m_secondsSinceStop += a_seconds;
    }
    std::erase_if(m_buffers, [](const Buffers::value_type& a_entry) {
        // The map's key is itself one owner, so a count of 1 means that nobody else holds the
        // clip. Voices hold theirs, which is why those that are over are removed first.
        const bool unused = a_entry.first.use_count() == 1;
        if (unused) alDeleteBuffers(1, &a_entry.second);
        return unused;
    });
}

void AudioDevice::Record(double a_seconds) {
    m_recordedSeconds += a_seconds;
    const std::size_t done = m_recording.FrameCount();
    // Rounds the total and not each step, so that errors do not add up. At 44100 Hz a step of 1/64
    // s is 689.0625 frames: sixteen steps come to 11025, where rounding each would give 11024.
    const auto due = static_cast<std::size_t>(std::llround(m_recordedSeconds * m_recording.sampleRate));
    if (due == done) return;
    m_recording.samples.resize(due * m_recording.channels);
    alcRenderSamplesSOFT(m_context->device.get(), &m_recording.samples[done * m_recording.channels],
                         static_cast<ALCsizei>(due - done));
}
