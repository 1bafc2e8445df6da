#pragma once

#include <string>

#include "engine/canvas/text/Text.h"
#include "ui/text/LocalisationKeys.h"

/// A label that can take its text from a key, and gets its colour back once a missing key resolves.
class KelvoTextPro : public Text {
public:
    static void Describe(Fields<KelvoTextPro>& a_fields);

    LocalisationKeys LocalisationKey() const { return m_localisationKey.Value(); }
    /// Makes the label a localised one.
    void SetLocalisationKey(LocalisationKeys a_key);
    void SetLocalisationParameter(std::string a_parameter);
    bool IsLocalised() const { return m_isLocalised; }
    void SetIsLocalised(bool a_localised) { m_isLocalised = a_localised; }
    bool NoLocalisationNeeded() const { return m_noLocalisationNeeded; }
    void SetNoLocalisationNeeded(bool a_notNeeded) { m_noLocalisationNeeded = a_notNeeded; }
    void LocaliseCurrent();
    void ChangedLanguage(const std::string& /*a_languageCode*/) { LocaliseCurrent(); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool m_isLocalised = false;
    bool m_noLocalisationNeeded = false;
    LocalisationKeysClass m_localisationKey;
    std::string m_localistatonParameter;
    std::optional<Color> m_originalColour;  ///< from creation on
};
