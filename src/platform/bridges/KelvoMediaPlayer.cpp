/*
 * Passes playback requests on to the media player the component was given, and drops them while
 * there is none. Play also needs a render target: it prepares the target's picture, points the
 * player at the target and then starts it. Callbacks and handlers are not kept here, so the player
 * has to be set before they are registered.
 */
#include "platform/bridges/KelvoMediaPlayer.h"

#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/textures/Texture.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"

REGISTER_TYPE(KelvoMediaPlayer);

void KelvoMediaPlayer::Describe(Fields<KelvoMediaPlayer>& a_fields) {
    // The field names are written out as strings because they leave out the members' m_ prefix.
    a_fields.Base<Component>().Field("renderTarget", &KelvoMediaPlayer::m_renderTarget);
    a_fields.Field("bufferImage", &KelvoMediaPlayer::m_bufferImage);
}

void KelvoMediaPlayer::Play(const std::string& a_path, bool a_loop, bool a_muteAudio) {
    // Without a target or a player the call ends before the picture is touched.
    if (!m_renderTarget || !m_mediaPlayer) return;
    // The picture is optional. It gets the buffer image before the player is handed the target, so
    // this assignment cannot overwrite what the player puts there afterwards.
    if (RawImage* picture = m_renderTarget->GetComponent<RawImage>()) picture->SetTexture(m_bufferImage);
    m_mediaPlayer->SetRenderTarget(m_renderTarget);
    m_mediaPlayer->Play(a_path, a_loop, a_muteAudio);
}

// Const because it changes the player and not this component. With no player the callback is
// discarded, and a player set later does not receive it.
void KelvoMediaPlayer::SetOnPlaybackComplete(Callback<> a_callback) const {
    if (m_mediaPlayer) m_mediaPlayer->SetOnPlaybackComplete(std::move(a_callback));
}

void KelvoMediaPlayer::SetOnPlaybackStopped(Callback<> a_callback) const {
    if (m_mediaPlayer) m_mediaPlayer->SetOnPlaybackStopped(std::move(a_callback));
}

void KelvoMediaPlayer::SetOnPlaybackPaused(Callback<> a_callback) const {
    if (m_mediaPlayer) m_mediaPlayer->SetOnPlaybackPaused(std::move(a_callback));
}

void KelvoMediaPlayer::Resume() const {
    if (m_mediaPlayer) m_mediaPlayer->Resume();
}

void KelvoMediaPlayer::Stop() const {
    if (m_mediaPlayer) m_mediaPlayer->Stop();
}

void KelvoMediaPlayer::Pause() const {
    if (m_mediaPlayer) m_mediaPlayer->Pause();
}

void KelvoMediaPlayer::SetVolume(float a_volume) const {
    if (m_mediaPlayer) m_mediaPlayer->SetVolume(a_volume);
}

void KelvoMediaPlayer::AddTimeChangedEventHandler(Callback<std::int64_t> a_handler) const {
    if (m_mediaPlayer) m_mediaPlayer->AddTimeChangedEventHandler(std::move(a_handler));
}

// Takes the handler by reference, as it is only passed on for the player to match against those it
// holds.
void KelvoMediaPlayer::RemoveTimeChangedEventHandler(const Callback<std::int64_t>& a_handler) const {
    if (m_mediaPlayer) m_mediaPlayer->RemoveTimeChangedEventHandler(a_handler);
}

void KelvoMediaPlayer::AddErrorEventHandler(Callback<> a_handler) const {
    if (m_mediaPlayer) m_mediaPlayer->AddErrorEventHandler(std::move(a_handler));
}

void KelvoMediaPlayer::RemoveErrorEventHandler(const Callback<>& a_handler) const {
    if (m_mediaPlayer) m_mediaPlayer->RemoveErrorEventHandler(a_handler);
}
