/*
 * Draws distinct opponent names from a pool that may itself hold duplicates.
 */
#include "game/catalogues/OpponentNameList.h"

#include <algorithm>
#include <set>

#include "engine/core/math/Random.h"

void OpponentNameList::Describe(Fields<OpponentNameList>& a_fields) {
    a_fields.FIELD(m_opponentNames);
}

int OpponentNameList::NumDistinctNames() const {
    return static_cast<int>(std::set(m_opponentNames.begin(), m_opponentNames.end()).size());
}

std::vector<std::string> OpponentNameList::GetRandomNames(int a_numOfNames) const {
    std::vector<std::string> names;
    // Counting distinct names keeps the loop below from running forever. A pool of A, A, B has
    // two, so asking for three gives an empty list.
    if (NumDistinctNames() < a_numOfNames) return names;
    while (std::ssize(names) < a_numOfNames) {
        const std::string& name = m_opponentNames[Random::Shared().Range(0, static_cast<int>(m_opponentNames.size()))];
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    return names;
}
