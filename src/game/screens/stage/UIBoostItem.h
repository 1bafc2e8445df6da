#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/catalogues/BoostData.h"

class KelvoImage;
class KelvoTextPro;

/// A boost on offer, which a click takes, or a counter of what the player holds.
class UIBoostItem : public Component {
public:
    static void Describe(Fields<UIBoostItem>& a_fields);

    /// As an offer.
    void Init(const BoostData& a_boostData);
    void Init(BoostType a_type, int a_amount);
    void OnClick();
    KelvoImage& GetCorrectSizeImage(BoostType a_type) const;

private:
    Handle<KelvoTextPro> m_boostTypeText;  ///< optional
    Handle<KelvoTextPro> m_boostAmountText;
    Handle<KelvoImage> m_standardBoostImage;
    Handle<KelvoImage> m_rewindBoostImage;
    Handle<KelvoImage> m_speedBoostImage;
    Handle<KelvoImage> m_wipersBoostImage;
    Handle<KelvoImage> m_burstImage;  ///< optional

    std::optional<BoostData> m_boostData;
};
