/*
 * Turns calls about purchases, currency, levels and screens into event names with text parameters,
 * and sends them to the providers in the mask that GetEventProviders returns. Several of them
 * share LogTyped, which covers product analytics, web analytics and the crash breadcrumb; the rest
 * reach one provider, the general Log or only the breadcrumb. The Format functions bring names and
 * values within fixed lengths, and the ShowAnalytics overloads build one text that ends in a
 * single warning.
 */
#include <algorithm>

#include "analytics/KelvoAnalytics.h"
#include "foundation/core/KelvoCore.h"
#include "foundation/utilities/Unicode.h"

namespace {

/// Lengths count 16-bit units, as the providers with these limits do.
std::string Cut(std::string_view a_text, std::size_t a_length) {
    // The cut is made before the text goes back to UTF-8, so the result can hold more bytes than
    // a_length: 40 letters of two bytes each pass a limit of 40 and come back as 80 bytes. Shorter
    // text is returned whole.
    return Unicode::ToUtf8(Unicode::ToUtf16(a_text).substr(0, a_length));
}

std::string AsIdentifier(std::string_view a_text) {
    std::u16string units = Unicode::ToUtf16(a_text);
    std::erase_if(units, [](char16_t a_unit) {
        return !Unicode::IsLetter(a_unit) && a_unit != u'_' && (a_unit < u'0' || a_unit > u'9');
    });
    return Unicode::ToUtf8(units);
}

}  // namespace

// Does nothing without an instance. The name goes unchanged to both providers, while the web event
// also needs a label and carries just that label and a_webValue, not the parameters.
void KelvoAnalytics::LogTyped(const std::string& a_name, const TextParameters& a_parameters, Providers a_providers,
                              const std::optional<std::string>& a_webLabel, int a_webValue) {
    KelvoAnalytics* self = Get();
    if (!self) return;
    const Providers targets = GetEventProviders(a_providers);
    if (targets & k_eProductAnalytics) self->LogToProductAnalytics(a_name, ToObjectParameters(a_parameters));
    // This tests whether a label was given, not what it holds, so an empty string still sends the
    // event.
    if (targets & k_eWebAnalytics && a_webLabel) {
        self->SendWebEvent(self->m_sWebDefaultEventCategory, a_name, a_webLabel, a_webValue);
    }
    // Stands outside the provider checks, so the breadcrumb is left even when the mask is zero.
    // "PurchaseItem" appears there as "LogPurchaseItem".
    LeaveBreadcrumb("Log" + a_name, a_parameters);
}

void KelvoAnalytics::LeaveBreadcrumb(std::string_view a_name, const TextParameters& a_parameters) {
    // LogCrashBreadcrumb takes a pointer because null means an event without a parameter list.
    // Here it is never null, so an empty list shows as empty and not as "null".
    if (KelvoAnalytics* self = Get()) self->LogCrashBreadcrumb(a_name, &a_parameters);
}

void KelvoAnalytics::LogPurchaseItem(const std::string& a_item, const std::string& a_currency, int a_cost,
                                     int a_quantity, Providers a_providers) {
    // The item is also the web label and a_cost the web value. Two items at a cost of 300 report
    // 300 there, not 600, as the quantity travels only in the parameters.
    LogTyped("PurchaseItem",
             {{"Item", a_item}, {"Currency", a_currency}, {"Cost", ToText(a_cost)}, {"Quantity", ToText(a_quantity)}},
             a_providers, a_item, a_cost);
}

void KelvoAnalytics::LogPurchaseAttempt(const std::string& /*a_productId*/, const std::string& a_transactionId,
                                        const std::string& a_receiptBase64, std::string_view /*a_receiptBytes*/,
                                        const std::string& /*a_signature*/, bool /*a_successful*/,
                                        bool /*a_isActualSale*/, Providers /*a_providers*/) {
    // Sends no event; it only stores the receipt under its transaction. try_emplace keeps the
    // first receipt, so a repeated call with the same id changes nothing.
    if (KelvoAnalytics* self = Get()) self->m_transactionReceiptDict.try_emplace(a_transactionId, a_receiptBase64);
}

void KelvoAnalytics::LogBuyIn(const std::string& a_paymentProvider, const std::string& a_rewardCurrency,
                              int a_rewardAmount, double a_localCost, const std::string& a_localCurrency,
                              Providers a_providers) {
    // The web label and value come from the reward, not from the money paid: the web value is an
    // int, and a_localCost may have a fraction.
    LogTyped("BuyIn",
             {{"PaymentProvider", a_paymentProvider},
              {"RewardCurrency", a_rewardCurrency},
              {"RewardAmount", ToText(a_rewardAmount)},
              {"LocalCost", ToText(a_localCost)},
              {"LocalCurrency", a_localCurrency}},
             a_providers, a_rewardCurrency, a_rewardAmount);
}

