#pragma once

#include "DataMgrSrc/NetworkMgr.h"
#include "core/Commands.h"

namespace hall {

/// One particular login connection. Every request opens a new one, so whoever closes later must know which it means.
class LoginConnection {
public:
    /// The one that is open now, if any.
    static LoginConnection current();

    bool isOpen() const;
    /// Does nothing once another connection has taken its place.
    void close() const;

private:
    std::weak_ptr<CTCPSocket> m_socket;
};

/// A screen's line to the login server's user service: its reply handlers and the request that is under way.
class UserService {
public:
    /// The handler lasts as long as this object.
    void on(Command sub, NetworkMgr::SubHandler handler);
    /// Opens a fresh login connection, unless the very same request is still waiting for its answer.
    void send(Command sub, wire::ByteView payload = {});
    /// Closes the connection of the last request.
    void close() const { m_connection.close(); }

private:
    struct Handler {
        uint16_t sub;
        NetworkMgr::SubHandler function;
        engine::Token registration;
    };
    using Request = std::pair<uint16_t, wire::Bytes>;

    void claim(Handler& handler);

    std::vector<Handler> m_handlers;
    std::optional<Request> m_unanswered;
    LoginConnection m_connection;
};

/// Starts a request of that size with the user id and the stored login password at `offset`.
wire::Writer userRequest(size_t size, size_t offset = 0);
/// The same, with the machine id behind the password and nothing more.
wire::Writer deviceRequest(size_t offset = 0);

/// Whether there is a connection for bank and exchange requests on the route in force.
bool isRouteOpen();

} // namespace hall
