/*
 * Sends real HTTP requests to a loopback server and checks both ends: what the caller's callback
 * gets and what the server saw. Requests are routines run on a component, so an answer arrives
 * only while frames are stepped. Get() and Post() start one, step until its callback has run and
 * return the result, which keeps the server's visits in the order of the calls. Tests that need a
 * request still in flight start the routine themselves. RatesService adds the layer above, which
 * builds the address and signs the request.
 */
#include <condition_variable>
#include <mutex>

#include <gmock/gmock.h>

#include "engine/core/data/Codec.h"
#include "engine/scene/References.h"
#include "platform/web/KelvoCloudServices.h"
#include "platform/web/RestService.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Rate {
    // The names listed here are the JSON keys: the servers below answer with "m_name" and
    // "m_value".
    static void Describe(Fields<Rate>& a_fields) { a_fields.FIELD(m_name).FIELD(m_value); }

    std::string m_name;
    int m_value = 0;
};

/// A service on a server of the test's choosing, with a password-less credential.
class RatesService final : public KelvoCloudServices<RatesService> {
public:
    static void Describe(Fields<RatesService>& a_fields) { a_fields.Base<Component>(); }

    std::string GetProductionServerBaseAddress() const override { return m_base; }
    std::string GetAuthUser() const override { return "rates:"; }

    // Empty until a test sets it, which stands for a service without an address.
    std::string m_base;
};

class RestTest : public EngineTest {
protected:
    using Headers = Http::Headers;

    /// A component of its own for each request.
    Component& Runner() { return Spawn<RestService>(); }

    /// Starts the GET on a component of its own, and waits for its answer.
    std::optional<Json> Get(std::string a_url, std::optional<RestService::Parameters> a_parameters = {},
                            RestService::HeaderRef a_headers = nullptr) {
        // Two layers: the outer one says that the callback has run, the inner one whether it
        // brought a result. A failed request therefore ends the wait as well, and is not mistaken
        // for one still under way.
        std::optional<std::optional<Json>> answer;
        Runner().StartRoutine(RestService::GetRequest<Json>(
            std::move(a_url), std::move(a_parameters), [&](const std::optional<Json>& a_result) { answer = a_result; },
            std::move(a_headers)));
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
        return answer.value_or(std::nullopt);
    }
    template <class T = Json>
    RestService::ServerResponse<T> Post(std::string a_url, std::optional<Json> a_payload,
                                        RestService::HeaderRef a_headers = nullptr) {
        // The whole response is kept, because a request can succeed and still bring no object, as
        // with an empty body.
        std::optional<RestService::ServerResponse<T>> answer;
        Runner().StartRoutine(RestService::Post<T>(
            std::move(a_url), std::move(a_payload), [&](const auto& a_response) { answer = a_response; },
            std::move(a_headers)));
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
        return answer.value_or(RestService::ServerResponse<T>{});
    }
    static std::string HeaderOf(const LoopbackServer::Visit& a_visit, std::string_view a_name) {
        const std::string* value = Http::FindHeader(a_visit.headers, a_name);
        // A marker in place of an empty string, so that a missing header differs from one with an
        // empty value.
        return value ? *value : "(none)";
    }
};

