#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "platform/ads/AdDefinitions.h"

class Text;

/// The stand-in ad network's dialog, from the resource "MockAd".
class MockAd final : public Component {
public:
    static void Describe(Fields<MockAd>& a_fields);

    /// Shows the dialog and reports the advert closed at once; the dialog stays until it is hidden.
    void Show(AdDefinitions::AdType a_type, const std::string& a_placement, const std::function<void()>& a_onClosed);
    /// For the dialog's own button.
    void Close() const;

private:
    Handle<Text> m_adType;
    Handle<Text> m_placementName;
};
