/*
 * Drives the catalogue's cars over tracks and events through ProvingGround, prints the times as
 * tables and tests rules of balance against them. Each section writes its rows with Row and hands
 * its tests to Expect, which gathers checks and faults per rule in m_verdicts. Verdicts and Faults
 * read that list, so they cover just the sections that ran before them. Careers runs the easy
 * career before the hard one, because the hard one starts with the coins that the easy one pays.
 */
#include "race_bench/balance/BalanceReport.h"

#include <algorithm>
#include <functional>
#include <iomanip>
#include <iterator>
#include <limits>
#include <numeric>
#include <ostream>
#include <set>
#include <string_view>
#include <utility>

namespace {

// Only the off-road stat is set here; the others keep the defaults of CarBaseStats, which the
// table's heading counts on being 50 as well.
constexpr CarBaseStats k_middlingCar{.m_offroadStat = 50};
constexpr float k_leastFlatOutLoss = 10.0f;  ///< per cent
constexpr float k_leastUpgradeGain = 0.1f;   ///< seconds
constexpr int k_fieldsDealt = 3;
constexpr int k_mostReplays = 2;

// The rules, as the verdicts name them.
constexpr std::string_view k_carefulKeepsControl = "careful never spins and keeps to the road, at stats 50";
constexpr std::string_view k_flatOutCosts = "flat spins or washes out and is 10 % slower, at stats 50";
constexpr std::string_view k_upgradesHelp = "each upgrade's top level shortens some lap by 0.1 s";
constexpr std::string_view k_noCarRules = "no car is the fastest on every track";
constexpr std::string_view k_levelsClimb = "each driver level is faster on average than the one below";
constexpr std::string_view k_easyStartsWon = "easy: the starting car wins the first event, stock";
constexpr std::string_view k_easyEndsNeedingUpgrades = "easy: the stock starting car loses the last event";
constexpr std::string_view k_prizesPayForWins = "easy: earlier prizes, two replays each, buy each win";
constexpr std::string_view k_hardPrizesPayForWins = "hard: after the easy career, the same buys each win";
constexpr std::string_view k_eventsCanBeWon = "every event, easy and hard, can be won with every upgrade";
constexpr std::string_view k_hardIsHarder = "each hard event is harder than its easy one";

std::string Figure(float a_value) {
    return Format("{0:F2}", a_value);
}

// Positive when the first time is the longer: 66 s against 60 s gives 66 / 60 - 1 = 0.1, so 10 per
// cent. Career passes the time to beat first, so there a positive figure is the player's lead.
float PerCentSlower(float a_seconds, float a_thanSeconds) {
    return (a_seconds / a_thanSeconds - 1.0f) * 100.0f;
}

template <class T>
T GameSetting(const char* a_component, const char* a_field) {
    T value{};
    DataReader(Assets::ReadJson("game/Game.json"), "game/Game").Member(a_component).Member(a_field).ReadInto(value);
    return value;
}

/// What an event pays a driver who finishes it with the worst luck.
int LeastPrize(const RaceEventData& a_event) {
    int coins = 0;
    // A group pays its least reward once for each of its tracks: a group of two tracks at 50 and
    // one of a single track at 80 make 2 * 50 + 80 = 180 coins.
    for (const auto& group : a_event.RaceTrackGroups()) {
        coins += group.m_minCoinReward * static_cast<int>(group.m_raceTrackIds.size());
    }
    return coins;
}

}  // namespace

void BalanceReport::Row(const std::string& a_heading, const std::vector<std::string>& a_cells) {
    m_out << std::left << std::setw(24) << a_heading << std::right;
    for (const std::string& cell : a_cells) m_out << std::setw(13) << cell;
    m_out << '\n';
}

// The rule's text is the key: the first check of a rule adds its verdict at the end, and later
// ones add to the same entry. Callers build the fault's text whether or not the rule holds, and it
// is kept only when it does not.
void BalanceReport::Expect(std::string_view a_rule, bool a_holds, std::string a_fault) {
    auto verdict = std::ranges::find(m_verdicts, a_rule, &Verdict::rule);
    // insert may move the whole vector, which would leave the old iterator dangling, so verdict
    // takes the one it returns.
    if (verdict == m_verdicts.end()) verdict = m_verdicts.insert(verdict, {.rule = std::string(a_rule)});
    ++verdict->checks;
    if (!a_holds) verdict->faults.push_back(std::move(a_fault));
}

void BalanceReport::Verdicts() {
    m_out << "VERDICTS\n";
    for (const Verdict& verdict : m_verdicts) {
        const std::string outcome = verdict.faults.empty()
                                        ? Format("holds in all {0}", verdict.checks)
                                        : Format("FAILS in {0} of {1}", verdict.faults.size(), verdict.checks);
        m_out << std::left << std::setw(64) << verdict.rule << outcome << '\n';
    }
    m_out << '\n';
}

