#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "engine/scene/References.h"
#include "ui/screens/KelvoScreenBase.h"
#include "ui/text/KelvoText.h"

/// A title and a body, each a key or a plain text. One that is empty or None is not shown.
struct KelvoPopupData {
    /// Either kind of constructor argument.
    struct Wording {
        Wording(LocalisationKeys a_key) : text(EnumName(a_key)), isKey(a_key != LocalisationKeys::None) {}
        Wording(std::string a_text) : text(std::move(a_text)) {}
        Wording(const char* a_text) : text(a_text) {}

        std::string text;
        bool isKey = false;
    };

    KelvoPopupData() = default;
    KelvoPopupData(const Wording& a_title, const Wording& a_body)
        : m_title(a_title.text), m_body(a_body.text), m_localiseTitle(a_title.isKey), m_localiseBody(a_body.isKey) {}

    std::string m_title;
    std::string m_body;
    bool m_localiseTitle = true;
    bool m_localiseBody = true;
};

/// A popup that fills its labels from the payload {popup name, T}.
template <std::derived_from<KelvoPopupData> T>
class KelvoPopupBase : public KelvoScreenBase {
public:
    static void Describe(Fields<KelvoPopupBase>& a_fields) {
        a_fields.template Base<KelvoScreenBase>().FIELD(m_titleText).FIELD(m_bodyText);
    }

    void RefreshContent(const Boxed& a_payload) override {
        KelvoScreenBase::RefreshContent(a_payload);
        const auto* items = a_payload.Find<BoxedArray>();
        m_popupData = items && items->size() > 1 ? (*items)[1].As<T>() : std::nullopt;
        if (!m_popupData) return;
        if (m_titleText) Show(*m_titleText, m_popupData->m_title, m_popupData->m_localiseTitle);
        if (m_bodyText) Show(*m_bodyText, m_popupData->m_body, m_popupData->m_localiseBody);
    }

protected:
    Handle<KelvoText> m_titleText;
    Handle<KelvoText> m_bodyText;
    std::optional<T> m_popupData;

private:
    static void Show(KelvoText& a_label, const std::string& a_text, bool a_isKey) {
        a_label.SetIsLocalised(a_isKey);
        a_label.SetEnabled(!a_text.empty() && a_text != "None");
        if (!a_label.IsEnabled()) return;
        a_isKey ? a_label.SetCustomKey(a_text) : a_label.SetText(a_text);
    }
};
