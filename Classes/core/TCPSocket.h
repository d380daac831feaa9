#pragma once

#include "core/BSDSocket.h"
#include "core/PacketCodec.h"

#include <functional>
#include <thread>

/// A received packet, unmapped, with its header.
struct RecvData {
    wire::Bytes packet;
    /// It arrived while the client was in the background.
    bool isInBack = false;
};

/// One connection to a server. A thread of its own connects, receives, frames and queues; the owner pumps it every
/// frame, which delivers the queue, answers heartbeats and watches the timers. What a failure means to the player is
/// the owner's business. A closed connection is never opened again.
class CTCPSocket {
public:
    enum class ConnectType { Closed, Connecting, Connected, ConnectFailed, ReceiveError };
    enum class Failure { ConnectTimeout, ConnectFailed, ReceiveError, Silence, SendFailed };

    /// Both are called by the pump, and may close the connection.
    struct Target {
        std::function<void(const RecvData&)> onPacket;
        std::function<void(Failure)> onFailure;
    };

    /// How far the stream has come, for whoever must know that nothing is under way.
    struct Traffic {
        uint16_t localPort = 0;
        uint64_t bytesSent = 0;
        /// Counted once the packets in them are queued.
        uint64_t bytesReceived = 0;
        /// The next pump has something to do.
        bool hasWork = false;
    };

    /// `inBackground` is read by the receive thread and must outlive the connection.
    CTCPSocket(const PacketCodec& codec, CDnsParse& resolver, const std::atomic<bool>& inBackground, bool packetLog);
    /// Waits for the receive thread, which takes long only while it is looking a name up.
    ~CTCPSocket();

    void setSocketTarget(Target target) { m_target = std::move(target); }
    /// Returns at once.
    void socketConnect(const std::string& host, uint16_t port);
    /// Sends a plain packet, or keeps it until the connection is up. Any thread may call.
    void socketSend(wire::Bytes packet);
    /// Ends the connection in whatever state; nothing is delivered afterwards. Any thread may call.
    void socketClose();
    /// The pump. It reports a failure again on every call until the connection is closed, a failed send only once.
    void RecvDataUpdate(float seconds);

    ConnectType getConnectType() const { return m_state; }
    /// The receive thread is over: the connection was closed or has failed, or the stream has ended.
    bool hasEnded() const { return m_ended; }
    Traffic traffic() const;

private:
    void receive(const std::string& host, uint16_t port);
    void receiveUntilEnd();
    /// Queues the whole packets at the front of the bytes and returns their total size.
    size_t queuePackets(wire::ByteView bytes);
    /// Changes the state unless the connection was closed meanwhile.
    bool advance(ConnectType from, ConnectType to) { return m_state.compare_exchange_strong(from, to); }

    void pumpConnected(float seconds);
    bool sendWaiting();
    void deliver(const RecvData& received);
    void connetfaildDeal();

    const PacketCodec m_codec;
    const std::atomic<bool>& m_inBackground;
    const bool m_packetLog;
    CBSDSocket m_socket;
    Target m_target;
    std::atomic<ConnectType> m_state = ConnectType::Closed;
    std::atomic<bool> m_ended = false;
    double m_connectSeconds = 0;
    double m_silentSeconds = 0;

    mutable std::mutex m_sendMutex;
    std::vector<wire::Bytes> m_waitingRequests;
    uint64_t m_bytesSent = 0;
    /// Set by the first pump after connecting, so that what leaves when does not depend on the threads' timing.
    std::atomic<bool> m_sendsAtOnce = false;
    std::atomic<bool> m_sendFailed = false;

    mutable std::mutex m_queueMutex;
    std::vector<RecvData> m_queue;
    std::atomic<uint64_t> m_bytesReceived = 0;

    std::jthread m_thread;
};
