#pragma once

#include "engine/Image.h"

#include <httplib.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace window_test {

/// The colour that fills the test's own pages.
constexpr engine::Color kOwnPage{0x8c, 0x5a, 0x1d};
/// A script that never yields once the page shows, as a page may have.
constexpr char kScriptThatNeverYields[] = "setTimeout(function(){for(;;){}},300)";

/// An HTTP server of the test's own, for what the stand-in's pages never do: answer with files, redirect elsewhere.
class PageServer {
public:
    PageServer()
    {
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::yield();
    }
    ~PageServer()
    {
        m_server.stop();
        m_thread.join();
    }

    /// Answers GET on that path.
    void on(const std::string& path, std::function<void(httplib::Response&)> answer)
    {
        m_server.Get(path, [this, path, answer](const httplib::Request&, httplib::Response& response) {
            {
                const std::lock_guard lock(m_mutex);
                ++m_requests[path];
            }
            answer(response);
        });
    }
    /// Answers with a page of the test's colour, its height shared among links to those addresses.
    void onPage(const std::string& path, const std::vector<std::string>& links)
    {
        std::string html = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><style>
html, body { margin: 0; height: 100%; background: #8c5a1d; } a { display: block; height: )" +
                           std::to_string(100 / std::max<size_t>(links.size(), 1)) + "%; }</style></head><body>";
        for (const std::string& link : links)
            html += "<a " + link + "></a>";
        html += "</body></html>";
        on(path, [html](httplib::Response& response) { response.set_content(html, "text/html; charset=utf-8"); });
    }
    /// Answers with a page of the test's colour that runs the script.
    void onScriptedPage(const std::string& path, const std::string& script)
    {
        const std::string html = R"(<!DOCTYPE html><html><body style="margin: 0; height: 100vh; background: #8c5a1d;">
<script>)" + script + "</script></body></html>";
        on(path, [html](httplib::Response& response) { response.set_content(html, "text/html; charset=utf-8"); });
    }
    int requests(const std::string& path) const
    {
        const std::lock_guard lock(m_mutex);
        return m_requests.contains(path) ? m_requests.at(path) : 0;
    }
    /// A page host setting that points the views here.
    std::string setting() const { return R"("page_host": "http://127.0.0.1:)" + std::to_string(m_port) + '"'; }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::map<std::string, int> m_requests;
};

} // namespace window_test
