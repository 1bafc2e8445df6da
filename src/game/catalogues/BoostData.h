#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/data/Fields.h"
#include "race/drivers/UpgradeType.h"

/// One boost on offer.
struct BoostData {
    static void Describe(Fields<BoostData>& a_fields);
    /// Whether a Random offer can turn into this type.
    static bool CanBeDrawn(BoostType a_type);

    BoostType GetBoostType() const { return m_boostType; }
    int BoostAmount() const { return m_boostAmount; }
    /// Changes the type to another one that can be drawn.
    void ChooseNewRandomPercentageBoost();

    BoostType m_boostType{};
    int m_boostAmount = 0;  ///< percentage points; whole units for Wipers, stages for RacingLine, unused for Rewind
    std::optional<std::string> m_boostTypeString;  ///< a label for whoever edits the event
};

/// The offers before one stage.
struct StageBoostData {
    static void Describe(Fields<StageBoostData>& a_fields);

    /// A copy without labels, in which each Random offer has become a type that no earlier offer has (if one is left).
    StageBoostData Draw() const;

    std::string StageString;  ///< a label for whoever edits the event
    int StageNumber = 0;      ///< from 1
    std::vector<BoostData> BoostDatas;
};
