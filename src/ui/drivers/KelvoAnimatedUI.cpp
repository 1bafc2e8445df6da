/*
 * Runs an animator only while there is something to play. A trigger goes through Play, which
 * stores the callback and wakes the animator; OnUpdate then waits out a short grace period and
 * lets WatchState judge whether the state has ended. Finish runs the callback and puts the
 * animator to sleep. A loop that is hidden also sleeps, but leaves this component enabled so that
 * it can wake again when the canvas returns.
 */
#include "ui/drivers/KelvoAnimatedUI.h"

#include <limits>

#include "engine/animation/animator/Animator.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/scene/Time.h"
#include "foundation/core/KelvoCore.h"
#include "ui/drivers/RectTransformDummy.h"
#include "ui/helpers/KelvoUIUtils.h"

REGISTER_TYPE(KelvoAnimatedUI);

void KelvoAnimatedUI::Describe(Fields<KelvoAnimatedUI>& a_fields) {
    a_fields.Base<Component>().FIELD(m_hasTVClips);
}

void KelvoAnimatedUI::Setup() {
    // Triggers and parameters may arrive before OnCreate, so each path calls Setup and only the
    // first call does the work.
    if (std::exchange(m_isSetup, true)) return;
    m_graphic = GetComponentInChildren<Graphic>(true);
    m_animator = GetComponent<Animator>();
    m_rectDummies = KelvoUIUtils::FindAllBelow<RectTransformDummy>(*this);
    SetEnabled(CanvasEnabled());
}

bool KelvoAnimatedUI::CanvasEnabled() const {
    return KelvoUIUtils::IsLive(m_graphic.Get());
}

bool KelvoAnimatedUI::HasController() const {
    return m_animator && m_animator->HasController();
}

void KelvoAnimatedUI::SetController(Asset<const AnimatorController> a_controller) {
    Setup();
    if (m_animator) m_animator->SetController(std::move(a_controller));
}

void KelvoAnimatedUI::SetTrigger(const std::string& a_trigger, Callback<> a_callback) {
    Setup();
    if (!HasController()) return a_callback();
    Play(a_trigger, 1.0f, std::move(a_callback));
}

void KelvoAnimatedUI::FastForward(const std::string& a_trigger) {
    Setup();
    if (HasController())
        Play(a_trigger, std::numeric_limits<float>::max(), {this, &KelvoAnimatedUI::FastForwardFinished});
}

// Ends the extreme playback speed, either as the callback of a one-shot state or directly from
// OnUpdate for a loop. Without it, the speed would carry over to what plays next.
void KelvoAnimatedUI::FastForwardFinished() {
    m_isFastForwarding = false;
    if (m_animator) m_animator->SetSpeed(1.0f);
}

// Callers must have checked HasController, since m_animator is used here without a test.
void KelvoAnimatedUI::Play(const std::string& a_trigger, float a_speed, Callback<> a_callback) {
    m_isFastForwarding = a_speed > 1.0f;
    m_callback = std::move(a_callback);
    WakeAnimator();
    m_animator->SetSpeed(a_speed);
    m_animator->SetTrigger(a_trigger);
}

void KelvoAnimatedUI::Cancel() {
    // The callback is dropped, not run: whoever waits for the end of the animation hears nothing
    // after a cancel.
    m_callback = nullptr;
    if (m_animator) m_animator->Rewind();
    SleepAnimator();
}

void KelvoAnimatedUI::ResetTrigger(const std::string& a_trigger) {
    WakeAnimator();
    if (m_animator) m_animator->ResetTrigger(a_trigger);
}

void KelvoAnimatedUI::SetFloat(const std::string& a_name, float a_value) {
    WakeAnimator();
    if (m_animator) m_animator->SetFloat(a_name, a_value);
}

void KelvoAnimatedUI::WakeAnimator() {
    Setup();
    SetEnabled(true);
    // The dummies and the television flag are set only when the animator goes from asleep to
    // awake; a wake while it runs just renews the grace period.
    if (m_animator && !m_animator->IsEnabled()) {
        m_animator->SetEnabled(true);
        SyncDummyColors(true);
        if (m_hasTVClips) m_animator->SetBool(k_tvBool, KelvoCore::IsDeviceTVOS());
    }
    m_animatorSleepSoon = m_wakeOnCanvasEnable = false;
    m_animatorSleepAt = Time::Unscaled() + k_minAnimTime;
    ++m_wakeCount;
}

void KelvoAnimatedUI::SleepAnimator() {
    m_animatorSleepAt = 0.0;
    if (m_animator) m_animator->SetEnabled(false);
    SyncDummyColors(false);
    // OnUpdate has to keep running to notice that the canvas is back, so a sleeping loop stays
    // enabled while a finished one-shot does not.
    SetEnabled(m_wakeOnCanvasEnable);
}

void KelvoAnimatedUI::SyncDummyColors(bool a_sync) const {
    for (RectTransformDummy* dummy : KelvoUIUtils::Present(m_rectDummies)) dummy->SetSyncColor(a_sync);
}

void KelvoAnimatedUI::OnUpdate() {
    if (!m_animator) return;
    if (!m_animator->IsEnabled()) {
        if (m_wakeOnCanvasEnable && CanvasEnabled()) WakeAnimator();
        return;
    }
    // A loop has no end to skip to: it plays on at its own pace.
    if (m_isFastForwarding && m_animator->IsLooping() && !m_animator->IsAboutToChange()) FastForwardFinished();
    if (HasController() && !m_animator->IsAboutToChange() && Time::Unscaled() > m_animatorSleepAt) {
        WatchState();
    }
}

void KelvoAnimatedUI::WatchState() {
    if (m_animator->IsLooping()) {
        if (CanvasEnabled()) return;
        // Must be set before Finish, because SleepAnimator reads it to decide whether this
        // component stays enabled.
        m_wakeOnCanvasEnable = true;
        Finish();
    } else if (m_animatorSleepSoon) {
        Finish();
    } else if (!m_animator->IsInTransition() && m_animator->NormalizedTime() >= 1.0f) {
        // The first sight of the end only arms the sleep. If that happens at 10.0 seconds, Finish
        // comes on a later update past 10.1.
        m_animatorSleepSoon = true;
        m_animatorSleepAt = Time::Unscaled() + k_minAnimTime;
    }
}

void KelvoAnimatedUI::Finish() {
    // WakeAnimator raises the count, so a different value after the callback means that new work
    // has begun and must not be put to sleep.
    const unsigned wakeCount = m_wakeCount;
    Log::Guard(m_callback);
    // Unless the callback has started another animation.
    if (m_wakeCount == wakeCount) SleepAnimator();
}
