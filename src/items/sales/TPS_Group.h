#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/sales/TPS_SaleSetup.h"
#include "items/sales/UserTPSGroupData.h"

namespace KelvoItemSystem {

class UserItemsData;

/// How a sale group picks its offers.
struct OfferRules {
    /// The loot box whose first step is rolled once the priority items are used up; empty for none.
    std::string defaultLootTableID;
    bool mustNotBeOwned = false;
    bool forceUniqueItems = false;
    bool forceUniqueItemTypesForDefaultPool = false;
};

/// A timed priority sale group: what a shop slot offers over time.
class TPS_Group : public BaseConfigData {
public:
    static void Describe(Fields<TPS_Group>& a_fields);

    const std::vector<TPS_SaleSetup>& SaleSetups() const { return m_saleSetups; }
    /// The first that is valid at that time, or now.
    const TPS_SaleSetup* GetSaleForNow(std::optional<DateTime> a_time = std::nullopt) const;
    bool HasValidSaleNow() const { return GetSaleForNow() != nullptr; }
    bool HasValidSaleForDate(DateTime a_time) const { return GetSaleForNow(a_time) != nullptr; }

    /// Entries that give no offer stay skipped for this record.
    static std::optional<ItemReferenceData> GetNextValidPrioritySaleItem(ItemSystem& a_system,
                                                                         UserTPSGroupData& a_record,
                                                                         const TPS_SaleSetup& a_sale,
                                                                         const PrizeFilter& a_filter);
    /// The new offer, or the old one when nothing is left to take its place.
    ItemReferenceData ReplaceItem(ItemSystem& a_system, UserTPSGroupData& a_record, ItemReferenceData a_item,
                                  const OfferRules& a_rules) const;
    /// The player's offers. They stand until another sale begins, this one ends, or new ones are forced.
    std::shared_ptr<UserTPSGroupData> GetItems(ItemSystem& a_system, UserItemsData& a_user, int a_count,
                                               int a_maxPriorityItems, const OfferRules& a_rules,
                                               bool a_forceFetchNewItems) const;

private:
    std::vector<TPS_SaleSetup> m_saleSetups;
};

}  // namespace KelvoItemSystem
