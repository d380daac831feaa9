#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace standin {

struct WebRequest {
    std::string method;
    std::string path;
    /// The fields of the query and of a posted form.
    std::map<std::string, std::string> fields;
    std::string body;

    /// Empty when the field is missing.
    std::string field(const std::string& name) const { return fields.contains(name) ? fields.at(name) : ""; }
};

struct WebReply {
    std::string body;
    std::string type = "application/json";
    /// A reply of 200 honours the request's range.
    int status = 200;
};

using WebHandler = std::function<WebReply(const WebRequest&)>;

/// An HTTP server on the loopback address that hands every request to one handler, on threads of its own.
class WebServer {
public:
    /// Port 0 takes a free one. Throws when the port cannot be had.
    WebServer(uint16_t port, WebHandler handler);
    ~WebServer();

    uint16_t port() const { return m_port; }

private:
    std::unique_ptr<httplib::Server> m_server;
    uint16_t m_port = 0;
    std::thread m_thread;
};

} // namespace standin