TEST_F(RestTest, AGetCarriesItsEncodedQueryAndAJsonContentType) {
    const LoopbackServer server([](const auto&) { return Http::Reply{200, {}, R"({"m_name": "wet", "m_value": 3})"}; });
    const auto headers = std::make_shared<Headers>(Headers{{"Authorization", "Basic abc"}});
    // One value of each kind: a number, a text whose space and ampersand must be escaped
    // (x%20y%26z), and a null, which keeps its key with nothing after the equals sign.
    const RestService::Parameters parameters{{"a", 1}, {"b", "x y&z"}, {"k", nullptr}};
    EXPECT_EQ(Get(server.Url("/items"), parameters, headers), Json::Parse(R"({"m_name": "wet", "m_value": 3})"));
    // The content type is added to the caller's own shared headers, not to a copy, so it is still
    // there after the request.
    EXPECT_EQ(*headers, (Headers{{"Authorization", "Basic abc"}, {"Content-Type", "application/json"}}));
    // Empty parameters must not leave a bare question mark on the address, and without a header
    // object no content type is sent.
    Get(server.Url("/items"), RestService::Parameters{});

    const auto visits = server.Visits();
    ASSERT_EQ(visits.size(), 2u);
    EXPECT_EQ(visits[0].target, "/items?a=1&b=x%20y%26z&k=");
    // Asked for in lower case on purpose: the lookup ignores the case of header names.
    EXPECT_EQ(HeaderOf(visits[0], "content-type"), "application/json");
    EXPECT_EQ(visits[1].target, "/items");
    EXPECT_EQ(HeaderOf(visits[1], "Content-Type"), "(none)");
    EXPECT_EQ(RestService::FormatQueryParametersString(std::nullopt), "");

    std::optional<Rate> rate;
    Runner().StartRoutine(RestService::GetRequest<Rate>(
        server.Url("/rate"), {}, [&](const std::optional<Rate>& a_rate) { rate = a_rate; }, nullptr));
    ASSERT_TRUE(StepUntil([&] { return rate.has_value(); }));
    EXPECT_EQ(rate->m_value, 3);
}

TEST_F(RestTest, APostSendsItsPayloadAndKeepsTheCallersContentType) {
    const LoopbackServer server([](const LoopbackServer::Visit& a_visit) {
        return Http::Reply{a_visit.target == "/fail" ? 500 : 200, {}, {}};
    });
    const auto response = Post(server.Url("/laps"), Json::Object{{"lap", 3}}, std::make_shared<Headers>());
    EXPECT_TRUE(response.Success);
    // The server's body is empty, so there is success without an object.
    EXPECT_FALSE(response.ResultObject);
    const auto own = std::make_shared<Headers>(Headers{{"Content-Type", "text/plain"}});
    Post(server.Url("/laps"), Json("plain"), own);
    // Without a payload the request goes out as a GET with no content type, as the third visit
    // shows.
    Post(server.Url("/nothing"), std::nullopt);
    EXPECT_FALSE(Post(server.Url("/fail"), Json(1)).Success);
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre("Request failed! Error: HTTP status 500"));

    const auto visits = server.Visits();
    ASSERT_EQ(visits.size(), 4u);
    EXPECT_EQ(visits[0].method, "POST");
    EXPECT_EQ(visits[0].body, R"({"lap":3})");
    EXPECT_EQ(HeaderOf(visits[0], "Content-Type"), "application/json");
    EXPECT_EQ(HeaderOf(visits[1], "Content-Type"), "text/plain");
    EXPECT_EQ(*own, (Headers{{"Content-Type", "text/plain"}}));
    EXPECT_EQ(visits[2].method, "GET");
    EXPECT_EQ(HeaderOf(visits[2], "Content-Type"), "(none)");
}

TEST_F(RestTest, ASlowDeadOrGarbledServerNeverHoldsUpAFrame) {
    // Declared before the server, whose handler refers to all three, so that they are destroyed
    // after it.
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;
    const LoopbackServer server([&](const LoopbackServer::Visit& a_visit) {
        if (a_visit.target == "/slow") {
            std::unique_lock lock(mutex);
            // The condition is tested under the lock before waiting, so a release that comes
            // before the handler gets here is not missed.
            released.wait(lock, [&] { return open; });
        }
        // The huge body is 9 << 20 = 9,437,184 digits. The other targets, /slow included, get text
        // that breaks off as JSON.
        return Http::Reply{200, {}, a_visit.target == "/huge" ? std::string(9 << 20, '1') : "{not json"};
    });

    // The server holds its answer until the frames have run: a frame that waited for it would never end.
    bool slowAnswered = false;
    Runner().StartRoutine(RestService::GetRequest<Json>(
        server.Url("/slow"), {}, [&](const std::optional<Json>&) { slowAnswered = true; }, nullptr));
    Step(30);
    EXPECT_FALSE(slowAnswered);
    {
        const std::scoped_lock lock(mutex);
        open = true;
    }
    released.notify_all();
    EXPECT_TRUE(StepUntil([&] { return slowAnswered; }));
    // Once released, the slow answer turns out to be garbled too. The callback ran all the same,
    // since a failure is reported through it.
    EXPECT_TRUE(m_log.Take("Request failed! Error: "));

    EXPECT_FALSE(Get(server.Url("/garbled")));
    EXPECT_TRUE(m_log.Take("Request failed! Error: "));
    EXPECT_FALSE(Post(server.Url("/garbled"), Json(1)).Success);
    EXPECT_FALSE(Get(server.Url("/huge")));
    std::string gone;
    {
        // The server lives only inside this block, and its address is copied out, so the two
        // requests below go to a place where nothing listens any more.
        const LoopbackServer dead;
        gone = dead.Url("/rates");
    }
    EXPECT_FALSE(Get(gone));
    EXPECT_FALSE(Post(gone, Json(1)).Success);
    // Four requests have failed since the last Take(), but only two entries count as errors.
    EXPECT_EQ(m_log.TakeErrors().size(), 2u);
}