std::vector<std::string> BalanceReport::Faults() const {
    std::vector<std::string> faults;
    for (const Verdict& verdict : m_verdicts) std::ranges::copy(verdict.faults, std::back_inserter(faults));
    return faults;
}

void BalanceReport::Tracks() {
    Row("ALL STATS AT 50", {"careful s", "mishaps", "to edge m", "flat s", "mishaps", "slower %"});
    for (const std::string& track : m_ground.TrackIds()) {
        const auto careful = m_ground.Drive(track, ThrottlePolicy::Careful(), k_middlingCar);
        const auto flat = m_ground.Drive(track, ThrottlePolicy::FlatOut(), k_middlingCar);
        const float loss = PerCentSlower(flat.seconds, careful.seconds);
        Row(track, {Figure(careful.seconds), ToText(careful.mishaps), Figure(careful.leastMargin), Figure(flat.seconds),
                    ToText(flat.mishaps), Figure(loss)});
        Expect(k_carefulKeepsControl, careful.mishaps == 0 && careful.leastMargin >= 0.0f,
               track + ": the careful driver spins, washes out or leaves the road");
        Expect(k_flatOutCosts, flat.mishaps > 0 && loss >= k_leastFlatOutLoss,
               track + ": never lifting costs too little");
    }
    m_out << '\n';
}

void BalanceReport::Upgrades() {
    // Laps come out car by car and, within a car, track by track. That fixed order lets the laps
    // of two calls be compared index by index.
    const auto lapsWith = [this](const std::vector<RacerData::UpgradeData>& a_upgrades) {
        std::vector<float> laps;
        for (const std::string& car : m_ground.Cars().GetAllCarNames()) {
            for (const std::string& track : m_ground.TrackIds()) {
                laps.push_back(m_ground.CarefulSeconds(track, {.m_carName = car, .m_upradeDatas = a_upgrades}));
            }
        }
        return laps;
    };
    const std::vector<float> stockLaps = lapsWith({});

    Row("TOP UPGRADE, ALL CARS", {"mean gain s", "most s"});
    for (const UpgradeData& table : m_ground.Upgrades().UpgradeDatas()) {
        std::vector<float> gains = lapsWith({{table.GetUpgradeType(), table.NumberOfLevels()}});
        // Subtracts in place: each gain is the stock lap less the upgraded one, so 41.30 s against
        // 41.05 s leaves 0.25 s, and a negative gain means that the upgrade slowed the car.
        std::ranges::transform(stockLaps, gains, gains.begin(), std::minus());
        const float mean = std::reduce(gains.begin(), gains.end()) / static_cast<float>(gains.size());
        const float most = std::ranges::max(gains);
        const std::string name = EnumName(table.GetUpgradeType());
        Row(name, {Figure(mean), Figure(most)});
        // Judged by the best gain and not the mean, since an upgrade need only help one car on one
        // track.
        Expect(k_upgradesHelp, most >= k_leastUpgradeGain, name + ": the upgrade shortens no lap");
    }
    m_out << '\n';
}

void BalanceReport::Cars() {
    const std::vector<std::string> names = m_ground.Cars().GetAllCarNames();
    std::set<std::ptrdiff_t> winners;
    Row("STOCK CARS, s", names);
    for (const std::string& track : m_ground.TrackIds()) {
        std::vector<float> laps;
        std::vector<std::string> cells;
        for (const std::string& name : names) {
            laps.push_back(m_ground.CarefulSeconds(track, {.m_carName = name}));
            cells.push_back(Figure(laps.back()));
        }
        // A tie goes to the car listed first, as min_element returns the first of equal laps. At
        // least one car must be listed, or there is no cell to mark.
        const std::ptrdiff_t fastest = std::ranges::min_element(laps) - laps.begin();
        winners.insert(fastest);
        cells[fastest].insert(0, "*");
        Row(track, cells);
    }
    Expect(k_noCarRules, winners.size() > 1, "one car is the fastest on every track");
    m_out << '\n';
}

