#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Format.h"
#include "foundation/events/RouterSubscription.h"
#include "foundation/guid/GUID.h"
#include "foundation/singletons/KelvoSingleton.h"
#include "game/analytics/AnalyticsSaveData.h"

/// The game's own analytics events and user properties, filled from the game's state and handed to KelvoAnalytics.
/// The component, which the main scene holds, listens to the wallet and to focus, pause and quit.
///
/// A FormatArgument below is a text, or a named enumeration's value, which stands for its name.
class Analytics : public KelvoSingleton<Analytics> {
public:
    static constexpr std::string_view SaveDataFilePath = "/analyticsSaveData.dat";
    static constexpr std::string_view AppOpenKey = "AppOpen";
    static constexpr const char* None = "None";
    static constexpr const char* Zero = "0";
    static constexpr const char* One = "1";
    static constexpr const char* MinusOne = "-1";
    static constexpr const char* Yes = "YES";
    static constexpr const char* No = "NO";

    struct Cars {
        static void CarUpgrade(std::string_view a_carName, int a_currencyCost, const FormatArgument& a_upgradeStat,
                               int a_upgradeLevel, int a_carUpgradeNumber);
    };

    struct Event {
        /// Once the stage has been recorded.
        static void RaceComplete(float a_playerTime, float a_opponentTime);
        static void EventFinished();
        static void FutureEventClicked();
        static void BoostsInfoClicked();
        static void ForfeitEventPopupShown();
        static void ForfeitEvent();
    };

    struct FTUE {
        static void StartFTUEFlow(const FormatArgument& a_flow, const FormatArgument& a_step, int a_stepIndex);
        static void ContinueFTUEFlow(const FormatArgument& a_flow, const FormatArgument& a_step, int a_stepIndex);
        static void FinishedFTUEFlow(const FormatArgument& a_flow, const FormatArgument& a_step);
    };

    struct User {
        /// Counts a session. The boot time is in seconds.
        static void UserUpdate(float a_bootTime);
        static void OnCurrencyChange(const FormatArgument& a_currencyType, int a_amount, const std::string& a_source,
                                     const std::string& a_sourceType);
        static void StartDay0Session();
        static void EndDay0Session();
    };

    /// Null until they have been loaded.
    static AnalyticsSaveData* GetAnalyticsSaveData();
    /// Loads the counters, once.
    static AnalyticsSaveData& CheckLoadDataFile();
    static void DestroyDataFile();
    /// Loads the counters: it seeds each event's layout, whether or not anything is reported.
    static std::string EventsCompletedLifetime();
    /// "0" while the counters are not loaded.
    static std::string DaysActiveLifetime();
    static std::string DeviceVolume();
    static void SetUserAdvertisingID(std::string a_id);

    /// Both give 0 for a divisor of 0.
    static int SafeDivideInt(int a_dividend, int a_divisor);
    static float SafeDivideFloat(float a_dividend, float a_divisor);
    static std::string GUIDToString(const GUID& a_guid);
    /// Whole days; 0 when the first time is the later one.
    static int TotalDaysSince(DateTime a_from, DateTime a_to);

    std::vector<RouterSubscription> Subscriptions;

private:
    void OnCreate() override;
    void OnDestroy() override { Subscriptions.clear(); }
    void OnPause(bool a_paused) override;
    void OnFocus(bool a_focused) override;
    void OnQuit() override { OnFocus(false); }
    static Routine ListenToWallet();
};
