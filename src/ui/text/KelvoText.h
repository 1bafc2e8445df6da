#pragma once

#include <functional>
#include <string>

#include "engine/canvas/text/Text.h"
#include "engine/core/Format.h"
#include "ui/text/LocalisationKeys.h"

/// A label that can take its text from a key, and can cut a line that is too long.
class KelvoText : public Text {
public:
    using LocalizationSystem = std::function<std::string(const std::string& a_key)>;
    using LocalizationSystemKeyCheck = std::function<bool(const std::string& a_key)>;

    NESTED_ENUM(HorizontalOverflow, Wrap, Overflow, Truncate, Ellipsis);
    NESTED_ENUM(VeritcalOverflow, Truncate, Overflow);

    static constexpr Color k_missingKeyColor{1.0f, 0.0f, 1.0f, 1.0f};

    static void Describe(Fields<KelvoText>& a_fields);

    /// Until there is one, no key exists and each is its own text.
    static void SetLocalisationSystem(LocalizationSystem a_system, LocalizationSystemKeyCheck a_keyCheck);
    static bool LocaliseKeyExists(const std::string& a_key);
    static bool LocaliseKeyExists(LocalisationKeys a_key) { return LocaliseKeyExists(EnumName(a_key)); }

    /// With parameters, the key's text is their format.
    template <class... Parameters>
    static std::string Localise(const std::string& a_key, const Parameters&... a_parameters) {
        const LocalizationSystem& system = LocalisationSystem();
        if (!system) return a_key;
        return sizeof...(Parameters) == 0 ? system(a_key) : Format(system(a_key), a_parameters...);
    }

    template <class... Parameters>
    static std::string Localise(LocalisationKeys a_key, const Parameters&... a_parameters) {
        return Localise(EnumName(a_key), a_parameters...);
    }

    static Vec2 AnchorToPivot(Alignment a_anchor) { return PointOf(a_anchor); }

    /// Setting either key makes the label a localised one.
    virtual LocalisationKeys LocalisationKey() const { return m_localisationKey.Value(); }
    virtual void SetLocalisationKey(LocalisationKeys a_key);
    const std::string& CustomKey() const { return m_customKey; }
    void SetCustomKey(std::string a_key);
    void SetLocalisationParameter(std::string a_parameter);
    bool IsLocalised() const { return m_isLocalised; }
    void SetIsLocalised(bool a_localised) { m_isLocalised = a_localised; }
    bool NoLocalisationNeeded() const { return m_noLocalisationNeeded; }
    void SetNoLocalisationNeeded(bool a_notNeeded) { m_noLocalisationNeeded = a_notNeeded; }
    /// A key without a text is logged, and shown by name in magenta.
    void LocaliseCurrent();
    virtual void ChangedLanguage(const std::string& /*a_languageCode*/) { LocaliseCurrent(); }

    HorizontalOverflow HorizontalWrapping() const { return m_horizontalWrapping; }
    void SetHorizontalWrapping(HorizontalOverflow a_mode);
    /// Takes effect at the next SetupWrapping.
    VeritcalOverflow VerticalWrapping() const { return m_verticalWrapping; }
    void SetVerticalWrapping(VeritcalOverflow a_mode) { m_verticalWrapping = a_mode; }
    void SetupWrapping();

    void SetText(std::string a_text) override;

protected:
    void OnStart() override;
    void FillMesh(UIMesh& a_mesh) override;

private:
    static const LocalizationSystem& LocalisationSystem();

    bool CutsLines() const { return m_horizontalWrapping >= HorizontalOverflow::Truncate; }
    void HorizontalEllipsisWrapping(UIMesh& a_toFill, bool a_truncateOnly);

    bool m_isLocalised = false;
    bool m_noLocalisationNeeded = false;  ///< a mark for tools
    LocalisationKeysClass m_localisationKey;
    std::string m_customKey;
    HorizontalOverflow m_horizontalWrapping = HorizontalOverflow::Wrap;
    VeritcalOverflow m_verticalWrapping = VeritcalOverflow::Truncate;
    float m_ellipsisKerning = -2.0f;  ///< canvas units
    bool m_useUnicode = false;        ///< the ellipsis is one character instead of three full stops
    bool m_overrideColor = false;     ///< the ellipsis has its own colour
    Color m_ellipsisColor;
    bool m_forceAlwaysUpdateText = false;  ///< rebuild even when the same text is set
    std::string m_localistatonParameter;
};