TEST_F(RestTest, ARequestEndsWithItsComponentWithoutACall) {
    const LoopbackServer server;
    bool answered = false;
    SceneObject& owner = Runner().Object();
    owner.GetComponent<RestService>()->StartRoutine(RestService::GetRequest<Json>(
        server.Url("/x"), {}, [&](const std::optional<Json>&) { answered = true; }, nullptr));
    // Destroyed before a single frame has run. The second that follows gives an answer time to
    // come, and the callback must stay silent.
    owner.Destroy();
    RunFor(1);
    EXPECT_FALSE(answered);
}

TEST_F(RestTest, ACloudServiceSignsItsRequestsAndSendsNothingWithoutAnAddress) {
    const LoopbackServer server([](const auto&) { return Http::Reply{200, {}, R"({"m_name": "dry", "m_value": 7})"}; });
    RatesService& rates = Spawn<RatesService>();
    // With the base still empty, only the path comes out: a slash is put in front, the space is
    // escaped and the slashes inside are kept.
    EXPECT_EQ(rates.GetEndpointServerUrl("rates/a b/"), "/rates/a%20b/");
    // Basic authorization is the Base64 form of "user:password". Here that is "rates:" with
    // nothing after the colon, which gives cmF0ZXM6.
    EXPECT_EQ((*rates.FormatAuthHeader())[0].second, "Basic cmF0ZXM6");

    std::string story;
    // The base is still empty, so this one fails, but its callback is called with false instead of
    // being dropped.
    rates.Post<Rate>(Json::Object{{"lap", 1}}, "rates",
                     [&](bool a_success, const std::optional<Rate>&) { story += a_success ? "sent " : "unsent "; });
    ASSERT_TRUE(StepUntil([&] { return !story.empty(); }));
    EXPECT_EQ(story, "unsent ");
    EXPECT_EQ(m_log.TakeErrors().size(), 1u);

    rates.m_base = server.Url();
    rates.Post<Rate>(Json::Object{{"lap", 1}}, "rates/42", [&](bool a_success, const std::optional<Rate>& a_rate) {
        story += Format("{0} {1} ", a_success, a_rate->m_value);
    });
    // The story still holds "unsent " from before, so the wait looks at its end and not at whether
    // it is empty.
    ASSERT_TRUE(StepUntil([&] { return story.ends_with("7 "); }));
    rates.GetRequest<Rate>({{"day", "mon"}}, "rates",
                           [&](const std::optional<Rate>& a_rate) { story += a_rate->m_name; });
    ASSERT_TRUE(StepUntil([&] { return story.ends_with("dry"); }));
    EXPECT_EQ(story, "unsent True 7 dry");
    const auto visits = server.Visits();
    // Three requests were made and two arrived: the one without an address never reached the
    // server.
    ASSERT_EQ(visits.size(), 2u);
    EXPECT_EQ(visits[0].target, "/rates/42");
    EXPECT_EQ(visits[1].target, "/rates?day=mon");
    for (const auto& visit : visits) EXPECT_EQ(HeaderOf(visit, "Authorization"), "Basic cmF0ZXM6");
}

}  // namespace

REGISTER_TYPE(RatesService);
