/*
 * Reads up to ten codes from the remote attributes, keeps them in a map, and lets a code be
 * redeemed while it is active and not yet used. Setup runs on creation and again whenever new
 * values arrive; it goes through AddGiftCode, which merges the configuration with what the
 * preferences remember. RedeemGiftCode raises the shared event, then marks the code used in the
 * map and in the preferences, where a later run finds it.
 */
#include "platform/giftcodes/KelvoGiftCodes.h"

#include "engine/core/Format.h"
#include "engine/core/data/Codec.h"
#include "foundation/core/KelvoCore.h"
#include "foundation/prefs/KelvoPlayerPrefs.h"
#include "foundation/prefs/Prefs.h"
#include "foundation/utilities/Hash.h"
#include "platform/giftcodes/RemoteAttributes.h"

REGISTER_TYPE(KelvoGiftCodes);

namespace {

std::string UsedKey(std::string_view a_code) {
    // The code \"ABCD\" gives the key \"GiftCodeUsed_ABCD\".
    return Format("{0}{1}", KelvoGiftCodes::m_sCodeUsedKey, a_code);
}

bool WasRedeemed(std::string_view a_code) {
    try {
        // A missing key reads as 0, and so as not redeemed.
        return KelvoPlayerPrefs::GetInt(UsedKey(a_code), 0) == 1;
    } catch (const std::exception&) {
        return false;  // a value of another type was not written here
    }
}

}  // namespace

void KelvoGiftCodes::OnCreate() {
    if (RemoteAttributes* attributes = World::FindService<RemoteAttributes>()) {
        attributes->WhenReceived({this, [this] { SetupGiftCodes(); }});
    }
    // Values that arrived before this component existed are picked up here; later ones come
    // through the callback.
    SetupGiftCodes();
}

void KelvoGiftCodes::SetupGiftCodes() {
    RemoteAttributes* attributes = World::FindService<RemoteAttributes>();
    if (!attributes) return;
    for (int i = 0; i < m_nMaxGiftCodes; ++i) {
        // For i = 0 the names are GiftCode0_Code, GiftCode0_Gift and GiftCode0_Active; without the
        // last, the code counts as active.
        const std::string prefix = Format("GiftCode{0}_", i);
        const std::optional<std::string> code = attributes->GetString(prefix + "Code");
        // A gap does not end the loop: with 0 and 2 configured, 1 is passed over and 2 is still
        // added.
        if (!code) continue;
        AddGiftCode(code, attributes->GetString(prefix + "Gift"), attributes->GetBool(prefix + "Active", true));
    }
}

bool KelvoGiftCodes::AddGiftCode(const std::optional<std::string>& a_code, const std::optional<std::string>& a_gift,
                                 bool a_active) {
    if (!a_code || !a_gift) return false;
    if (!Prefs::IsValidKey(UsedKey(*a_code))) {
        KelvoCore::LogWarning(
            Format("KelvoGiftCodes: the gift code \"{0}\" cannot be kept, and is left out.", *a_code));
        return false;
    }
    GiftCode& record = m_giftCodes[*a_code];
    record.m_sCode = *a_code;
    record.m_sGift = *a_gift;
    record.m_bActive = a_active;
    // The flag can go from false to true here but not back, so a fresh configuration cannot make a
    // used code redeemable again.
    record.m_bUsed = record.m_bUsed || WasRedeemed(*a_code);
    KelvoCore::DebugLog(Format("KelvoGiftCodes: gift code added: {0} => {1} {2} {3}", record.m_sCode, record.m_sGift,
                               record.m_bActive ? "[active]" : "[inactive]", record.m_bUsed ? "[used]" : "[unused]"));
    return true;
}

const KelvoGiftCodes::GiftCode* KelvoGiftCodes::GetGiftCode(std::string_view a_code) const {
    const auto found = m_giftCodes.find(a_code);
    return found == m_giftCodes.end() ? nullptr : &found->second;
}

bool KelvoGiftCodes::IsGiftCodeRedeemable(std::string_view a_code) const {
    const GiftCode* record = GetGiftCode(a_code);
    return record && record->m_bActive && !record->m_bUsed;
}

bool KelvoGiftCodes::RedeemGiftCode(std::string_view a_code) {
    if (!IsGiftCodeRedeemable(a_code)) return false;
    // The find cannot fail, as the check above has just found the code.
    GiftCode& record = m_giftCodes.find(a_code)->second;
    // The listeners may change the codes, so the record's texts are copied.
    const std::string code = record.m_sCode;
    const std::string gift = record.m_sGift;
    Events().GiftCodeRedeemed(code, gift);
    if (const auto still = m_giftCodes.find(code); still != m_giftCodes.end()) still->second.m_bUsed = true;
    KelvoPlayerPrefs::SetInt(UsedKey(code), 1);
    KelvoCore::DebugLog(Format("KelvoGiftCodes: gift code redeemed: {0} => {1}", code, gift));
    return true;
}

std::string KelvoGiftCodes::CalculateMD5Hash(std::string_view a_input) {
    // As ASCII: each character outside it is one question mark.
    std::string ascii;
    for (const char byte : a_input) {
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x80) {
            ascii += byte;
        } else if (value >= 0xC0) {
            // The first byte of a UTF-8 sequence adds the mark and its continuation bytes, 0x80 to
            // 0xBF, add nothing: \"é\" is C3 A9 and gives one \"?\".
            ascii += '?';
        }
    }
    return Hash::Md5Hex(ascii);
}
