/*
 * Runs HTTP requests through libcurl, either blocking in perform() or side by side on a worker
 * thread. send() files the completion under a new id and passes the request to the worker as an
 * order; the worker drives the transfer and posts the reply to the scheduler, where the completion
 * is looked up by id and called. The two threads share the orders, guarded by a mutex, the stop
 * flag and the multi handle's wake-up.
 */
#include "engine/HttpClient.h"

#include "engine/Runtime.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kConnectTimeoutMs = 15'000;
// The longest sleep between two rounds of the worker; a wake-up or network activity ends it
// sooner.
constexpr int kIdleWaitMs = 1000;

using RequestId = uint64_t;

/// One request as libcurl sees it, and the reply that it collects.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) : m_maxBytes(request.maxReplyBytes)
    {
        curl_slist* headers = nullptr;
        for (const std::string& line : request.headers)
            headers = curl_slist_append(headers, line.c_str());
        // libcurl keeps only a pointer to the list, so it has to live as long as the transfer.
        m_headers.reset(headers);

        CURL* easy = handle();
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // Keeps libcurl from using signals for its timeouts, which does not go with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Lets an abandoned request go without waiting for its name look-up.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (request.body) {
            // The size comes first, because the next option copies that many bytes at once;
            // without it the body would end at its first zero byte. The copy is needed as
            // takeOrders() lets go of the request while the transfer still runs.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->data());
        }
    }
    // libcurl holds `this` for receive(), so a transfer must stay at its address.
    Transfer(Transfer&&) = delete;

    CURL* handle() const { return m_easy.get(); }

    // Moves the body out, so it can be called once per transfer.
    HttpResponse finish(CURLcode result)
    {
        // receive() is what raises the write error, and it does so only over the size limit. The
        // status stays 0 here.
        if (result != CURLE_OK)
            return {.error = result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.status = static_cast<int>(status), .body = std::move(m_body)};
        if (!response.ok())
            response.error = format("HTTP status %ld", status);
        return response;
    }

private:
    static size_t receive(char* data, size_t, size_t size, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        // Checked before appending, so the body never passes the limit: with 8 bytes held and a
        // limit of 10, a piece of 3 ends the transfer.
        if (transfer.m_body.size() + size > transfer.m_maxBytes)
            return CURL_WRITEFUNC_ERROR;
        transfer.m_body.append(data, size);
        return size;
    }

    // Declared before the easy handle and so freed after it, as the handle still points to the
    // list.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_easy{curl_easy_init(), curl_easy_cleanup};
    size_t m_maxBytes;
    std::string m_body;
};

} // namespace

/// The callbacks that still wait. They never leave the engine thread, so neither does anything they captured.
struct HttpClient::Completions {
    std::map<RequestId, Completion> waiting;
    RequestId lastId = 0;
};

/// The thread that drives all transfers.
class HttpClient::Worker {
public:
    using Finished = std::function<void(RequestId, HttpResponse)>;

    explicit Worker(Finished finished) : m_finished(std::move(finished)), m_thread([this] { run(); }) {}

    ~Worker()
    {
        // Set before the wake-up, so that the woken loop sees it and join() need not wait out the
        // poll.
        m_stopping = true;
        curl_multi_wakeup(m_multi.get());
        m_thread.join();
    }

    void start(RequestId id, HttpRequest request) { order(id, std::move(request)); }
    void abandon(RequestId id) { order(id, std::nullopt); }

private:
    void order(RequestId id, std::optional<HttpRequest> request)
    {
        const std::lock_guard lock(m_mutex);
        // An empty order means abandon. It replaces a request under the same id that was not yet
        // taken, which then never starts.
        m_orders[id] = std::move(request);
        curl_multi_wakeup(m_multi.get());
    }

    void run()
    {
        while (!m_stopping) {
            takeOrders();
            int running = 0;
            curl_multi_perform(m_multi.get(), &running);
            reportFinished();
            curl_multi_poll(m_multi.get(), nullptr, 0, kIdleWaitMs, nullptr);
        }
        // Easy handles have to leave the multi handle before they are cleaned up.
        while (!m_transfers.empty())
            drop(m_transfers.begin()->first);
    }

