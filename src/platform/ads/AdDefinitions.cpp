/*
 * Hands the six data members of an ad zone to its field description.
 */
#include "platform/ads/AdDefinitions.h"

#include "engine/core/data/Codec.h"

void AdDefinitions::AdZone::Describe(Fields<AdZone>& a_fields) {
    a_fields.FIELD(m_name).FIELD(m_adType).FIELD(m_placementName).FIELD(m_rewardMessage).FIELD(m_rewardCurrency);
    a_fields.FIELD(m_rewardConfirm);
}
