/*
 * Runs the HTTP client against a server on this machine and checks answers, limits and refusals.
 * send only queues a request, and its callback runs when deliverResponses is called, so
 * awaitResponses keeps calling that until enough answers are in. Expected fields are in the order
 * tag, status, success, error and body.
 */
#include "engine/net/CurlHttpClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "Classes/kit/GoogleAnalytics.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackServer.h"

namespace lullamoor {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using namespace testing;

class CurlHttpClientTest : public Test {
protected:
    void send(const std::string& url, const std::string& tag = "tag") {
        // The sender's id is stored with the request, so the check shows that callbacks do not run
        // on a thread of the client.
        client->send({url, tag, [this, sender = std::this_thread::get_id()](const HttpResponse& response) {
                          EXPECT_EQ(std::this_thread::get_id(), sender);
                          responses.push_back(response);
                      }});
    }

    bool awaitResponses(std::size_t count) {
        return eventually([&] {
            client->deliverResponses();
            return responses.size() >= count;
        });
    }

    HttpResponse fetch(const std::string& url) {
        responses.clear();
        send(url);
        EXPECT_TRUE(awaitResponses(1));
        // If the wait failed, the EXPECT above does not stop, and at throws instead of reading
        // past the end.
        return responses.at(0);
    }

    LoopbackServer server;
    std::vector<HttpResponse> responses;
    // Declared last, so it is destroyed first, while the server and the responses still exist. The
    // day's limit keeps timeouts out of the tests that do not ask for one.
    std::optional<CurlHttpClient> client{HttpLimits{.time = 24h, .bodyBytes = 100'000, .requests = 3}};
};

TEST_F(CurlHttpClientTest, EachRequestGetsItsOwnAnswer) {
    send(server.url("/"), "first");
    send(server.url("/error"), "second");
    send(server.url("/cut"), "third");
    ASSERT_TRUE(awaitResponses(3));
    // A status of 200 is not enough: the third body breaks off, so it fails. The 503 fails too but
    // keeps its body.
    EXPECT_THAT(responses, ElementsAre(FieldsAre("first", 200, true, "", "hello"),
                                       FieldsAre("second", 503, false, HasSubstr("503"), "sorry"),
                                       FieldsAre("third", 200, false, Not(IsEmpty()), _)));
}

TEST_F(CurlHttpClientTest, ADeadPeerFails) {
    EXPECT_THAT(fetch("http://127.0.0.1:1/"), FieldsAre("tag", 0, false, Not(IsEmpty()), ""));
}

TEST_F(CurlHttpClientTest, AnEndlessBodyIsCutOffAndTheNextRequestGoesThrough) {
    // The status had already arrived and is kept. The body holds no more than the limit.
    EXPECT_THAT(fetch(server.url("/endless")),
                FieldsAre(_, 200, false, HasSubstr("too long"), SizeIs(Le(100'000))));
    EXPECT_TRUE(fetch(server.url("/")).succeeded);
}

TEST_F(CurlHttpClientTest, AHangingPeerTimesOut) {
    client.emplace(HttpLimits{.time = 100ms});
    EXPECT_THAT(fetch(server.url("/hang")), FieldsAre(_, 0, false, HasSubstr("Timeout"), ""));
}

TEST_F(CurlHttpClientTest, AHangingPeerHoldsUpNeitherAFrameNorTheExitAndTheQueueIsBounded) {
    // The client has room for three requests, so the fourth is refused at once.
    for (const char* tag : {"1", "2", "3", "4"}) send(server.url("/hang"), tag);
    ASSERT_TRUE(eventually([&] { return !server.requests().empty(); }));
    // Delivers the refusal, the only answer there is. After the reset the three others get no
    // callback.
    client->deliverResponses();
    client.reset();  // Would take a day if it waited.
    EXPECT_THAT(responses, ElementsAre(FieldsAre("4", 0, false, HasSubstr("too many"), "")));
    // Requests go out one at a time: behind the hanging one, the second and third never left.
    EXPECT_THAT(server.requests(), SizeIs(1));
}

TEST_F(CurlHttpClientTest, AUrlWithNoHttpHostFailsAtOnceAndNothingLeaves) {
    // Left to itself, curl would find our server in the first of these.
    for (const std::string& url :
         {"http:///" + server.host() + "/", GoogleAnalytics::screenViewUrl("", "Main Screen"), server.host(),
          std::string("http://"), std::string("file:///etc/passwd")}) {
        responses.clear();
        send(url);
        EXPECT_THAT(responses, IsEmpty()) << "called back from within send";
        // Even an immediate refusal is handed over here, so callers need not expect a callback
        // inside send.
        client->deliverResponses();
        EXPECT_THAT(responses, ElementsAre(FieldsAre("tag", 0, false, HasSubstr("no HTTP host"), ""))) << url;
    }
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(CurlHttpClientTest, AScreenViewArrivesWithItsExactQuery) {
    // The server records the request line as received, so this covers both the building of the
    // address and its passage through the client. The space in the name becomes %20.
    EXPECT_TRUE(fetch(GoogleAnalytics::screenViewUrl(server.host(), "Main Screen")).succeeded);
    EXPECT_THAT(server.requests(),
                ElementsAre("GET /collect?v=1&ul=en-us&t=appview&sr=1024x768&an=Lullamoor&a=448166238"
                            "&tid=UA-00000000-0&aid=org.lullamoor.game&cid=LullamoorUA-00000000-0&_u=.sB"
                            "&av=1.0.2&_v=ma1b3&cd=Main%20Screen&qt=2500&z=185 HTTP/1.1"));
}

}  // namespace
}  // namespace lullamoor
