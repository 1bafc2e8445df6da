#pragma once

#include <string>
#include <utility>

#include "ui/text/KelvoText.h"

/// A label that counts up between whole numbers. A target below the start is shown without counting.
class KelvoAnimatedValueText : public KelvoText {
public:
    static void Describe(Fields<KelvoAnimatedValueText>& a_fields);

    /// A count that is running keeps its start and its clock.
    void SetTarget(int a_start, int a_target);
    void ResetAnim();
    /// A pattern for the number, such as "N0".
    void SetFormat(std::string a_format) { m_format_string = std::move(a_format); }

protected:
    void OnUpdate() override;

private:
    bool IsCounting() const { return m_start_value != m_target_value; }

    float m_anim_time = 1.0f;  ///< seconds of game time
    int m_start_value = 0;
    int m_target_value = 0;
    float m_current_anim_time = 0.0f;
    std::string m_format_string;
};
