#include "foundation/singletons/LogWrapper.h"

REGISTER_TYPE(LogWrapper);

void LogWrapper::Describe(Fields<LogWrapper>& a_fields) {
    a_fields.Base<Component>().FIELD(m_enableDebugPrints);
}
