/*
 * Checks how analytics moves text into and out of the members of a reflected component, and how
 * remote values replace defaults. Kiosk publishes its fields and methods by name; payload entries
 * and remote keys reach them as Type.member. RemoteValues plays the remote source once it is
 * installed in the current World.
 */
#include "analytics/AnalyticsTest.h"

class Kiosk : public Component {
public:
    static void Describe(Fields<Kiosk>& a_fields) {
        a_fields.Base<Component>().FIELD(owner).FIELD(price).FIELD(stock);
        a_fields.METHOD(Greeting).METHOD(Broken).METHOD(GetAttribute).METHOD(SetAttribute);
    }

    std::string Greeting() const { return "hello " + owner; }
    std::string Broken() const { throw std::runtime_error("closed"); }
    std::string GetAttribute(const std::string& a_name) const { return "attribute " + a_name; }
    void SetAttribute(const std::string& a_message) { owner = a_message; }

    std::string owner = "Ann";
    int price = 1;
    int stock = 1;
};
REGISTER_TYPE(Kiosk);

namespace {

using Attributes = AnalyticsTest;

struct RemoteValues final : RemoteConfigSdk {
    std::optional<std::string> Find(std::string_view a_key) const override {
        if (a_key == "Hat.Price") return "12";
        return a_key == "Garbled" ? std::optional<std::string>("?") : std::nullopt;
    }
};

TEST_F(Attributes, APayloadAddsTheTextsItCanReadNow) {
    // Common pulls in the other payload, whose own Sale entry leads back and is reported as
    // including itself. Said names no type, so it is looked up on the data source script, Kiosk.
    // Kiosk.Kiosk.colour.ignored ends in GetAttribute("colour"). Number, Nowhere and Thrown add
    // nothing to the event.
    WriteAsset("resources/KelvoAnalytics_PayloadConfig.txt", R"({
        "Sale": {
            "Common": "#",

            "Mine": "Kiosk.owner",
            "Number": "Kiosk.price",
            "Nowhere": "Moon.owner",
            "Thrown": "Kiosk.Broken",
            "Other": ["Kiosk.Kiosk.colour.ignored"]
        },
        "Common": {
            "Said": "Greeting",
            "Sale": "#"
        }})");
    Start(R"("m_bUsePayloads": true, "m_sPayloadDataSourceScript": "Kiosk")");
    const auto sell = [] {
        KelvoAnalytics::LogWithPayload("Sale", {{"Mine", "kept"}}, KelvoAnalytics::k_eAttribution);
    };
    // A fresh kiosk in the second round shows that the text is read at logging time: a remembered
    // first instance would still say Ann.
    for (const std::string owner : {"Ann", "Bob"}) {
        auto& kiosk = Spawn<Kiosk>();
        kiosk.owner = owner;
        m_sdks->TakeCalls();
        sell();
        EXPECT_EQ(m_sdks->TakeCalls().back(),
                  "attribution Sale Mine=kept Said=hello " + owner + " Other=attribute colour");
        kiosk.Object().Destroy();
        Step();
    }
    EXPECT_TRUE(m_log.Take("The payload Sale includes itself."));
    EXPECT_TRUE(m_log.Take("ERROR invoking reflected payload parameter Kiosk.Broken threw an exception: closed"));
}

TEST_F(Attributes, RemoteValuesFallBackToTheirDefaults) {
    Start();
    EXPECT_EQ(KelvoAnalytics::GetABTestItemAttributeInt("Hat", "Price", 7), 7);
    EXPECT_TRUE(KelvoAnalytics::GetABTestAttributeBool("On", true));
    // The comparison is exact. 0.3333333f is the float just below 1.0f / 3.0f, so the default is
    // expected back with seven digits, not unchanged.
    EXPECT_EQ(KelvoAnalytics::GetABTestAttributeFloat("Third", 1.0f / 3.0f), 0.3333333f);

    World::Current().Install<RemoteConfigSdk>(std::make_shared<RemoteValues>());
    EXPECT_EQ(KelvoAnalytics::GetABTestItemAttributeInt("Hat", "Price", 7), 12);
    EXPECT_EQ(KelvoAnalytics::GetABTestAttributeInt("Garbled", 7), 7);
}

TEST_F(Attributes, ARemoteKeySetsOnlyARegisteredFieldToAValueOfItsType) {
    Start();
    auto& kiosk = Spawn<Kiosk>();
    KelvoAnalytics::RegisterRemoteField("Kiosk", "price");
    // 25 is stored; 2.5 is no int and leaves 25; stock was not registered and stays 1; the empty
    // key changes neither.
    for (const auto& [key, value] :
         {std::pair{"Kiosk.price", "25"}, {"Kiosk.price", "2.5"}, {"Kiosk.stock", "9"}, {"", "9"}}) {
        KelvoAnalytics::ApplyAttributeUsingReflection(key, value);
    }
    EXPECT_EQ(kiosk.price, 25);
    EXPECT_EQ(kiosk.stock, 1);

    // The text after the type and the number are joined into hours.8, which SetAttribute stores in
    // owner.
    KelvoAnalytics::ApplyAttributeUsingMessage("Kiosk.hours", 8);
    EXPECT_EQ(kiosk.owner, "hours.8");
}

}  // namespace
