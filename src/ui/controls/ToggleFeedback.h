#pragma once

#include <string>

#include "engine/animation/animator/AnimatorController.h"
#include "engine/canvas/controls/Control.h"
#include "ui/drivers/KelvoAnimatedUI.h"
#include "ui/names/ActionNames.h"
#include "ui/names/UISounds.h"

/// The sounds and the animation that the on/off controls have in common, over a stock control.
template <class StockControl>
class ToggleFeedback : public StockControl {
public:
    static void Describe(Fields<ToggleFeedback>& a_fields) {
        a_fields.template Base<StockControl>().FIELD(m_onClickSound).FIELD(m_disabledSound);
        a_fields.FIELD(m_animationType).FIELD(m_customController);
    }

    ButtonAnimationNames ButtonAnimationType() const { return m_animationType.Value(); }
    SoundClipNames OnClickSound() const { return m_onClickSound.Value(); }
    void SetOnClickSound(SoundClipNames a_sound) { m_onClickSound = a_sound; }
    SoundClipNames DisabledSound() const { return m_disabledSound.Value(); }
    void SetDisabledSound(SoundClipNames a_sound) { m_disabledSound = a_sound; }
    static void PlaySound(SoundClipNames a_soundClipName) { RequestSound(a_soundClipName); }

protected:
    void SetUpAnimation() {
        m_animManager = this->template GetComponent<KelvoAnimatedUI>();
        if (m_animManager && ButtonAnimationType() == ButtonAnimationNames::Custom)
            m_animManager->SetController(m_customController);
    }

    void PlayClickSound(bool a_isOn) const {
        PlaySound(this->IsInteractable() && !a_isOn ? OnClickSound() : DisabledSound());
    }

    /// The trigger is the state's name, with "On" after it while the control is on.
    void Animate(Control::State a_state, bool a_isOn) const {
        if (m_animManager) m_animManager->SetTrigger(EnumName(a_state) + (a_isOn ? "On" : ""));
    }

    ButtonAnimationNamesClass m_animationType = ButtonAnimationNames::Default;
    Asset<const AnimatorController> m_customController;
    Handle<KelvoAnimatedUI> m_animManager;

private:
    SoundClipNamesClass m_onClickSound = SoundClipNames::None;   ///< of a click that turns it on
    SoundClipNamesClass m_disabledSound = SoundClipNames::None;  ///< of any other click
};
