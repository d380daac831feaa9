/*
 * Runs the HTTP client against a small server on the local machine that lives as long as the
 * fixture. The server answers on its own threads, while fetch pumps the engine until the reply
 * comes back on the test's thread. The /stall route blocks until the fixture is destroyed, which
 * serves the tests for timeouts and shutdown. A token returned by a request keeps its callback
 * alive, and several tests depend on how long it is held.
 */
#include "engine/HttpClient.h"

#include "tests/support/EngineTest.h"

#include <httplib.h>

#include <future>

namespace engine {
namespace {

using namespace std::chrono_literals;

class HttpClientTest : public support::EngineTest {
protected:
    HttpClientTest()
    {
        using httplib::Request;
        using httplib::Response;
        m_server.Get("/hello", [](const Request& in, Response& out) {
            out.set_content("hello " + in.get_param_value("who"), "text/plain");
        });
        m_server.Post("/echo", [](const Request& in, Response& out) {
            out.set_content(in.get_header_value("Content-Type") + ' ' + in.body, "text/plain");
        });
        m_server.Get("/to-file", [](const Request&, Response& out) { out.set_redirect("file:///etc/hostname"); });
        m_server.Get("/stall", [this](const Request&, Response&) {
            stalled = true;
            // Holds the server's thread until the destructor sets the promise. The shared future
            // lets several stalled requests wait on it.
            m_released.wait();
        });
        // One request for each connection, so no idle connection is left open when the server
        // stops.
        m_server.set_keep_alive_max_count(1);
        // The system picks a free port, so test runs side by side do not collide.
        m_base = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        screen.pumpUntil([this] { return m_server.is_running(); });
    }

    ~HttpClientTest() override
    {
        // The stalled handlers must be released first: the server's thread cannot be joined while
        // one of them still waits.
        m_release.set_value();
        m_server.stop();
        m_thread.join();
    }

    std::string url(const std::string& path) const { return m_base + path; }

    HttpResponse fetch(HttpRequest request)
    {
        std::optional<HttpResponse> reply;
        // The token must stay in scope until the reply is in, since ending it silences the
        // callback.
        const Token token =
            http().send(std::move(request), [&, caller = std::this_thread::get_id()](const auto& response) {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                reply = response;
            });
        screen.pumpUntil([&] { return reply.has_value(); });
        // A reply that never came gives an empty response, which the callers' checks then turn
        // down.
        return reply.value_or(HttpResponse());
    }

    std::atomic<bool> stalled = false;

private:
    std::promise<void> m_release;
    // Made from m_release, so it must be declared after it.
    std::shared_future<void> m_released = m_release.get_future();
    httplib::Server m_server;
    std::string m_base;
    std::thread m_thread;
};

TEST_F(HttpClientTest, GetsAndPosts)
{
    // The space, & and = must be encoded, or the server would take only part of the text as the
    // value of "who".
    EXPECT_EQ(fetch({.url = url("/hello?who=" + urlEncode("甲 &b=c"))}).body, "hello 甲 &b=c");
    // A body makes the request a POST, with the form content type unless a header names another.
    EXPECT_EQ(fetch({.url = url("/echo"), .body = "a=1"}).body, "application/x-www-form-urlencoded a=1");

    const HttpResponse blocking =
        HttpClient::perform({.url = url("/echo"), .body = "{}", .headers = {"Content-Type: application/json"}});
    EXPECT_TRUE(blocking.ok());
    EXPECT_EQ(blocking.body, "application/json {}");
    EXPECT_EQ(http().pending(), 0u);
}

TEST_F(HttpClientTest, EveryFailureCompletes)
{
    // Status 0 stands for a request that got no acceptable reply. Local files are refused both
    // when asked for directly and when a server redirects to them, and the size limit of 3 is
    // below the length of "hello ".
    const std::vector<std::pair<HttpRequest, int>> cases{
        {{.url = url("/nowhere")}, 404},
        {{.url = "file://" + folder.write("secret", "x")}, 0},
        {{.url = url("/to-file")}, 0},
        {{.url = ""}, 0},
        {{.url = url("/hello"), .maxReplyBytes = 3}, 0},
        {{.url = url("/stall"), .timeout = 50ms}, 0},
    };
    for (const auto& [request, status] : cases) {
        const HttpResponse response = fetch(request);
        EXPECT_EQ(response.status, status) << request.url;
        // The 404 gives no body either, so callers cannot mistake an error page for data.
        EXPECT_EQ(response.body, "") << request.url;
        EXPECT_NE(response.error, "") << request.url;
    }
}

TEST_F(HttpClientTest, EndedTokenSilencesAReplyThatIsAlreadyOnItsWay)
{
    std::array<Token, 2> tokens;
    int completions = 0;
    for (Token& token : tokens) {
        token = http().get(url("/hello"), [&](const HttpResponse&) {
            ++completions;
            // Whichever reply comes first ends both tokens, its own included while its callback is
            // still running. The other reply must then stay silent.
            tokens = {};
        });
    }
    screen.pumpUntil([] { return http().pending() == 0; });
    // One more round trip gives a late callback the chance to show itself.
    fetch({.url = url("/hello")});
    EXPECT_EQ(completions, 1);
}

TEST_F(HttpClientTest, StalledRequestHoldsUpNeitherOthersNorTheShutdown)
{
    // A client of its own, so that it can be destroyed while its request hangs.
    auto client = std::make_unique<HttpClient>();
    const Token stalling = client->send({.url = url("/stall"), .timeout = 1h}, [](const auto&) { ADD_FAILURE(); });
    screen.pumpUntil([this] { return stalled.load(); });

    bool answered = false;
    const Token quick = client->get(url("/hello"), [&](const HttpResponse& response) { answered = response.ok(); });
    screen.pumpUntil([&] { return answered; });
    EXPECT_EQ(client->pending(), 1u);
    // Must return although the server still holds the request and its timeout is an hour away. The
    // step after it would run a callback left in the queue, which fails the test.
    client.reset();
    screen.step();
}

} // namespace
} // namespace engine
