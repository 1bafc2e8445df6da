/*
 * Finds the first available language code that matches a language and, if given, a country.
 */
#include "ui/text/LanguageLookup.h"

LanguageCode GetLanguageEnumIfAvailable(const std::string& a_language, const std::string& a_country,
                                        bool a_anyCountryWillDo) {
    const bool byPrefix = a_country.empty() && a_anyCountryWillDo;
    const std::string wanted = a_country.empty() ? a_language : a_language + Languages::k_countrySeparator + a_country;
    for (const std::string& code : Languages::Available()) {
        // By prefix, "en" matches the first code that starts with it, while "eng" matches none,
        // because a prefix must have two characters.
        if (byPrefix ? wanted.size() == 2 && code.starts_with(wanted) : code == wanted)
            return Languages::ToLanguage(code);
    }
    return LanguageCode::None;
}
