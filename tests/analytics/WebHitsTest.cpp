/*
 * Checks the web hits by letting analytics send them to a loopback server and reading the request
 * target back. StartAt points the settings at an endpoint, a logged event goes out while frames
 * are stepped, and NextHit waits for its success. The sampling test has no endpoint and reads the
 * log instead.
 */
#include "analytics/AnalyticsTest.h"
#include "foundation/core/KelvoCore.h"
#include "support/LoopbackServer.h"

using testing::EndsWith;

namespace {

class WebHits : public AnalyticsTest {
protected:
    void StartAt(const std::string& a_endpoint, int a_rate = 1) {
        Start(Format(R"("m_sWebEndpoint": "{0}", "m_nWebSampleRate": {1}, "m_sWebPropertyId": "AB-12345678-1",
                        "m_sWebAppName": "My Game", "m_bWebHitsLogging": true, "m_bVerbose": true)",
                     a_endpoint, a_rate));
    }

    // Waits for the success line first, so that the visit is there to be read. Without a visit the
    // result is empty, which fails the caller's comparison.
    std::string NextHit() {
        EXPECT_TRUE(StepUntil([this] { return m_log.Take("success - "); }));
        return m_server.Visits().empty() ? "" : m_server.Visits().back().target;
    }

    LoopbackServer m_server;
};

TEST_F(WebHits, CarryTheCommonParametersAndTheEventsNameLabelAndValue) {
    StartAt(m_server.Url());
    KelvoAnalytics::LogScreen("Home & away");
    EXPECT_EQ(NextHit(), Format("/collect?v=1&ul=English&sr=1280x720&cid={0}&an=My+Game&av={1}&tid=AB-12345678-1"
                                "&aid=com.kelvo.featherfoot&t=appview&cd=Home+%26+away",
                                KelvoCore::DeviceIdentifier(), KelvoCore::GetBundleVersion()));

    // Dots split the name into category and action, a third part is dropped, and a name without a
    // dot gets the category Game. The first whole number becomes ev, so " +5" gives 5; the first
    // other value becomes el, as 2 does after -1. 4000000000 exceeds a 32-bit int and counts as
    // text.
    const std::tuple<const char*, TextParameters, const char*> cases[] = {
        {"Race.Complete.More", {{"a", "Red Mesa"}, {"b", "x"}, {"c", " +5"}}, "ec=Race&ea=Complete&el=Red+Mesa&ev=5"},
        {"CarUpgrade", {{"a", "-1"}, {"b", "2"}}, "ec=Game&ea=CarUpgrade&el=2&ev=-1"},
        {"Big", {{"a", "4000000000"}}, "ec=Game&ea=Big&el=4000000000"},
        {"Plain", {}, "ec=Game&ea=Plain"}};
    for (const auto& [name, parameters, ending] : cases) {
        KelvoAnalytics::Log(name, parameters);
        EXPECT_THAT(NextHit(), EndsWith(std::string("&t=event&") + ending));
    }
    KelvoAnalytics::LogPurchaseItem("Tyre", "Coins", 30, 2);
    EXPECT_THAT(NextHit(), EndsWith("&ec=Game&ea=PurchaseItem&el=Tyre&ev=30"));
}

TEST_F(WebHits, TheClientIdDecidesTheSample) {
    const std::tuple<const char*, int, bool> cases[] = {{"0000000100000000ffffffffffffffff", 100, true},
                                                        {"0000006400000000ffffffffffffffff", 100, false},
                                                        {"0000000500010000ffffffffffffffff", 100, true},
                                                        {"no guid", 100, false},
                                                        {"no guid", 1, true}};
    for (const auto& [id, rate, sampled] : cases) {
        Restart();
        // The id file has to be there before the analytics start, as the sample depends on the id
        // read from it.
        ASSERT_TRUE(Files::Write(m_host.DataFolder() / "deviceid.dat", id));
        StartAt("", rate);
        KelvoAnalytics::Log("Event");
        EXPECT_EQ(m_log.Take("LogEvent Game.Event(,)"), sampled) << id;
    }
    EXPECT_FALSE(m_log.Take("submitting")) << "there is no endpoint";
}

TEST_F(WebHits, AClientIdFromTheDataFolderCannotAddParametersOfItsOwn) {
    Restart();
    ASSERT_TRUE(Files::Write(m_host.DataFolder() / "deviceid.dat", "abc&tid=INJECTED#x"));
    StartAt(m_server.Url());
    KelvoAnalytics::Log("Event");
    const std::string hit = NextHit();
    // Encoding &, = and # keeps the whole text one value of cid; left as they are, they would
    // begin a second tid and cut the target short.
    EXPECT_THAT(hit, testing::HasSubstr("&cid=abc%26tid%3DINJECTED%23x&"));
    EXPECT_THAT(hit, testing::Not(testing::HasSubstr("tid=INJECTED")));
}

TEST_F(WebHits, ADeadServerOnlyLosesTheHit) {
    // The temporary server is gone at the end of this statement, so its address is one where
    // nothing answers.
    const std::string dead = LoopbackServer().Url();
    StartAt(dead);
    KelvoAnalytics::Log("Event");
    EXPECT_TRUE(StepUntil([this] { return m_log.Take("error - "); }));
}

}  // namespace
