/*
 * Fills a player's record with the offers of a sale group and swaps single offers in it. Priority
 * entries of the running sale come first; when they give nothing, the first step of the default
 * loot box is rolled. Both go through a filter built from the offers already in the record. The
 * record's priority index lives on between calls, so used and skipped entries are not tried again
 * until GetItems refills the record.
 */
#include "items/sales/TPS_Group.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "items/ItemSystem.h"

namespace KelvoItemSystem {

namespace {

// A snapshot of the offers, so it must be built anew after each change to the record. An offer
// whose item is no longer in the catalogue adds no type.
PrizeFilter FilterFor(const ItemSystem& a_system, const UserTPSGroupData& a_record, const OfferRules& a_rules) {
    PrizeFilter filter;
    filter.mustNotBeOwned = a_rules.mustNotBeOwned;
    for (const ItemReferenceData& offer : a_record.ItemsOffered()) {
        if (a_rules.forceUniqueItems) filter.excludedItemIDs.push_back(offer.ItemID());
        if (!a_rules.forceUniqueItemTypesForDefaultPool) continue;
        if (const auto* item = a_system.GetBaseItemData(offer.ItemID()))
            filter.excludedItemTypes.push_back(item->ItemType());
    }
    return filter;
}

// Gives nothing if the box is missing or has no steps, if the filter leaves no prize, or if the
// prize is not in the catalogue. The filter is taken by value, so the exclusion added here does
// not reach the caller. Offers from the pool are not discounted.
std::optional<ItemReferenceData> DrawDefaultOffer(const ItemSystem& a_system, const std::string& a_boxID,
                                                  PrizeFilter a_filter) {
    const LootBox* box = a_system.GetLootBox(a_boxID);
    if (!box || box->Steps().empty()) {
        Log::Warning("No loot table found for ID '{0}'", a_boxID);
        return std::nullopt;
    }
    // A quantity of currency has no identifier, and cannot be offered.
    a_filter.excludedItemIDs.emplace_back();
    const auto prize = box->Steps().front().GetLootBoxItem(a_filter);
    const BaseGameItem* item = prize ? a_system.GetBaseItemData(prize->ItemID) : nullptr;
    return item ? std::optional(ItemReferenceData(*item)) : std::nullopt;
}

// The dates tell whether the record was filled for this sale or another. Without a sale they are
// ignored, as the record may still hold those of an earlier one. An empty record does not count as
// filled, so GetItems tries again at each call.
bool IsFilledFor(const UserTPSGroupData& a_record, const TPS_SaleSetup* a_sale) {
    if (a_record.ItemsOffered().empty() || a_record.IsValidSaleSetup() != (a_sale != nullptr)) return false;
    return !a_sale || (a_record.StartDate() == a_sale->StartDate() && a_record.EndDate() == a_sale->EndDate());
}

}  // namespace

void TPS_Group::Describe(Fields<TPS_Group>& a_fields) {
    a_fields.Base<BaseConfigData>().FIELD(m_saleSetups);
}

const TPS_SaleSetup* TPS_Group::GetSaleForNow(std::optional<DateTime> a_time) const {
    const DateTime time = a_time.value_or(Time::Now());
    const auto found =
        std::ranges::find_if(m_saleSetups, [&](const auto& a_sale) { return a_sale.IsValidAtDate(time); });
    return found != m_saleSetups.end() ? &*found : nullptr;
}

std::optional<ItemReferenceData> TPS_Group::GetNextValidPrioritySaleItem(ItemSystem& a_system,
                                                                         UserTPSGroupData& a_record,
                                                                         const TPS_SaleSetup& a_sale,
                                                                         const PrizeFilter& a_filter) {
    // Moves the index only past entries that give nothing; AddItem or ReplaceItem counts the one
    // that does. If entry 0 is filtered out and entry 1 is offered, the index is 1 on return and 2
    // once the offer is recorded.
    for (; a_record.CurrentPriorityItemIndex() < a_sale.NumPriorityItems(); a_record.SkipCurrentPriorityItemIndex()) {
        if (auto offer = a_sale.GetPriorityItem(a_system, a_record.CurrentPriorityItemIndex(), a_filter)) return offer;
    }
    return std::nullopt;
}

ItemReferenceData TPS_Group::ReplaceItem(ItemSystem& a_system, UserTPSGroupData& a_record, ItemReferenceData a_item,
                                         const OfferRules& a_rules) const {
    // Built while the old offer is still in the record, so forceUniqueItems also keeps that item
    // from coming straight back.
    const PrizeFilter filter = FilterFor(a_system, a_record, a_rules);
    // A record filled without a sale draws from the pool even if a sale has begun since; GetItems
    // must refill it first.
    const TPS_SaleSetup* sale = a_record.IsValidSaleSetup() ? GetSaleForNow() : nullptr;
    auto offer = sale ? GetNextValidPrioritySaleItem(a_system, a_record, *sale, filter) : std::nullopt;
    const bool isPriority = offer.has_value();
    if (!offer && a_rules.defaultLootTableID.empty()) {
        Log::Warning(
            "ReplaceItem() No items to replace it with; no defaultItems loot table provided. Returning the same item.");
    } else if (!offer) {
        offer = DrawDefaultOffer(a_system, a_rules.defaultLootTableID, filter);
    }
    if (offer) a_record.ReplaceItem(a_item, *offer, isPriority);
    // Needed even without a new offer, since skipped entries have moved the record's index.
    a_system.Save(true);
    return offer.value_or(std::move(a_item));
}

std::shared_ptr<UserTPSGroupData> TPS_Group::GetItems(ItemSystem& a_system, UserItemsData& a_user, int a_count,
                                                      int a_maxPriorityItems, const OfferRules& a_rules,
                                                      bool a_forceFetchNewItems) const {
    // A count of 3 with at most 5 priority items gives 3. The inner max keeps the upper bound from
    // falling below 0, which std::clamp does not allow.
    const int priorityCount = std::clamp(a_maxPriorityItems, 0, std::max(a_count, 0));
    const TPS_SaleSetup* sale = GetSaleForNow();
    auto record = a_user.GetUserTPSGroupData(ID());
    if (!a_forceFetchNewItems && IsFilledFor(*record, sale)) return record;

    // Also rewinds the priority index, so entries skipped earlier get another chance.
    record->ClearItems();
    record->MarkAsNotAValidSale();
    if (sale) record->SetStartEndDate(sale->StartDate(), sale->EndDate());
    for (int slot = 0; slot < a_count; ++slot) {
        // Rebuilt for each slot so that it covers the offers just added.
        const PrizeFilter filter = FilterFor(a_system, *record, a_rules);
        auto offer = sale && slot < priorityCount ? GetNextValidPrioritySaleItem(a_system, *record, *sale, filter)
                                                  : std::nullopt;
        const bool isPriority = offer.has_value();
        // No later slot could be filled either: there is no pool, and the priority entries are
        // used up or their share of slots is. A failed draw from a pool leaves out just its own
        // slot, so the record can hold fewer than a_count offers.
        if (!offer && a_rules.defaultLootTableID.empty()) break;
        if (!offer) offer = DrawDefaultOffer(a_system, a_rules.defaultLootTableID, filter);
        if (offer) record->AddItem(*std::move(offer), isPriority);
    }
    return record;
}

}  // namespace KelvoItemSystem
