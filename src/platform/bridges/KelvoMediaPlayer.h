/*
 * Declares a scene component that stands between the scene and a replaceable media player. The
 * player arrives through SetMediaPlayer, while the render target and buffer image are described
 * fields. Playback calls go to the player, and clicks on the component go the other way, out to a
 * callback its user sets.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/canvas/events/Handlers.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "platform/bridges/IMediaPlayer.h"

class Texture;

/// Plays a video into a scene object through the device's player. This platform has none, so it plays nothing until
/// one is given.
class KelvoMediaPlayer final : public Component, public ClickHandler {
public:
    static void Describe(Fields<KelvoMediaPlayer>& a_fields);

    // Only swaps the pointer: the former player is not stopped here, and its callbacks are not
    // carried over to the new one.
    void SetMediaPlayer(std::shared_ptr<IMediaPlayer> a_player) { m_mediaPlayer = std::move(a_player); }
    bool IsPlaying() const { return m_mediaPlayer && m_mediaPlayer->IsPlaying(); }
    // Gives 0 when there is no player, so 0 does not by itself mean an empty video.
    std::int64_t LengthInSeconds() const { return m_mediaPlayer ? m_mediaPlayer->LengthInSeconds() : 0; }
    void SetOnPlaybackComplete(Callback<> a_callback) const;
    void SetOnPlaybackStopped(Callback<> a_callback) const;
    void SetOnPlaybackPaused(Callback<> a_callback) const;

    void Play(const std::string& a_path, bool a_loop, bool a_muteAudio);
    void Resume() const;
    void Stop() const;
    void Pause() const;
    void SetVolume(float a_volume) const;
    void AddTimeChangedEventHandler(Callback<std::int64_t> a_handler) const;
    void RemoveTimeChangedEventHandler(const Callback<std::int64_t>& a_handler) const;
    void AddErrorEventHandler(Callback<> a_handler) const;
    void RemoveErrorEventHandler(const Callback<>& a_handler) const;

    void OnPointerClick(const PointerEvent& /*a_event*/) override { OnPlaybackRegionClicked(); }

    Callback<> OnPlaybackRegionClicked;

private:
    // May be null, which is why the methods that use it test it first.
    std::shared_ptr<IMediaPlayer> m_mediaPlayer;
    Handle<SceneObject> m_renderTarget;
    Asset<Texture> m_bufferImage;
};
