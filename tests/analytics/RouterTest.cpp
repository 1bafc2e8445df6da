/*
 * Follows analytics calls to the product, social, attribution and crash providers and to the
 * pushed event text, as recorded by test SDKs. Most tests start the session, log something and
 * compare the calls recorded since the last look; ids, settings and SDK faults are set before
 * Start. The rest cover sampling, pacing, log forwarding and the cleaning of names.
 */
#include "analytics/AnalyticsTest.h"
#include "engine/host/FixedDevice.h"
#include "platform/consent/UserDetails.h"

namespace {

using Router = AnalyticsTest;

TEST_F(Router, NothingButBreadcrumbsGetsOutBeforeTheSessionStarts) {
    // Set before Create, because the providers receive the id while they are created, ahead of any
    // session.
    UserDetails::SetId("me");
    Create();
    KelvoAnalytics::Log("Early");
    ExpectCalls({"product id me", "attribution id me", "crash id me", "Analytics Event Push: Early -> null"});
    KelvoAnalytics::StartSession();
    ExpectCalls({"product start", "product StartSession", "social activated", "attribution start"});
}

TEST_F(Router, EachFormReachesItsOwnProviders) {
    Start();
    const TextParameters parameters{{"Level", "2"}, {"A.b", "x"}};
    KelvoAnalytics::Log("Race.Complete", parameters);
    // Only the social form is rewritten: the dot in the event name becomes an underscore and Level
    // becomes sdk_level, while the key A.b stays as it is.
    ExpectCalls({"product Race.Complete Level=2 A.b=x", "social Race_Complete sdk_level=2 A.b=x",
                 "attribution Race.Complete Level=2 A.b=x"});
    // Expected to reach no provider: the next list holds the Objects call alone.
    KelvoAnalytics::Log("Masked", parameters, 4);
    KelvoAnalytics::Log("Objects", ObjectParameters{{"n", 3}, {"none", nullptr}}, KelvoAnalytics::k_eAttribution);
    ExpectCalls({"attribution Objects n=3 none="});
    // A null value reaches the product provider as empty text, but is left out of the pushed text
    // and reported in the log.
    KelvoAnalytics::LogUserUpdate(ObjectParameters{{"A", 1}, {"gone", nullptr}, {"B", true}});
    ExpectCalls({"product user A=1 gone= B=True", "Analytics Event Push: LogUserUpdate -> A: 1, B: True"});
    EXPECT_TRUE(m_log.Take("Value of parameter with key gone was null"));
}

TEST_F(Router, SamplingDropsEventsButNeverUserUpdates) {
    // With a rate of 4 the hexadecimal end of the id decides: 0x0C is 12, a multiple of 4, and
    // passes; 0x0D is 13 and is dropped. An end that is too short or not hexadecimal lets the
    // event through.
    for (const auto& [id, sampled] :
         {std::pair{"x-0000000C", true}, {"x-0000000D", false}, {"0000D", true}, {"0000000Z", true}}) {
        Restart();
        FixedDevice::Install().advertisingIdentifier = id;
        Start(R"("m_nEventSamplingRate": 4)");
        KelvoAnalytics::Log("Event");
        EXPECT_EQ(!m_sdks->TakeCalls().empty(), sampled) << id;
        KelvoAnalytics::LogUserUpdate(TextParameters{{"A", "1"}});
        EXPECT_FALSE(m_sdks->TakeCalls().empty());
    }
}

TEST_F(Router, AttributionGetsOneEventEverySecondFrame) {
    Start(R"("m_rateLimitLogs": true)");
    const auto log = [](const char* a_name) {
        KelvoAnalytics::Log(a_name, TextParameters(), KelvoAnalytics::k_eAttribution);
    };
    log("a");
    log("b");
    std::string frames;
    // The event a leaves in frame 0 and b in frame 2; c, logged after the first step, follows in
    // frame 5. The last character of a recorded call is the event's name, as these events carry no
    // parameters.
    for (int frame = 0; frame < 7; ++frame) {
        Step();
        if (frame == 0) log("c");
        const auto calls = m_sdks->TakeCalls();
        frames += calls.empty() ? '.' : calls.back().back();
    }
    EXPECT_EQ(frames, "a.b..c.");
}

TEST_F(Router, AnAttributionFailureReachesTheListeners) {
    Start();
    std::string heard;
    KelvoAnalytics::Events().OnConversionDataReceived.Add(
        [&](bool a_success, const ObjectParameters& a_data) { heard = ToText(a_success) + Json(a_data).Dump(); });
    m_sdks->bridge->onConversionDataFail("offline");
    EXPECT_EQ(heard, R"(False{"error":"offline"})");
}

TEST_F(Router, TheLogIsForwardedOnceTheReporterIsReady) {
    Start(R"("CaptureWarningLogs": false)");
    // Logged before the two steps that make the reporter ready, so it is not forwarded, not even
    // later.
    Log::Error("early");
    Step(2);
    Log::Warning("muted");
    Log::Error("late");
    Log::Exception(std::runtime_error("thrown"));
    EXPECT_THAT(m_sdks->TakeCalls(), testing::ElementsAre("Error: late", testing::MatchesRegex("exception .*thrown")));
    m_log.TakeErrors();
}

TEST_F(Router, ADependencyCheckThatThrowsAnswersFalseAndForwardsNothing) {
    m_sdks->checkThrows = true;
    Start();
    Step(2);
    // Starts empty so that a callback that did not run cannot pass for the answer false.
    std::optional<bool> answer;
    ServicesDependencyCheck::StartDependencyCheck([&](bool a_success) { answer = a_success; });
    EXPECT_EQ(answer, false);
    Log::Error("unheard");
    ExpectCalls({});
    m_log.TakeErrors();
}

TEST_F(Router, TypedEventsGoWhereTheyHaveAForm) {
    Start();
    KelvoAnalytics::LogLevelComplete(3);
    ExpectCalls({"product LevelComplete Level=3", "Analytics Event Push: LogLevelComplete -> Level: 3"});
    KelvoAnalytics::LogRevenue(1.5, "EUR");
    ExpectCalls({"product revenue 1.5", "Analytics Event Push: LogRevenue -> Revenue: 1.5, Currency: EUR"});
    KelvoAnalytics::LogGender(KelvoAnalytics::EAnalyticsGender::k_eFemale);
    KelvoAnalytics::LogScreen("");
    KelvoAnalytics::LogTutorialComplete();
    ExpectCalls({"Analytics Event Push: LogGender -> Gender: k_eFemale", "attribution tutorial ok=true id=tutorial"});
    // No targets must not turn into the default ones.
    KelvoAnalytics::LogCurrencySpent("Coins", 5, "Part", "Tyre", 0.5f, 4);
    EXPECT_THAT(m_sdks->TakeCalls(), testing::ElementsAre(testing::HasSubstr("LogCurrencySpent -> SpentCurrency")));

    // Both attempts share the transaction t, and the receipt stored first is kept.
    for (const char* receipt : {"first", "second"})
        KelvoAnalytics::LogPurchaseAttempt("p", "t", receipt, "", "", true, true);
    EXPECT_EQ(KelvoAnalytics::Get()->TransactionReceipts().at("t"), "first");
}

TEST(AnalyticsNames, KeepLettersDigitsAndUnderscoresWithinTheirLimits) {
    EXPECT_EQ(KelvoAnalytics::FormatEventName("Race.Été 2_b!"), "RaceÉté2_b");
    EXPECT_EQ(KelvoAnalytics::FormatUserPropertyName("--" + std::string(30, 'a')), std::string(24, 'a'));
    // The limit counts characters, not bytes: 35 dashes and one é make 36, although é takes two
    // bytes in UTF-8. Cutting at 36 bytes would split the letter.
    EXPECT_EQ(KelvoAnalytics::FormatUserPropertyValue(std::string(35, '-') + "éé"), std::string(35, '-') + "é");
}

}  // namespace
