/*
 * Holds an opponent's car name, driving style and upgrades. Describe lists the fields of each
 * struct for the data layer, and GetUpgradeLevel searches the upgrade list on each call.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/data/Fields.h"
#include "race/drivers/DrivingStyle.h"
#include "race/drivers/UpgradeType.h"

/// A computer-driven opponent.
struct RacerData {
    struct UpgradeData {
        static void Describe(Fields<UpgradeData>& a_fields) { a_fields.FIELD(UpgradeType).FIELD(Level); }

        ::UpgradeType UpgradeType{};
        int Level = 0;
    };

    static void Describe(Fields<RacerData>& a_fields) {
        a_fields.FIELD(m_carName).FIELD(m_drivingStyle).FIELD(m_upradeDatas);
    }

    const std::string& CarName() const { return m_carName; }
    DrivingStyle GetDrivingStyle() const { return m_drivingStyle; }
    const std::vector<UpgradeData>& UpradeDatas() const { return m_upradeDatas; }
    /// At least 1.
    int GetUpgradeLevel(UpgradeType a_type) const {
        // The first entry of a type counts if it is listed twice. An unlisted type gives 1, a
        // stored 0 is raised to 1, and a stored 3 stays 3.
        const auto listed = std::ranges::find(m_upradeDatas, a_type, &UpgradeData::UpgradeType);
        return listed == m_upradeDatas.end() ? 1 : std::max(1, listed->Level);
    }

    std::string m_carName;  ///< empty for a driver who only fills a leaderboard slot
    DrivingStyle m_drivingStyle{};
    std::vector<UpgradeData> m_upradeDatas;  ///< spelt as in the save file
};
