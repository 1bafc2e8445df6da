/*
 * Tests gift codes that arrive as remote values and can be redeemed once each. The fixture puts
 * its own values behind the remote attributes, and processing the analytics data passes them on to
 * the gift code service. The service may be created before or after the values arrive, and the two
 * tests cover one order each. Redemptions are collected as "code>gift" text, so a repeated event
 * would show.
 */
#include <map>

#include "analytics/KelvoAnalytics.h"
#include "analytics/RemoteAttributesSource.h"
#include "analytics/sdk/AnalyticsSdks.h"
#include "foundation/prefs/KelvoPlayerPrefs.h"
#include "platform/giftcodes/KelvoGiftCodes.h"
#include "support/EngineTest.h"

namespace {

/// Remote values that the test sets.
class Configured final : public RemoteConfigSdk {
public:
    std::optional<std::string> Find(std::string_view a_key) const override {
        const auto found = values.find(std::string(a_key));
        // An absent key gives no value, which differs from a key that is set to an empty text.
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }

    std::map<std::string, std::string> values;
};

class GiftCodesTest : public EngineTest {
protected:
    GiftCodesTest() { Start(); }

    // Has to run again after a restart, which drops the installed services and handlers. It also
    // clears the collected text, so later checks see the new run alone.
    void Start() {
        m_redeemed.clear();
        m_configured = std::make_shared<Configured>();
        m_application->GetWorld().Install<RemoteConfigSdk>(m_configured);
        m_application->GetWorld().Install<RemoteAttributes>(std::make_shared<RemoteAttributesSource>());
        KelvoGiftCodes::Events().GiftCodeRedeemed.Add([this](const std::string& a_code, const std::string& a_gift) {
            m_redeemed += a_code + ">" + a_gift + " ";
        });
    }
    void Configure(std::map<std::string, std::string> a_values) {
        // The whole set is replaced, not merged, and this comes first because the processing reads
        // the values.
        m_configured->values = std::move(a_values);
        KelvoAnalytics::Get()->ProcessABTestData();
    }
    static KelvoGiftCodes& Codes() { return *KelvoGiftCodes::Create(); }

    std::shared_ptr<Configured> m_configured;
    std::string m_redeemed;
};

TEST_F(GiftCodesTest, CodesComeFromTheRemoteValuesAndAreRedeemedOnce) {
    Codes();
    // Number 1 is missing, which does not end the search. A code without an Active value counts as
    // active. Number 2 is known but can't be redeemed, number 3 has no gift, and number 4 has an
    // equals sign in its code, so these last two are not taken in.
    Configure({{"GiftCode0_Code", "SPRING"},
               {"GiftCode0_Gift", "coins"},
               {"GiftCode2_Code", "WREN"},
               {"GiftCode2_Gift", "car"},
               {"GiftCode2_Active", "false"},
               {"GiftCode3_Code", "NOGIFT"},
               {"GiftCode4_Code", "a=b"},
               {"GiftCode4_Gift", "x"}});
    EXPECT_TRUE(Codes().IsGiftCodeRedeemable("SPRING"));
    ASSERT_TRUE(Codes().GetGiftCode("WREN"));
    EXPECT_FALSE(Codes().IsGiftCodeRedeemable("WREN"));
    EXPECT_FALSE(Codes().GetGiftCode("NOGIFT"));
    EXPECT_FALSE(Codes().GetGiftCode("a=b"));

    EXPECT_TRUE(Codes().RedeemGiftCode("SPRING"));
    EXPECT_FALSE(Codes().RedeemGiftCode("SPRING"));
    EXPECT_FALSE(Codes().RedeemGiftCode("WREN"));
    EXPECT_FALSE(Codes().RedeemGiftCode("unknown"));
    EXPECT_EQ(m_redeemed, "SPRING>coins ");
    EXPECT_EQ(KelvoPlayerPrefs::GetInt("GiftCodeUsed_SPRING"), 1);

    // Once the service is gone, new remote values reach nobody.
    KelvoGiftCodes::Destroy();
    Step();
    Configure({{"GiftCode0_Code", "LATE"}, {"GiftCode0_Gift", "coins"}});
    EXPECT_FALSE(KelvoGiftCodes::Exists());
}

TEST_F(GiftCodesTest, ARedeemedCodeStaysUsedAfterARestartAndAReconfiguration) {
    Configure({{"GiftCode0_Code", "SPRING"}, {"GiftCode0_Gift", "coins"}});
    Codes().RedeemGiftCode("SPRING");
    Step();
    Restart();
    Start();
    // The used mark is stored under the code itself, so a new gift and an explicit Active value
    // don't make it redeemable again.
    Configure({{"GiftCode0_Code", "SPRING"}, {"GiftCode0_Gift", "gems"}, {"GiftCode0_Active", "true"}});
    ASSERT_TRUE(Codes().GetGiftCode("SPRING"));
    EXPECT_TRUE(Codes().GetGiftCode("SPRING")->m_bUsed);
    EXPECT_FALSE(Codes().RedeemGiftCode("SPRING"));

    // An empty set of values does not remove a code that is already known, and its last gift
    // stays.
    Configure({});
    EXPECT_EQ(Codes().GetGiftCode("SPRING")->m_sGift, "gems");
    EXPECT_EQ(KelvoGiftCodes::CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(m_redeemed, "");
}

}  // namespace
