#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"

/// Where sound comes out: OpenAL on the machine's speakers, or into a recording. One exists at a time.
class AudioDevice {
    struct Context;

public:
    struct VoiceSettings {
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
    };

    /// One playing of one clip. The device frees it once it has gone quiet.
    class Voice final : public Trackable {
    public:
        Voice(unsigned a_source, Asset<AudioClip> a_clip);
        ~Voice() override;

        void Apply(const VoiceSettings& a_settings);
        /// Fades out within a few milliseconds, because a sudden stop clicks.
        void Stop();

    private:
        friend class AudioDevice;

        bool IsOver() const;
        /// Of a clip that streams: queues the first pieces.
        void BeginStream();
        /// Refills the pieces that have been played, and starts again one that ran dry.
        void Stream();
        /// Reads the next piece into a_buffer and queues it, unless the clip has been read to its end and does not
        /// loop.
        void QueuePiece(unsigned a_buffer);

        unsigned m_source;
        Asset<AudioClip> m_clip;
        std::optional<double> m_secondsSinceStop;
        std::vector<unsigned> m_pieces;  ///< the buffers that a streaming voice cycles through
        std::size_t m_nextFrame = 0;     ///< to be read
        bool m_loop = false;
        bool m_readToEnd = false;
    };

    /// Null when the machine has no sound.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// Mixes in step with the game's clock, into Recording(). Null when OpenAL cannot do that.
    static std::unique_ptr<AudioDevice> OpenRecorder();

    explicit AudioDevice(std::unique_ptr<Context> a_context);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// The changes made between these two are heard together.
    void BeginFrame();
    void EndFrame(double a_seconds);
    /// Null when the device has no voice left.
    Voice* Start(const Asset<AudioClip>& a_clip, const VoiceSettings& a_settings);
    void SetPaused(bool a_paused);

    /// Stereo; empty for the speakers.
    const Pcm& Recording() const { return m_recording; }

private:
    using Buffers = std::map<Asset<AudioClip>, unsigned>;

    unsigned BufferOf(const Asset<AudioClip>& a_clip);
    void FreeWhatIsOver(double a_seconds);
    void Record(double a_seconds);

    std::unique_ptr<Context> m_context;
    Buffers m_buffers;
    std::list<Voice> m_voices;
    Pcm m_recording{.channels = 2};
    double m_recordedSeconds = 0.0;
};