void KelvoAnalytics::LogRevenue(double a_revenue, const std::string& a_currencyCode, Providers a_providers) {
    // Product analytics gets the bare amount. The currency code goes only into the breadcrumb
    // below, which is left whether or not this branch runs.
    if (GetEventProviders(a_providers) & k_eProductAnalytics && Get()->m_productAnalytics) {
        Get()->m_productAnalytics->LogRevenue(a_revenue);
        Get()->ProductAnalyticsLog(Format("revenue {0}", a_revenue));
    }
    LeaveBreadcrumb("LogRevenue", {{"Revenue", ToText(a_revenue)}, {"Currency", a_currencyCode}});
}

void KelvoAnalytics::LogCurrencyGiven(const std::string& a_givenCurrency, int a_amount, const std::string& a_rewardType,
                                      float a_bonus, Providers a_providers) {
    LogTyped("CurrencyGiven",
             {{"GivenCurrency", a_givenCurrency},
              {"Amount", ToText(a_amount)},
              {"RewardType", a_rewardType},
              {"Bonus", ToText(a_bonus)}},
             a_providers, a_givenCurrency, a_amount);
}

void KelvoAnalytics::LogCurrencySpent(const std::string& a_spentCurrency, int a_amount, const std::string& a_itemType,
                                      const std::string& a_itemName, float a_discount, Providers a_providers) {
    const TextParameters parameters{{"SpentCurrency", a_spentCurrency},
                                    {"Amount", ToText(a_amount)},
                                    {"ItemType", a_itemType},
                                    {"Item", a_itemName},
                                    {"Discount", ToText(a_discount)}};
    // Goes through the general Log instead of LogTyped, with the mask already worked out, and is
    // skipped when no provider remains. The breadcrumb uses the same parameters but is left in
    // either case.
    if (const Providers targets = GetEventProviders(a_providers)) Log("CurrencySpent", parameters, targets);
    LeaveBreadcrumb("LogCurrencySpent", parameters);
}

void KelvoAnalytics::LogCurrencyBalance(const std::string& a_currency, int a_balance, Providers /*a_providers*/) {
    // The balance goes nowhere but the breadcrumb, whatever providers the caller names.
    LeaveBreadcrumb("LogCurrencyBalance", {{"Currency", a_currency}, {"Balance", ToText(a_balance)}});
}

void KelvoAnalytics::LogTutorialComplete(Providers a_providers) {
    if (GetEventProviders(a_providers) & k_eAttribution) Get()->LogTutorialCompleteToAttribution();
}

void KelvoAnalytics::LogLevelComplete(const FormatArgument& a_level, Providers a_providers) {
    LogTyped("LevelComplete", {{"Level", ToText(a_level)}}, a_providers);
}

void KelvoAnalytics::LogGender(EAnalyticsGender a_gender, Providers /*a_providers*/) {
    LeaveBreadcrumb("LogGender", {{"Gender", EnumName(a_gender)}});
}

void KelvoAnalytics::LogScreen(const std::string& a_screenName, Providers a_providers) {
    // An empty name is dropped before both outputs, so it leaves no breadcrumb either.
    if (a_screenName.empty()) return;
    if (GetEventProviders(a_providers) & k_eWebAnalytics) Get()->SendWebScreenView(a_screenName);
    LeaveBreadcrumb("LogScreen", {{"Screen", a_screenName}});
}

// Filtering comes before the cut, so dropped characters do not use up the limit: a name of 45
// units with 6 dots keeps all of its other 39.
std::string KelvoAnalytics::FormatEventName(std::string_view a_name) {
    return Cut(AsIdentifier(a_name), 40);
}

// Unlike a name, a value keeps its spaces and punctuation; only its length is limited.
std::string KelvoAnalytics::FormatParamValue(std::string_view a_value) {
    return Cut(a_value, 100);
}

std::string KelvoAnalytics::FormatUserPropertyName(std::string_view a_name) {
    return Cut(AsIdentifier(a_name), 24);
}

std::string KelvoAnalytics::FormatUserPropertyValue(std::string_view a_value) {
    return Cut(a_value, 36);
}

void KelvoAnalytics::ShowAnalytics(std::string_view a_eventName) {
    KelvoCore::LogWarning(Format("Analytics event: {0}", a_eventName));
}

void KelvoAnalytics::ShowAnalytics(std::string_view a_eventName, const TextParameters& a_parameters) {
    std::string lines;
    // One line for each parameter, so "Cost" with "300" gives a tab and "Cost => 300". They are
    // gathered first so that the event is logged as one warning and not as several.
    for (const auto& [key, value] : a_parameters) lines += Format("\t{0} => {1}\n", key, value);
    ShowAnalytics(Format("{0}\n{1}", a_eventName, lines));
}

void KelvoAnalytics::ShowAnalytics(std::string_view a_eventName, std::string_view a_format,
                                   std::span<const FormatArgument> a_arguments) {
    ShowAnalytics(Format("{0}\n{1}", a_eventName, FormatList(a_format, a_arguments)));
}
