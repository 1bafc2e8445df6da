#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/data/Fields.h"

namespace KelvoItemSystem {

/// Amounts are worked out in 64 bits and stop at the ends of the 32 that are stored.
inline int Saturate(std::int64_t a_amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(a_amount, Limits::min(), Limits::max()));
}

/// The balance of one consumable class.
class UserConsumableItemsData {
public:
    UserConsumableItemsData() = default;
    explicit UserConsumableItemsData(std::string a_className) : m_currencyName(std::move(a_className)) {}
    static void Describe(Fields<UserConsumableItemsData>& a_fields) {
        a_fields.FIELD(m_currencyName).FIELD(m_quantity);
    }

    const std::string& ItemTypeName() const { return m_currencyName; }
    int Quantity() const { return m_quantity; }
    void Set(int a_quantity) { m_quantity = a_quantity; }
    void Add(std::int64_t a_amount, bool a_floorAtZero = false) {
        m_quantity = Saturate(m_quantity + a_amount);
        if (a_floorAtZero) m_quantity = std::max(m_quantity, 0);
    }

private:
    std::string m_currencyName;
    int m_quantity = 0;
};

/// The same inside a host instance.
using UserConsumableSubItemsData = UserConsumableItemsData;

}  // namespace KelvoItemSystem
