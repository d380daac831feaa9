#pragma once

#include "engine/Token.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What to ask of a web server. Only http and https are spoken, also after a redirect.
struct HttpRequest {
    std::string url;
    /// With a body the request is a POST, form-encoded unless a header says otherwise; without, a GET.
    std::optional<std::string> body;
    /// Whole lines, like "Content-Type: application/json".
    std::vector<std::string> headers;
    /// For the whole transfer.
    std::chrono::milliseconds timeout{30'000};
    /// A longer reply fails the request.
    size_t maxReplyBytes = 8 << 20;
};

struct HttpResponse {
    /// 0 when no complete reply arrived.
    int status = 0;
    std::string body;
    /// Why the request failed; empty when it is `ok()`.
    std::string error;

    bool ok() const { return status >= 200 && status < 300; }
};

/// Runs web requests side by side on a thread of its own.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();

    /// The completion runs once, on the engine thread and in a later frame, whether the request worked or not.
    /// Ending the token first abandons the request. Call these on the engine thread.
    Token send(HttpRequest request, Completion completion);
    Token get(std::string url, Completion completion);
    Token post(std::string url, std::string body, Completion completion);

    /// Blocks until the request is over. Any thread may call.
    static HttpResponse perform(const HttpRequest& request);

    /// How many completions are still to run.
    size_t pending() const;

private:
    class Worker;
    struct Completions;

    std::shared_ptr<Completions> m_completions;
    std::unique_ptr<Worker> m_worker;
};

HttpClient& http();

/// Percent-encodes everything but letters, digits and "-._~", for a value in a query or a form.
std::string urlEncode(std::string_view text);

} // namespace engine
