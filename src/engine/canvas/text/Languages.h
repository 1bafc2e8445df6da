#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data/Enum.h"

/// The codes that a language file may have, with "_" for the separator.
NAMED_ENUM(LanguageCode, None, AR, DA, DE, EN, EN_GB, EN_US, ES, ES_MX, FI, FR, FR_CA, ID, IT, JA, KO, NL, NO, PL, PT,
           PT_BR, RU, SV, TH, TR, VI, ZH, ZH_CN, ZH_TW);

/// The texts of the current language, from languages/CODE.xml: <entries><entry name="KEY">Text</entry></entries>.
class Languages {
public:
    static constexpr char k_countrySeparator = '-';

    static Languages& Current();

    /// The codes that have a file, sorted: "EN", "PT-BR".
    static std::vector<std::string> Available();
    /// None for a code that is not listed. Case does not matter.
    static LanguageCode ToLanguage(std::string_view a_code);

    /// Then calls the method "ChangedLanguage", with the code, on every active component whose field list has one.
    /// A file that cannot be read is logged, and the language stays as it was.
    bool Switch(const std::string& a_code);
    /// Empty until the first switch.
    const std::string& Code() const { return m_code; }

    bool Has(std::string_view a_key) const { return m_texts.contains(a_key); }
    /// The key itself when it has no text.
    std::string Get(std::string_view a_key) const;

private:
    std::string m_code;
    std::map<std::string, std::string, std::less<>> m_texts;
};
