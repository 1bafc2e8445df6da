/*
 * Turns a stage's authored offers into concrete ones. Draw goes through them in order with a set
 * of types not yet taken, and calls ChooseNewRandomPercentageBoost until a Random offer lands in
 * that set. CanBeDrawn decides both what enters the set and what a draw may stop at.
 */
#include "game/catalogues/BoostData.h"

#include <set>

#include "engine/core/math/Random.h"

void BoostData::Describe(Fields<BoostData>& a_fields) {
    a_fields.FIELD(m_boostTypeString).FIELD(m_boostType).FIELD(m_boostAmount);
}

bool BoostData::CanBeDrawn(BoostType a_type) {
    return a_type != BoostType::Random && a_type != BoostType::Rewind && a_type != BoostType::RacingLine;
}

void BoostData::ChooseNewRandomPercentageBoost() {
    constexpr int k_first = static_cast<int>(BoostType::Acceleration);
    constexpr int k_last = static_cast<int>(BoostType::RacingLine);
    const BoostType previous = m_boostType;
    // The first test holds on entry, so at least one draw is made and the old type never comes
    // back.
    while (m_boostType == previous || !CanBeDrawn(m_boostType)) {
        m_boostType = static_cast<BoostType>(Random::Shared().Range(k_first, k_last + 1));
    }
}

void StageBoostData::Describe(Fields<StageBoostData>& a_fields) {
    a_fields.FIELD(StageString).FIELD(StageNumber).FIELD(BoostDatas);
}

StageBoostData StageBoostData::Draw() const {
    std::set<BoostType> unused;
    for (const BoostType type : EnumValues<BoostType>()) {
        if (BoostData::CanBeDrawn(type)) unused.insert(type);
    }

    StageBoostData drawn{.StageNumber = StageNumber};
    for (const BoostData& authored : BoostDatas) {
        BoostData offer{authored.m_boostType, authored.m_boostAmount};
        if (offer.m_boostType == BoostType::Random) {
            // Once the set is empty, one draw is enough and types may repeat.
            do {
                offer.ChooseNewRandomPercentageBoost();
            } while (!unused.empty() && !unused.contains(offer.m_boostType));
        }
        // Fixed offers use up their type too, but just for later offers: a Random one placed
        // before them can still draw it.
        unused.erase(offer.m_boostType);
        drawn.BoostDatas.push_back(offer);
    }
    return drawn;
}
