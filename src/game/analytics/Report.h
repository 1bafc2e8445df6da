#pragma once

#include <string>
#include <string_view>

#include "analytics/EventParameters.h"
#include "engine/core/Format.h"

class AnalyticsSaveData;
class RaceEventSaveData;

/// Gathers the parameters of one event or user update, with the groups that several of them share.
class Report {
public:
    /// The pattern is one of Format's.
    Report& Add(std::string a_key, const FormatArgument& a_value, std::string_view a_pattern = {});

    /// The car with its stats and boosts, and how the last race was driven.
    Report& AddDrive(const RaceEventSaveData& a_record);
    Report& AddDifficulty();
    Report& AddFirstEventProgress();
    Report& AddInstallAndLogin(const AnalyticsSaveData& a_counters, const std::string& a_advertisingId);
    Report& AddDay0Time(const AnalyticsSaveData& a_counters);
    Report& AddCoins(const AnalyticsSaveData& a_counters);
    Report& AddRaceHistory(const AnalyticsSaveData& a_counters);

    void SendEvent(const std::string& a_name) const;
    void SendUserUpdate() const;

private:
    Report& AddStageBoost(const RaceEventSaveData& a_record);
    Report& AddSystemSpecs();

    TextParameters m_parameters;
};
