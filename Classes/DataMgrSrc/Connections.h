#pragma once

#include "core/TCPSocket.h"
#include "engine/Token.h"

#include <map>

/// Holds the login and the room connection, pumps them every frame and tells the player when one fails. `find` and
/// `close` may be called from any thread.
class Connections {
public:
    using Receiver = std::function<void(_DataType from, const RecvData&)>;

    explicit Connections(Receiver receiver);

    void open(_DataType kind, const std::string& host, uint16_t port);
    void close(_DataType kind);
    std::shared_ptr<CTCPSocket> find(_DataType kind) const;

private:
    void pump();
    void onFailure(_DataType kind, CTCPSocket::Failure failure);
    void Disconnettologin(const std::string& text);

    const Receiver m_receiver;
    const PacketCodec m_codec;
    CDnsParse& m_resolver;
    const std::atomic<bool>& m_inBackground;
    uint64_t m_pumpedFrame;

    mutable std::mutex m_mutex;
    std::map<_DataType, std::shared_ptr<CTCPSocket>> m_open;
    /// Kept until their threads have ended, so that closing never waits for a name look-up.
    std::vector<std::shared_ptr<CTCPSocket>> m_closed;

    engine::Token m_pump;
};
