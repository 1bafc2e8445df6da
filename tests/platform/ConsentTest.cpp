/*
 * Tests the user id, the data-use decision and the consent prompt through the events they raise.
 * Restarts separate what lasts for one run, the decision, from what is carried over, the count of
 * sessions.
 */
#include "platform/consent/CCPAConsent.h"
#include "platform/consent/PrivacyConsent.h"
#include "platform/consent/UserDetails.h"
#include "support/EngineTest.h"

namespace {

using Consent = EngineTest;

TEST_F(Consent, ListenersHearInOrderAndMayChangeTheListMeanwhile) {
    std::string heard;
    const auto listen = [&](char a_name) -> UserDetails& {
        auto& listener = Spawn<UserDetails>();
        listener.OnUserIdUpdated.Add([&heard, a_name](const std::string& a_id) { heard += a_name + a_id; });
        return listener;
    };
    auto& first = listen('a');
    auto& second = listen('b');
    listen('c');
    auto& late = listen('d');
    late.SetEnabled(false);
    // Runs after a has been noted. Switching b off before its turn silences it at once, while d,
    // switched on during the call, has to wait for the next id. So the first id gives "a1c1" and
    // the empty one "cd".
    first.OnUserIdUpdated.Add([&](const std::string&) {
        first.SetEnabled(false);
        second.SetEnabled(false);
        late.SetEnabled(true);
    });

    UserDetails::SetId("1");
    UserDetails::SetId("");
    EXPECT_EQ(heard, "a1c1cd");
    EXPECT_FALSE(UserDetails::HasUserId());
}

TEST_F(Consent, TheDataUseDecisionLastsForOneRun) {
    std::string heard;
    Spawn<CCPAConsent>().CCPAConsentUpdated.Add(
        [&](auto a_decision) { heard += ToText(static_cast<int>(a_decision)); });
    CCPAConsent::LimitDataUse();
    CCPAConsent::DontLimitDataUse();
    EXPECT_EQ(heard, "21");
    Restart();
    EXPECT_FALSE(CCPAConsent::HasCCPADecision());
}

TEST_F(Consent, IsAskedForFromTheSecondSessionOn) {
    for (const bool expected : {false, true, true}) {
        bool asked = false;
        // The handler has to be in place before the component is spawned, since the question is
        // asked during the spawn.
        PrivacyConsent::AskForConsent().Add([&] { asked = true; });
        Spawn<PrivacyConsent>();
        EXPECT_EQ(asked, expected);
        Restart();
    }
}

}  // namespace
