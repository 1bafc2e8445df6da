#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "ui/displays/EasedMove.h"
#include "ui/names/UISounds.h"

class Text;

/// Makes the framework label on its object count between values.
class AnimatedNumber : public Component {
public:
    /// Animated leaves the position to a clip or to code; LerpOverTime eases it to its target; ValueOverTime eases the
    /// value itself, in whole numbers.
    NESTED_ENUM(Mode, Animated, LerpOverTime, ValueOverTime);
    using Easing = EasedMove::Easing;

    static void Describe(Fields<AnimatedNumber>& a_fields);

    float StartValue() const { return m_startValue; }
    float EndValue() const { return m_endValue; }
    /// Shows the value at once.
    void SetStartEnd(float a_startValue, float a_endValue);
    /// The position between the two.
    float LerpValue() const { return m_lerp; }
    void SetLerpValue(float a_lerp) { m_lerp = a_lerp; }
    float CurrentValue() const { return m_currentValue; }
    void SetCurrentValue(float a_value) { m_currentValue = a_value; }
    /// Setting either target starts a move.
    float LerpTarget() const { return m_lerpTarget; }
    void SetLerpTarget(float a_target);
    float TargetValue() const { return m_targetValue; }
    void SetTargetValue(float a_target);
    void SetInstant(bool a_instant) { m_instant = a_instant; }

    SoundClipNames SoundWhenChange() const { return m_soundWhenNumberChange.Value(); }
    void SetSoundWhenChange(SoundClipNames a_sound) { m_soundWhenNumberChange = a_sound; }
    SoundClipNames SoundWhenReachTarget() const { return m_soundWhenReachTarget.Value(); }
    void SetSoundWhenReachTarget(SoundClipNames a_sound) { m_soundWhenReachTarget = a_sound; }

    void UpdateText(const std::string& a_text) const;
    void ClearLabel() const { UpdateText({}); }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    /// Moves the position on.
    float GetLerpedValue();
    void ShowValue() const;
    void PlayValueChangedSound() const;

    Mode m_mode = Mode::Animated;
    float m_startValue = 0.0f;
    float m_endValue = 0.0f;
    float m_lerp = 0.0f;
    float m_lerpTime = 1.0f;   ///< seconds
    float m_lerpDelay = 0.0f;  ///< seconds
    Easing m_easing = Easing::Linear;
    std::string m_format = "{0}";
    bool m_commaSeparatedFormat = false;
    SoundClipNamesClass m_soundWhenNumberChange = SoundClipNames::None;
    SoundClipNamesClass m_soundWhenReachTarget = SoundClipNames::None;
    float m_currentValue = 0.0f;
    float m_targetValue = 0.0f;
    float m_lerpTarget = 0.0f;
    bool m_instant = false;

    Handle<Text> m_label;
    Handle<Text> m_labelPro;
    float m_previousLerp = 0.0f;
    EasedMove m_move;
};
