/*
 * Advances the registered sources once per audio phase, by unscaled time. With no listener they
 * still advance, at a gain of zero, and without a device they are handed null.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"

void AudioSystem::OnPhase(FramePhase a_phase) {
    if (a_phase != FramePhase::Audio) return;
    const double seconds = Time::UnscaledDelta();
    const float listenerGain = m_listenerCount > 0 ? 1.0f : 0.0f;
    if (m_device) m_device->BeginFrame();
    for (AudioSource* source : m_sources) source->Advance(seconds, m_device.get(), listenerGain);
    if (m_device) m_device->EndFrame(seconds);
}
