/*
 * Reads a name and a value from two input fields and sends them as one user property to the
 * default providers.
 */
#include "analytics/LogUserProperty.h"

#include "analytics/KelvoAnalytics.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"

REGISTER_TYPE(LogUserProperty);

void LogUserProperty::Describe(Fields<LogUserProperty>& a_fields) {
    a_fields.Base<Component>().FIELD(m_userPropertyName).FIELD(m_userPropertyValue).FIELD(m_logUserPropertyButton);
    a_fields.METHOD(OnLogUserPropertyPressed);
}

void LogUserProperty::OnLogUserPropertyPressed() const {
    // Naming the type selects the text overload of LogUserUpdate over the JSON one.
    KelvoAnalytics::LogUserUpdate(TextParameters{{m_userPropertyName->GetText(), m_userPropertyValue->GetText()}});
}
