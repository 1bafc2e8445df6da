/*
 * Fills a label from its key and colours it by the outcome: magenta for a missing key, otherwise
 * the colour remembered from before the first lookup. The setters, the start and a language change
 * all end in LocaliseCurrent, which does nothing unless the label is localised.
 */
#include "ui/text/KelvoTextPro.h"

#include "ui/helpers/KelvoUIUtils.h"
#include "ui/text/KelvoText.h"

REGISTER_TYPE(KelvoTextPro);

void KelvoTextPro::Describe(Fields<KelvoTextPro>& a_fields) {
    a_fields.Base<Text>().FIELD(m_isLocalised).FIELD(m_noLocalisationNeeded).FIELD(m_localisationKey);
    a_fields.FIELD(m_localistatonParameter).METHOD(ChangedLanguage);
}

void KelvoTextPro::OnCreate() {
    Text::OnCreate();
    // LocaliseCurrent may have run before creation and left the label magenta, so a colour already
    // remembered is kept.
    if (!m_originalColour) m_originalColour = GetColor();
}

void KelvoTextPro::OnStart() {
    LocaliseCurrent();
    Text::OnStart();
}

void KelvoTextPro::SetLocalisationKey(LocalisationKeys a_key) {
    m_isLocalised = true;
    m_localisationKey = a_key;
    LocaliseCurrent();
}

void KelvoTextPro::SetLocalisationParameter(std::string a_parameter) {
    m_localistatonParameter = std::move(a_parameter);
    LocaliseCurrent();
}

void KelvoTextPro::LocaliseCurrent() {
    if (!m_isLocalised) return;
    // A label that has never been active has not been created yet.
    if (!m_originalColour) m_originalColour = GetColor();
    const bool exists = KelvoText::LocaliseKeyExists(LocalisationKey());
    // This comes before SetText, so the log names the text shown until now.
    if (!exists)
        Log::Warning("[KelvoTextPro] - MISSING localised string key {0} - {1}", KelvoUIUtils::GetComponentPath(*this),
                     GetText());
    SetText(exists ? KelvoText::Localise(LocalisationKey(), m_localistatonParameter) : EnumName(LocalisationKey()));
    SetColor(exists ? *m_originalColour : KelvoText::k_missingKeyColor);
}
