#pragma once

#include <string>

#include "engine/scene/Component.h"

class Image;
class KelvoTextPro;
class UISprite;

/// One slot for a race message, which grows in, stays and shrinks out.
class UIRaceScreenFeedbackItem : public Component {
public:
    NESTED_ENUM(STATE, IDLE, REVEAL, DISPLAYING, HIDING);

    static void Describe(Fields<UIRaceScreenFeedbackItem>& a_fields);

    void Show(std::string a_text, Asset<UISprite> a_icon, float a_revealTime, float a_hideTime, float a_displayTime);
    void Hide(bool a_immediate);
    void SetState(STATE a_state);

private:
    void OnUpdate() override;
    void SetScale(float a_scale) const;

    Handle<Image> m_icon;
    Handle<KelvoTextPro> m_text;

    STATE m_state = STATE::IDLE;
    float m_timer = 0.0f;  ///< seconds in this state
    float m_revealTime = 0.3f;
    float m_hideTime = 0.3f;
    float m_displayTime = 5.0f;
};
