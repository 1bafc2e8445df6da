#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/time/DateTime.h"

/// The count of one UTC day.
struct Register {
    int Value = 0;
    int Day = 1;
    int Month = 1;
    int Year = 1;
};

/// The play history: lifetime counters, and daily ones for the last 30 days. Every operation saves.
/// The count of completed events also seeds each event's layout.
class AnalyticsSaveData {
public:
    using Registers = std::vector<Register>;

    /// The name must be a constant; see SaveFile.
    explicit AnalyticsSaveData(std::string_view a_saveDataFilePath) : m_saveDataFilePath(a_saveDataFilePath) {}

    /// Nothing when the file is missing or unreadable. The counters save under this name, whatever the file says.
    static std::optional<AnalyticsSaveData> Load(std::string_view a_saveDataFilePath);
    void Save() const;
    /// Drops the registers that are 30 days old.
    void CheckSavedData();
    /// Keeps the dates of the first and the last session.
    void Reset();

    void AddRaceCompleted();
    void AddEventCompleted();
    void AddSession();
    void AddCoins(int a_amount);
    void UpdateLastSessionDate();
    void StartDay0Session();
    void EndDay0Session();

    /// Today counts as one of the days.
    int RacesCompletedPastDays(int a_days) const { return SumPastDays(RacesCompleted, a_days); }
    int EventsCompletedPastDays(int a_days) const { return SumPastDays(EventsCompleted, a_days); }
    int SessionsPastDays(int a_days) const { return SumPastDays(Sessions, a_days); }
    /// Within 24 hours of the first session's start.
    bool OnDay0() const;
    int DaysSinceLastSession() const;
    /// Throws DataError for a day that does not exist.
    static DateTime GetDateTime(const Register& a_register);

    int RacesCompletedLifetime = 0;
    Registers RacesCompleted;
    int EventsCompletedLifetime = 0;
    Registers EventsCompleted;
    int Spender = 0;
    int SpendLifetime = 0;
    Registers Spend;
    int SessionsLifetime = 0;
    Registers Sessions;
    DateTime LastSessionDate;
    int DaysActiveLifetime = 0;
    int CoinsLifeTime = 0;
    double SecondsInGameDay0 = 0.0;

private:
    static int SumPastDays(const Registers& a_registers, int a_days);

    std::string_view m_saveDataFilePath;
    DateTime m_firstSessionStartTime;
    bool m_day0SessionActive = false;
    DateTime m_day0SessionStartTime;
};
