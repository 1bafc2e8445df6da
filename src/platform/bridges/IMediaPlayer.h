/*
 * Describes video playback to callers without tying them to a device. Playback is driven by path,
 * and its progress comes back through callbacks.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"

// A declaration is enough, since the interface only names handles to the type.
class SceneObject;

/// A device's video player.
class IMediaPlayer {
public:
    virtual ~IMediaPlayer() = default;

    virtual bool IsPlaying() const = 0;
    virtual std::int64_t LengthInSeconds() const = 0;
    virtual Handle<SceneObject> RenderTarget() const = 0;
    virtual void SetRenderTarget(Handle<SceneObject> a_target) = 0;
    virtual void SetOnPlaybackComplete(Callback<> a_callback) = 0;
    virtual void SetOnPlaybackStopped(Callback<> a_callback) = 0;
    virtual void SetOnPlaybackPaused(Callback<> a_callback) = 0;
    // Looping and muting are chosen anew with each call.
    virtual void Play(const std::string& a_path, bool a_loop, bool a_muteAudio) = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    /// 0 to 1.
    virtual void SetVolume(float a_volume) = 0;
    virtual void AddTimeChangedEventHandler(Callback<std::int64_t> a_handler) = 0;
    // The handler is passed again to remove it, so the caller has to keep a copy of what it added.
    virtual void RemoveTimeChangedEventHandler(const Callback<std::int64_t>& a_handler) = 0;
    virtual void AddErrorEventHandler(Callback<> a_handler) = 0;
    virtual void RemoveErrorEventHandler(const Callback<>& a_handler) = 0;
};
