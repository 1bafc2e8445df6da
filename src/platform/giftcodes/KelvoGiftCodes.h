#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Multicast.h"
#include "foundation/singletons/KelvoSingleton.h"

/// Gift codes configured remotely, each redeemable once on this device. A redemption is remembered in the preferences.
class KelvoGiftCodes : public KelvoSingleton<KelvoGiftCodes> {
public:
    static constexpr int m_nMaxGiftCodes = 10;
    static constexpr std::string_view m_sCodeUsedKey = "GiftCodeUsed_";

    struct GiftCode {
        std::string m_sCode = "ABCD";
        std::string m_sGift = "none";
        bool m_bActive = false;
        bool m_bUsed = false;
    };

    struct SharedEvents {
        Multicast<const std::string&, const std::string&> GiftCodeRedeemed;  ///< code, gift
    };

    static SharedEvents& Events() { return World::Service<SharedEvents>(); }

    /// Reads the configured codes, adding or updating them; codes no longer configured are kept.
    void SetupGiftCodes();
    /// False for a missing code or gift, or a code that cannot be a preference key.
    bool AddGiftCode(const std::optional<std::string>& a_code, const std::optional<std::string>& a_gift, bool a_active);
    const GiftCode* GetGiftCode(std::string_view a_code) const;
    bool IsGiftCodeRedeemable(std::string_view a_code) const;
    bool RedeemGiftCode(std::string_view a_code);
    /// 32 lower-case hexadecimal digits.
    static std::string CalculateMD5Hash(std::string_view a_input);

private:
    void OnCreate() override;
    void OnDestroy() override { m_giftCodes.clear(); }

    std::map<std::string, GiftCode, std::less<>> m_giftCodes;
};
