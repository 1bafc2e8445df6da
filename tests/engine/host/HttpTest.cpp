/*
 * Sends HTTP calls to servers that run on the loopback interface within the test, and compares
 * both ends. Http::Send hands back a call that is still under way, so Fetch steps the engine until
 * the call is done, after which its reply or failure can be read. The servers record each visit,
 * which lets the tests check what arrived, how often and with which headers, as well as what the
 * caller got back.
 */
#include <future>

#include <gmock/gmock.h>

#include "engine/host/http/Http.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

class HttpTest : public EngineTest {
protected:
    std::shared_ptr<Http::Call> Fetch(Http::Message a_message) {
        auto call = Http::Send(std::move(a_message));
        EXPECT_TRUE(StepUntil([&] { return call->IsDone(); }));
        return call;
    }
};

TEST_F(HttpTest, PostsAndReadsTheReply) {
    const LoopbackServer server(
        [](const auto& a_visit) { return Http::Reply{201, {{"X-Seen", "yes"}}, a_visit.body}; });
    // The length is given because the body holds a zero byte; built from the literal alone, the
    // string would end after "a".
    const std::string body("a\0b", 3);
    const auto call = Fetch({server.Url("/x?q=" + Http::Escape("a b&é")), {{"X-Sent", "1"}}, body});

    EXPECT_FALSE(call->Failed());
    EXPECT_EQ(call->reply.body, body);
    EXPECT_EQ(*Http::FindHeader(call->reply.headers, "x-seen"), "yes");
    const auto visit = server.Visits().at(0);
    EXPECT_EQ(visit.method + visit.target, "POST/x?q=a%20b%26%C3%A9");
    EXPECT_TRUE(Http::FindHeader(visit.headers, "X-Sent"));
}

TEST_F(HttpTest, FailsOnWhatCannotBeSentOrAccepted) {
    const LoopbackServer server([](const auto& a_visit) {
        if (a_visit.target == "/loop") return Http::Reply{302, {{"Location", "/loop"}}, {}};
        return Http::Reply{a_visit.target == "/gone" ? 404 : 200, {}, std::string(100, 'x')};
    });
    // The server here is a temporary that is gone by the end of the statement, so its address
    // outlives it and the call to it has nobody to answer.
    const std::string dead = LoopbackServer().Url();
    const Http::Message cases[] = {{.url = "file:///etc/hostname"},
                                   {.url = ""},
                                   {.url = server.Url("/a\r\nHost: b")},
                                   {.url = server.Url(), .headers = {{"A", "b\r\nC: d"}}},
                                   {.url = dead},
                                   {.url = server.Url("/gone")},
                                   {.url = server.Url("/big"), .maxReplyBytes = 99},
                                   {.url = server.Url("/loop")}};
    for (const auto& message : cases) EXPECT_TRUE(Fetch(message)->Failed()) << message.url;
    // "/gone" and "/big" are visited once each, which makes the two; the five messages listed
    // before them add no visit to this server.
    EXPECT_EQ(server.Visits().size(), 2u + 9u) << "the first visit to the loop and eight redirects";
}

TEST_F(HttpTest, ASilentServerTimesOutAndHoldsNothingElseUp) {
    std::promise<void> release;
    // Two requests reach this handler, so it holds a shared future, which can be copied and waited
    // on more than once.
    const LoopbackServer silent([wait = release.get_future().share()](const auto&) {
        wait.wait();
        return Http::Reply{200, {}, {}};
    });
    const LoopbackServer quick;
    const auto stuck = Http::Send({silent.Url()});

    EXPECT_FALSE(Fetch({quick.Url()})->Failed());
    EXPECT_TRUE(Fetch({.url = silent.Url(), .timeout = std::chrono::milliseconds(50)})->Failed());
    EXPECT_FALSE(stuck->IsDone());
    // The stuck call is still unfinished when the engine restarts, and its handler is let go only
    // afterwards.
    Restart();
    release.set_value();
}

TEST_F(HttpTest, TheCallersHeadersFollowARedirectOnlyWithinItsOrigin) {
    const LoopbackServer other;
    const LoopbackServer first([&](const auto& a_visit) {
        if (a_visit.target == "/here") return Http::Reply{302, {{"Location", "/moved"}}, {}};
        if (a_visit.target == "/away") return Http::Reply{307, {{"Location", other.Url("/moved")}}, {}};
        return Http::Reply{200, {}, {}};
    });
    const Http::Headers sent = {{"Authorization", "Basic abc"}, {"Cookie", "a=1"}, {"X-Api-Key", "secret"}};
    EXPECT_FALSE(Fetch({first.Url("/here"), sent, "posted"})->Failed());
    EXPECT_FALSE(Fetch({first.Url("/away"), sent, "posted"})->Failed());

    const LoopbackServer::Visit within = first.Visits().at(1);
    const LoopbackServer::Visit elsewhere = other.Visits().at(0);
    // Joined like this, the text also shows that the body is empty: anything posted again would
    // follow "/moved".
    EXPECT_EQ(within.method + within.target + within.body, "GET/moved") << "a 302 turns a POST into a GET";
    EXPECT_EQ(elsewhere.method + elsewhere.target + elsewhere.body, "POST/movedposted") << "a 307 keeps it";
    for (const auto& [name, value] : sent) {
        EXPECT_TRUE(Http::FindHeader(within.headers, name)) << name;
        EXPECT_FALSE(Http::FindHeader(elsewhere.headers, name)) << name;
    }
}

TEST_F(HttpTest, AServerWhoseCertificateNobodyVouchesForIsRefused) {
    const LoopbackServer stranger({}, true);
    const auto call = Fetch({stranger.Url("/x"), {{"Authorization", "Basic abc"}}});
    EXPECT_TRUE(call->Failed());
    EXPECT_THAT(call->Error(), testing::HasSubstr("certificate"));
    EXPECT_TRUE(stranger.Visits().empty());
}

}  // namespace
