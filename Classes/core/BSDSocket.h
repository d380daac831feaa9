#pragma once

#include "core/Wire.h"

#include <atomic>
#include <mutex>

class CDnsParse;

/// One outgoing TCP socket. One thread connects and receives; any other may send once it is connected, and close at
/// any time. The descriptor lives as long as the object, so that its number cannot be reused under a blocked call.
class CBSDSocket {
public:
    explicit CBSDSocket(CDnsParse& resolver) : m_resolver(resolver) {}
    ~CBSDSocket();

    /// Blocks until the system has connected or given up, or until `Close`.
    bool Connect(const std::string& host, uint16_t port);
    /// Sends every byte. Fails when the peer has gone or takes nothing for several seconds.
    bool Send(wire::ByteView bytes);
    /// One blocking receive: the number of bytes, 0 at the stream's end, -1 on an error.
    ptrdiff_t Recv(std::span<uint8_t> buffer);
    /// Shuts both directions down, which ends a blocked `Connect` or `Recv`.
    void Close();

    /// The error number of the last failure.
    int GetError() const { return m_error; }
    uint16_t localPort() const;

private:
    bool startConnecting(const std::string& host, uint16_t port);
    bool finishConnecting();
    bool fail(int error);

    CDnsParse& m_resolver;
    /// Keeps `Close` from slipping in between making the socket and starting to connect it.
    std::mutex m_mutex;
    bool m_closed = false;
    std::atomic<int> m_descriptor = -1;
    std::atomic<int> m_error = 0;
};
