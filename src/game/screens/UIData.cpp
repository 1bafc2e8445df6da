/*
 * Looks up a boost's name and sprite in a list of records, and words and colours its amount. Name
 * and sprite share one linear search, while the amount is worded by type alone and coloured by
 * comparing it with thresholds for that type.
 */
#include "game/screens/UIData.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/math/Random.h"

namespace {

/// The least amounts that count as medium and as high.
struct Thresholds {
    int medium;
    int high;
};

// The scales differ because the units do: stages for RacingLine, a count for Rewind and a
// percentage for the rest.
Thresholds ThresholdsOf(BoostType a_type) {
    if (a_type == BoostType::RacingLine) return {1, 2};
    if (a_type == BoostType::Rewind) return {2, 3};
    return {1, 20};
}

}  // namespace

void UIData::BoostUIData::Describe(Fields<BoostUIData>& a_fields) {
    a_fields.FIELD(m_boostType).FIELD(m_sprite).FIELD(m_name);
}

void UIData::Describe(Fields<UIData>& a_fields) {
    a_fields.FIELD(m_boostUIDatas).FIELD(m_burstSprites).FIELD(m_boostAmountColours);
}

// The first record wins if a type appears twice. The pointer goes into m_boostUIDatas, so it must
// not outlive a change to that vector.
const UIData::BoostUIData* UIData::Find(BoostType a_type) const {
    const auto record = std::ranges::find(m_boostUIDatas, a_type, &BoostUIData::m_boostType);
    return record == m_boostUIDatas.end() ? nullptr : &*record;
}

std::string UIData::GetBoostName(BoostType a_type) const {
    const BoostUIData* record = Find(a_type);
    return record ? record->m_name : "";
}

Asset<UISprite> UIData::GetBoostSprite(BoostType a_type) const {
    const BoostUIData* record = Find(a_type);
    return record ? record->m_sprite : nullptr;
}

std::string UIData::GetBoostAmountString(BoostType a_type, int a_amount) {
    if (a_type == BoostType::RacingLine) return Format(a_amount == 1 ? "{0} Stage" : "{0} Stages", a_amount);
    return Format(a_type == BoostType::Rewind ? "x{0}" : "+{0}%", a_amount);
}

// For Rewind, amounts 1, 2 and 3 pick colours 0, 1 and 2. at() throws if the list is too short for
// the index.
Color UIData::GetBoostAmountColour(BoostType a_type, int a_amount) const {
    const auto [medium, high] = ThresholdsOf(a_type);
    if (a_amount >= high) return m_boostAmountColours.at(2);
    return m_boostAmountColours.at(a_amount >= medium ? 1 : 0);
}

Asset<UISprite> UIData::GetRandomBurstSprite() const {
    if (m_burstSprites.empty()) return nullptr;
    return m_burstSprites[Random::Shared().Range(0, static_cast<int>(m_burstSprites.size()))];
}