    void takeOrders()
    {
        std::unique_lock lock(m_mutex);
        // Takes the whole batch at once, so the engine thread is not held up at the mutex while
        // transfers are set up.
        const auto orders = std::exchange(m_orders, {});
        lock.unlock();
        for (const auto& [id, request] : orders) {
            if (request)
                curl_multi_add_handle(m_multi.get(), m_transfers.try_emplace(id, *request).first->second.handle());
            else
                drop(id);
        }
    }

    void reportFinished()
    {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &left)) {
            auto& [id, transfer] = *std::ranges::find(m_transfers, message->easy_handle,
                                                      [](const auto& entry) { return entry.second.handle(); });
            // The reply has to be taken before drop(), which destroys the transfer and makes
            // `message` invalid.
            m_finished(id, transfer.finish(message->data.result));
            drop(id);
        }
    }

    void drop(RequestId id)
    {
        // The extracted node keeps the transfer alive until its handle is removed. An unknown id
        // is ignored.
        if (const auto entry = m_transfers.extract(id))
            curl_multi_remove_handle(m_multi.get(), entry.mapped().handle());
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{curl_multi_init(), curl_multi_cleanup};
    std::map<RequestId, Transfer> m_transfers;
    Finished m_finished;
    std::mutex m_mutex;
    std::map<RequestId, std::optional<HttpRequest>> m_orders;
    std::atomic<bool> m_stopping = false;
    // Declared last, so that everything run() uses exists before the thread starts.
    std::thread m_thread;
};

HttpClient::HttpClient() : m_completions(std::make_shared<Completions>())
{
    // Has to come before the worker, which creates its multi handle and thread at once.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_worker = std::make_unique<Worker>(
        [&engineThread = scheduler(), weak = std::weak_ptr(m_completions)](RequestId id, HttpResponse response) {
            engineThread.post([weak, id, response = std::move(response)] {
                // The client may be gone by the time this runs; the reply is then dropped.
                const auto completions = weak.lock();
                if (!completions)
                    return;
                // Taken out before the call, so it runs at most once and may itself send requests.
                // An abandoned id is no longer found.
                if (const auto entry = completions->waiting.extract(id); entry && entry.mapped())
                    entry.mapped()(response);
            });
        });
}

HttpClient::~HttpClient()
{
    // Done while the worker still exists: from here on, posted replies and outstanding tokens find
    // nothing to lock and do nothing.
    m_completions.reset();
}

Token HttpClient::send(HttpRequest request, Completion completion)
{
    const RequestId id = ++m_completions->lastId;
    m_completions->waiting[id] = std::move(completion);
    m_worker->start(id, std::move(request));
    return Token([this, id, weak = std::weak_ptr(m_completions)] {
        // The lock also guards `this`, since the completions go when the client does. Once the
        // completion has run there is nothing to extract and nothing to abandon.
        if (const auto completions = weak.lock(); completions && completions->waiting.extract(id))
            m_worker->abandon(id);
    });
}

Token HttpClient::get(std::string url, Completion completion)
{
    return send({.url = std::move(url)}, std::move(completion));
}

Token HttpClient::post(std::string url, std::string body, Completion completion)
{
    return send({.url = std::move(url), .body = std::move(body)}, std::move(completion));
}

HttpResponse HttpClient::perform(const HttpRequest& request)
{
    Transfer transfer(request);
    return transfer.finish(curl_easy_perform(transfer.handle()));
}

size_t HttpClient::pending() const
{
    return m_completions->waiting.size();
}

HttpClient& http()
{
    return service<HttpClient>();
}

std::string urlEncode(std::string_view text)
{
    // curl_easy_escape() takes a length of 0 as a request to measure the text itself, which an
    // empty view does not allow.
    if (text.empty())
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

} // namespace engine
