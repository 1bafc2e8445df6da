/*
 * Fills in the advert dialog, makes it visible and runs the caller's callback within the same
 * call.
 */
#include "platform/ads/MockAd.h"

#include "engine/canvas/text/Text.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"

REGISTER_TYPE(MockAd);

void MockAd::Describe(Fields<MockAd>& a_fields) {
    a_fields.Base<Component>().FIELD(m_adType).FIELD(m_placementName).METHOD(Close);
}

void MockAd::Show(AdDefinitions::AdType a_type, const std::string& a_placement,
                  const std::function<void()>& a_onClosed) {
    if (m_adType) m_adType->SetText(EnumName(a_type));
    if (m_placementName) m_placementName->SetText(a_placement);
    Object().SetActive(true);
    // Comes last, so a listener that hides the dialog is not overruled by the activation above.
    a_onClosed();
}

void MockAd::Close() const {
    Object().SetActive(false);
}
