/*
 * Counts a label up from a start to a target along a sine curve. The count runs as long as the two
 * values differ; OnUpdate ends it by moving the start onto the target.
 */
#include "ui/displays/KelvoAnimatedValueText.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "foundation/utilities/EasingFunctions.h"

REGISTER_TYPE(KelvoAnimatedValueText);

void KelvoAnimatedValueText::Describe(Fields<KelvoAnimatedValueText>& a_fields) {
    a_fields.Base<KelvoText>().FIELD(m_anim_time).FIELD(m_start_value).FIELD(m_target_value).FIELD(m_format_string);
}

void KelvoAnimatedValueText::SetTarget(int a_start, int a_target) {
    if (!IsCounting()) {
        m_start_value = a_start;
        m_current_anim_time = 0.0f;
    }
    m_target_value = a_target;
    // Equal values leave nothing for OnUpdate to do, so the text has to be written here.
    if (!IsCounting()) SetText(ToText(m_start_value, m_format_string));
}

void KelvoAnimatedValueText::ResetAnim() {
    m_start_value = m_target_value = 0;
    m_current_anim_time = 0.0f;
}

void KelvoAnimatedValueText::OnUpdate() {
    if (!IsCounting()) return;
    int shown = m_target_value;
    // When this fails, the target itself is shown, which covers a target below the start, a
    // finished clock and an m_anim_time of 0, which would otherwise divide by zero. From 0 to 10,
    // half the time shows 5.
    if (m_target_value > m_start_value && m_current_anim_time < m_anim_time) {
        const float eased = EasingFunctions::SineEaseInOut(m_current_anim_time / m_anim_time);
        shown = FloorToInt(Lerp<double>(m_start_value, m_target_value, eased));
    }
    m_current_anim_time += Time::Delta();
    SetText(ToText(shown, m_format_string));
    if (shown == m_target_value) m_start_value = shown;
}
