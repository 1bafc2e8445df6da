#pragma once

#include <string>

#include "engine/canvas/text/Languages.h"

/// LanguageCode::None unless there is a file for it. The country may be empty.
LanguageCode GetLanguageEnumIfAvailable(const std::string& a_language, const std::string& a_country,
                                        bool a_anyCountryWillDo);
