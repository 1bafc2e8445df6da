#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"

class Animator;
class AnimatorController;
class Graphic;
class RectTransformDummy;

/// Drives the animator on its object and keeps it asleep, except while a one-shot state plays or a looping one can be
/// seen. Every trigger or parameter wakes it.
class KelvoAnimatedUI : public Component {
public:
    static constexpr float k_minAnimTime = 0.1f;  ///< seconds of grace before it sleeps
    static constexpr auto k_tvBool = "IsTV";

    static void Describe(Fields<KelvoAnimatedUI>& a_fields);

    bool HasAnimator() const { return bool(m_animator); }
    bool HasTVClips() const { return m_hasTVClips; }
    void SetHasTVClips(bool a_has) { m_hasTVClips = a_has; }

    void SetController(Asset<const AnimatorController> a_controller);
    /// For a ButtonAnimationNames or a ScreenAnimationNames.
    template <class AnimationNames>
    void ApplyAnimationType(AnimationNames a_type, const Asset<const AnimatorController>& a_customController) {
        if (a_type == AnimationNames::None) SetController(nullptr);
        if (a_type == AnimationNames::Custom) SetController(a_customController);
    }

    /// The callback runs once the animation has ended, at once without a controller, and again after any later wake
    /// until another trigger replaces it.
    void SetTrigger(const std::string& a_trigger, Callback<> a_callback = {});
    void ResetTrigger(const std::string& a_trigger);
    /// The triggered animation reaches its end at the next evaluation.
    void FastForward(const std::string& a_trigger);
    /// Drops the animation and its callback, and puts back the authored values.
    void Cancel();
    void SetInt(const std::string& a_name, int a_value) { SetFloat(a_name, static_cast<float>(a_value)); }
    void SetBool(const std::string& a_name, bool a_value) { SetFloat(a_name, a_value ? 1.0f : 0.0f); }
    void SetFloat(const std::string& a_name, float a_value);

    void Setup();
    void WakeAnimator();
    void SleepAnimator();
    bool CanvasEnabled() const;

protected:
    void OnCreate() override { Setup(); }
    void OnUpdate() override;

private:
    bool HasController() const;
    void Play(const std::string& a_trigger, float a_speed, Callback<> a_callback);
    void FastForwardFinished();
    void WatchState();
    void Finish();
    void SyncDummyColors(bool a_sync) const;

    bool m_hasTVClips = false;  ///< the controller has variants that the television flag selects

    Handle<Graphic> m_graphic;
    Handle<Animator> m_animator;
    std::vector<Handle<RectTransformDummy>> m_rectDummies;
    Callback<> m_callback;
    double m_animatorSleepAt = 0.0;  ///< unscaled clock
    unsigned m_wakeCount = 0;
    bool m_isSetup = false;
    bool m_animatorSleepSoon = false;
    bool m_wakeOnCanvasEnable = false;
    bool m_isFastForwarding = false;
};
