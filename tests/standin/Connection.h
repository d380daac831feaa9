#pragma once

#include "tests/standin/Packet.h"

#include <optional>

namespace standin {

struct Player;

/// A listening TCP socket on the loopback address.
class Listener {
public:
    /// Port 0 takes a free one. Throws when the port cannot be had.
    explicit Listener(uint16_t port);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    uint16_t port() const { return m_port; }
    int descriptor() const { return m_socket; }
    /// The descriptor of a waiting connection.
    std::optional<int> accept();

private:
    int m_socket;
    uint16_t m_port;
};

/// The server's end of one client connection: framing and counting, never blocking.
class Connection {
public:
    Connection(int socket, Line line, uint16_t serverPort);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    void send(uint16_t main, uint16_t sub, const Bytes& body = {});
    /// Bytes as they are, for broken or partial frames.
    void sendRaw(const Bytes& bytes);
    /// An orderly close, which the client notices only by the silence.
    void close();
    /// A reset, which the client sees as a receive error.
    void cut();

    /// The next whole packet of the client. A broken frame or the client's close ends the connection.
    std::optional<Packet> receive();
    /// Writes what an earlier send could not.
    void flush();

    bool isOpen() const { return m_socket >= 0; }
    Line line() const { return m_line; }
    int descriptor() const { return m_socket; }
    uint16_t serverPort() const { return m_serverPort; }
    /// The local port of the client's socket.
    uint16_t clientPort() const { return m_clientPort; }
    /// Includes the authorization and the heartbeats.
    size_t packetsReceived() const { return m_packetsReceived; }
    size_t bytesReceived() const { return m_bytesReceived; }
    /// Written to the socket or still waiting to be.
    size_t bytesSent() const { return m_bytesSent; }

    /// Who has logged on to a room through this connection.
    Player* player = nullptr;
    /// Where the packets that are sent are also noted, if anywhere.
    std::vector<Packet>* transcript = nullptr;

private:
    bool holdsPacket() const;
    bool fill();

    int m_socket;
    Line m_line;
    uint16_t m_serverPort;
    uint16_t m_clientPort;
    std::vector<uint8_t> m_input;
    std::vector<uint8_t> m_output;
    size_t m_packetsReceived = 0;
    size_t m_bytesReceived = 0;
    size_t m_bytesSent = 0;
};

} // namespace standin
