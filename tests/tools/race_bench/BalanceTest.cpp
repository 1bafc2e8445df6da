/*
 * Runs sections of the balance report, then fails in teardown if any faults were noted, printing
 * the tables.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "race_bench/balance/BalanceReport.h"
#include "support/EngineTest.h"

namespace {

class Balance : public EngineTest {
protected:
    void TearDown() override { EXPECT_THAT(m_report.Faults(), testing::IsEmpty()) << m_tables.str(); }

    // Comes before the report that is built on it, as members are initialised in order.
    std::ostringstream m_tables;
    BalanceReport m_report{m_tables};
};

TEST_F(Balance, EveryTrackRewardsCare) {
    m_report.Tracks();
}

TEST_F(Balance, EveryUpgradeHelpsAndNoCarWinsEverywhere) {
    m_report.Upgrades();
    m_report.Cars();
}

TEST_F(Balance, HigherLevelsAreFaster) {
    m_report.DriverLevels();
}

TEST_F(Balance, CareersNeedUpgradesAndCanBeWon) {
    m_report.Careers();
}

}  // namespace