void BalanceReport::DriverLevels() {
    const auto car = GameSetting<std::string>("Game", "m_startingPlayerCar");
    const auto styles = EnumValues<DrivingStyle>();
    // A fixed seed makes whatever the laps draw from the shared generator come out the same in
    // each run of the report.
    Random::Shared().Seed(1);
    Row("MEAN LAP BY LEVEL, s", {});
    for (const std::string difficulty : {"Easy", "Hard"}) {
        const auto drivers = Assets::Require<AIData>("catalogues/AI" + difficulty);
        std::vector<std::string> cells;
        float below = std::numeric_limits<float>::infinity();
        for (int level = 1; level <= drivers->NumAiDifficultyLevels(); ++level) {
            float sum = 0.0f;
            for (const std::string& track : m_ground.TrackIds()) {
                for (const DrivingStyle style : styles) {
                    sum +=
                        m_ground.ComputerSeconds(track, {.m_carName = car, .m_drivingStyle = style}, *drivers, level);
                }
            }
            const float mean = sum / static_cast<float>(m_ground.TrackIds().size() * styles.size());
            cells.push_back(Figure(mean));
            // Level 1 has nothing below it, so its mean is only stored; from level 2 on, each mean
            // must be strictly less than the one before.
            if (level > 1) {
                Expect(k_levelsClimb, mean < below,
                       Format("{0}: level {1} is no faster than the one below", difficulty, level));
            }
            below = mean;
        }
        Row(difficulty, cells);
    }
    m_out << '\n';
}

BalanceReport::CareerOutcome BalanceReport::Career(const std::string& a_difficulty, int a_coinsBefore) {
    const auto events = Assets::Require<RaceEventDataList>("catalogues/Events" + a_difficulty);
    const auto drivers = Assets::Require<AIData>("catalogues/AI" + a_difficulty);
    const auto car = GameSetting<std::string>("Game", "m_startingPlayerCar");
    const bool isEasy = a_difficulty == "Easy";

    Row(a_difficulty + ": LEAD, %", {"to beat s", "stock", "no replay", "1 replay", "2 replays", "all upgrades"});
    CareerOutcome outcome;
    for (const RaceEventData& event : events->AllDatas()) {
        std::vector<float> fields;
        for (int seed = 1; seed <= k_fieldsDealt; ++seed) fields.push_back(m_ground.TotalToBeat(event, *drivers, seed));
        // The strongest field is the one with the lowest total to beat, the weakest the one with
        // the highest.
        const auto [strongest, weakest] = std::ranges::minmax(fields);
        const auto totalWith = [&](int a_coins) {
            return m_ground.CarefulTotal(event, m_ground.Upgraded(car, a_coins));
        };

        const float stock = totalWith(0);
        std::vector<float> totals{stock};
        // Three budgets: with 100 coins before and 200 from earlier events they are 300, 500 and
        // 700. leastPrizes does not yet hold this event's prize, so the event is judged on what
        // the player can bring to it; in the first event all three are equal.
        for (int runs = 1; runs <= 1 + k_mostReplays; ++runs) {
            totals.push_back(totalWith(a_coinsBefore + runs * outcome.leastPrizes));
        }
        // Must be read before the next push, while the last total is still the one with two
        // replays.
        const float affordable = totals.back();
        totals.push_back(totalWith(std::numeric_limits<int>::max()));
        std::vector<std::string> cells{Figure(strongest)};
        for (const float total : totals) cells.push_back(Figure(PerCentSlower(strongest, total)));
        Row(event.Name(), cells);

        Expect(k_eventsCanBeWon, totals.back() < strongest, event.Name() + " cannot be won");
        Expect(isEasy ? k_prizesPayForWins : k_hardPrizesPayForWins, affordable < strongest,
               Format("{0}: {1} needs more than the earlier events pay", a_difficulty, event.Name()));
        if (isEasy && outcome.stockLeads.empty()) {
            Expect(k_easyStartsWon, stock < strongest, event.Name() + " is lost in the starting car");
        }
        // In the last event the stock car must lose even to the weakest field, so that none of the
        // fields dealt lets it win.
        if (isEasy && &event == &events->AllDatas().back()) {
            Expect(k_easyEndsNeedingUpgrades, stock > weakest, event.Name() + " needs no upgrades");
        }
        outcome.stockLeads.push_back(PerCentSlower(strongest, stock));
        outcome.leastPrizes += LeastPrize(event);
    }
    m_out << '\n';
    return outcome;
}

void BalanceReport::Careers() {
    const int startingCoins = GameSetting<int>("CurrencyManager", "m_startingCoins");
    const CareerOutcome easy = Career("Easy", startingCoins);
    // The game starts on easy, so a player comes to hard with what the easy career paid.
    const CareerOutcome hard = Career("Hard", startingCoins + easy.leastPrizes);
    // Pairs events by position and stops at the shorter list, so events beyond it are not
    // compared. A stock lead of 4 % on easy and 1 % on hard holds; equal leads do not.
    for (std::size_t i = 0; i < std::min(easy.stockLeads.size(), hard.stockLeads.size()); ++i) {
        Expect(k_hardIsHarder, hard.stockLeads[i] < easy.stockLeads[i],
               Format("event {0} is no harder on hard", i + 1));
    }
}
