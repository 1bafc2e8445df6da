#pragma once

#include "engine/scene/Component.h"

class Button;
class InputField;

/// A developer's form that sends one user property.
class LogUserProperty : public Component {
public:
    static void Describe(Fields<LogUserProperty>& a_fields);

    void OnLogUserPropertyPressed() const;

private:
    Handle<InputField> m_userPropertyName;
    Handle<InputField> m_userPropertyValue;
    Handle<Button> m_logUserPropertyButton;
};
