#pragma once

#include <string>
#include <string_view>

#include "engine/core/Multicast.h"
#include "engine/scene/Component.h"

NAMED_ENUM(CurrencyType, Coins, XP);

/// The wallet. Nothing keeps a balance above zero: whoever spends checks first.
class CurrencyManager : public Component {
public:
    static constexpr std::string_view k_currencyPrefsKey = "Currency_";
    static constexpr std::string_view k_lifetimePrefsKey = "Lifetime";

    static void Describe(Fields<CurrencyManager>& a_fields);

    int Coins() const { return m_coins; }
    int XP() const { return m_xp; }
    /// The sum of all that was ever received.
    static int GetLifeTimeCurrency(CurrencyType a_type);
    static void SetLifeTimeCurrency(CurrencyType a_type, int a_value);
    static int CoinsLifetime() { return GetLifeTimeCurrency(CurrencyType::Coins); }
    static int XPLifetime() { return GetLifeTimeCurrency(CurrencyType::XP); }
    static void SetCoinsLifetime(int a_value) { SetLifeTimeCurrency(CurrencyType::Coins, a_value); }
    static void SetXPLifetime(int a_value) { SetLifeTimeCurrency(CurrencyType::XP, a_value); }

    /// The one way that the game changes a balance.
    void UpdateCurrency(CurrencyType a_type, int a_amount, const std::string& a_source,
                        const std::string& a_sourceType);
    /// Raises no event and leaves the lifetime total alone.
    void SetCurrency(CurrencyType a_type, int a_value);
    /// Grants the starting coins to a player who has nothing, however often that happens.
    void AddStartingCurrency();

    /// The type, the signed amount, the source and the source's type.
    Multicast<CurrencyType, int, const std::string&, const std::string&> OnCurrencyChanged;

private:
    void OnCreate() override;
    int* FindBalance(CurrencyType a_type);

    int m_startingCoins = 0;
    int m_coins = 0;
    int m_xp = 0;
};
