#pragma once

#include <string_view>

#include "foundation/singletons/KelvoSingleton.h"

/// Where the web clients send their request logs. These can hold tokens, and this platform prints none of them.
class LogWrapper : public KelvoSingleton<LogWrapper> {
public:
    static void Describe(Fields<LogWrapper>& a_fields);

    bool EnableDebugPrints() const { return m_enableDebugPrints; }
    void Log(std::string_view /*a_component*/, std::string_view /*a_message*/) const {}

private:
    bool m_enableDebugPrints = false;
};
