/*
 * Holds the coin and XP balances in memory and writes each change through to the player prefs.
 * OnCreate must read the stored balances before the first update, which would otherwise start from
 * zero and overwrite them.
 */
#include "game/career/CurrencyManager.h"

#include "foundation/prefs/KelvoPlayerPrefs.h"
#include "game/Arithmetic.h"

REGISTER_TYPE(CurrencyManager);

namespace {

std::string BalanceKey(CurrencyType a_type) {
    return std::string(CurrencyManager::k_currencyPrefsKey) + EnumName(a_type);
}

// For coins the keys are "Currency_Coins" and "Currency_CoinsLifetime".
std::string LifetimeKey(CurrencyType a_type) {
    return BalanceKey(a_type).append(CurrencyManager::k_lifetimePrefsKey);
}

}  // namespace

void CurrencyManager::Describe(Fields<CurrencyManager>& a_fields) {
    a_fields.Base<Component>().FIELD(m_startingCoins);
}

void CurrencyManager::OnCreate() {
    m_coins = KelvoPlayerPrefs::GetInt(BalanceKey(CurrencyType::Coins));
    m_xp = KelvoPlayerPrefs::GetInt(BalanceKey(CurrencyType::XP));
}

int CurrencyManager::GetLifeTimeCurrency(CurrencyType a_type) {
    return KelvoPlayerPrefs::GetInt(LifetimeKey(a_type));
}

void CurrencyManager::SetLifeTimeCurrency(CurrencyType a_type, int a_value) {
    KelvoPlayerPrefs::SetInt(LifetimeKey(a_type), a_value);
}

// Null for a type without a balance; the callers then store nothing.
int* CurrencyManager::FindBalance(CurrencyType a_type) {
    if (a_type == CurrencyType::Coins) return &m_coins;
    return a_type == CurrencyType::XP ? &m_xp : nullptr;
}

void CurrencyManager::UpdateCurrency(CurrencyType a_type, int a_amount, const std::string& a_source,
                                     const std::string& a_sourceType) {
    if (const int* balance = FindBalance(a_type)) {
        SetCurrency(a_type, SaturatingAdd(*balance, a_amount));
        // Spending leaves the lifetime total alone: 30 taken from 100 stores 70 and no more.
        if (a_amount > 0) SetLifeTimeCurrency(a_type, SaturatingAdd(GetLifeTimeCurrency(a_type), a_amount));
    }
    // Raised after storing, so that listeners read the new balance.
    OnCurrencyChanged(a_type, a_amount, a_source, a_sourceType);
}

void CurrencyManager::SetCurrency(CurrencyType a_type, int a_value) {
    int* balance = FindBalance(a_type);
    if (!balance) return;
    *balance = a_value;
    KelvoPlayerPrefs::SetInt(BalanceKey(a_type), a_value);
}

void CurrencyManager::AddStartingCurrency() {
    if (m_coins > 0 || m_xp > 0) return;
    // Goes through UpdateCurrency, so the grant counts towards the lifetime total and raises the
    // event.
    UpdateCurrency(CurrencyType::Coins, m_startingCoins, "Starting Currency", "New User Start");
}
