#pragma once

#include <string>
#include <vector>

#include "engine/core/data/Fields.h"

/// The pool of leaderboard names.
class OpponentNameList {
public:
    static void Describe(Fields<OpponentNameList>& a_fields);

    int NumDistinctNames() const;
    /// Distinct names in random order; none when the pool does not have that many.
    std::vector<std::string> GetRandomNames(int a_numOfNames) const;

private:
    std::vector<std::string> m_opponentNames;
};
