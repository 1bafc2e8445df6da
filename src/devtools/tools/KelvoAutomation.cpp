/*
 * Registers the settings component and lists its five fields for the field system.
 */
#include "devtools/tools/KelvoAutomation.h"

REGISTER_TYPE(KelvoAutomation);

void KelvoAutomation::Describe(Fields<KelvoAutomation>& a_fields) {
    a_fields.Base<Component>().FIELD(m_autoRunTest).FIELD(m_androidTestLoop).FIELD(m_testName);
    a_fields.FIELD(m_clickLogging).FIELD(m_waitTimeMultiplier);
}
