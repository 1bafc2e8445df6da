#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "race_bench/balance/ProvingGround.h"

/// Each section prints one table and notes the rules of the balance that the content breaks. Needs a running world.
class BalanceReport {
public:
    explicit BalanceReport(std::ostream& a_out) : m_out(a_out) {}

    /// Care keeps a car on the road, and never lifting costs dearly.
    void Tracks();
    /// Each is worth having somewhere.
    void Upgrades();
    /// None is the fastest everywhere.
    void Cars();
    /// Each is faster than the one below.
    void DriverLevels();
    /// Easy starts winnable and ends needing upgrades that its prizes pay for; hard is harder, and can be won.
    void Careers();
    /// Prints whether each rule that the sections checked holds.
    void Verdicts();

    /// Every broken rule's instances, each naming the rule's subject.
    std::vector<std::string> Faults() const;

private:
    struct CareerOutcome {
        std::vector<float> stockLeads;  ///< per cent, of the stock starting car in each event
        int leastPrizes = 0;            ///< coins that finishing every event once pays at the least
    };

    /// Drives each event with the upgrades that the coins before it and the prizes of the events before, played up to
    /// three times, buy.
    CareerOutcome Career(const std::string& a_difficulty, int a_coinsBefore);
    void Row(const std::string& a_heading, const std::vector<std::string>& a_cells);
    void Expect(std::string_view a_rule, bool a_holds, std::string a_fault);

    struct Verdict {
        std::string rule;
        int checks = 0;
        std::vector<std::string> faults;
    };

    std::ostream& m_out;
    ProvingGround m_ground;
    std::vector<Verdict> m_verdicts;  ///< in the order they were first checked
};
