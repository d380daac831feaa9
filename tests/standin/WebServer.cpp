#include "tests/standin/WebServer.h"

#include <httplib.h>

namespace standin {
namespace {

constexpr const char* kHost = "127.0.0.1";

WebRequest describe(const httplib::Request& request)
{
    httplib::Params fields = request.params;
    // The client posts forms without always naming their content type.
    httplib::detail::parse_query_text(request.body, fields);
    return {request.method, request.path, {fields.begin(), fields.end()}, request.body};
}

} // namespace

WebServer::WebServer(uint16_t port, WebHandler handler) : m_server(std::make_unique<httplib::Server>())
{
    const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        const WebReply reply = handler(describe(request));
        if (reply.status != 200)
            response.status = reply.status;
        response.set_content(reply.body, reply.type);
    };
    m_server->Get(".*", serve).Post(".*", serve);
    // An idle connection would hold up the end of every test.
    m_server->set_keep_alive_max_count(1);
    // The library's default lets several servers share one port, which would mix up tests that run side by side.
    m_server->set_socket_options([port](socket_t socket) {
        const int reuse = port != 0;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    });

    const int bound = port == 0 ? m_server->bind_to_any_port(kHost) : m_server->bind_to_port(kHost, port) ? port : -1;
    if (bound < 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    m_port = static_cast<uint16_t>(bound);
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running())
        std::this_thread::yield();
}

WebServer::~WebServer()
{
    m_server->stop();
    m_thread.join();
}

} // namespace standin
