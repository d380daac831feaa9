#pragma once

#include "fishing/framing/Frames.h"
#include "fishing/framing/Messages.h"
#include "fishing/threads/Sync.h"
#include "fishing/threads/ThreadPool.h"

#include <deque>

namespace lkpy_game {

/// A connection that speaks the framing protocol, apart from the client's two main connections. A pooled thread
/// receives and keeps it alive, and the owner collects what has arrived. Make it on the engine thread; after that any
/// thread may use it. The cipher's key is the setting "framing_key".
class CTcpSocketClient final : public ThreadBase {
public:
    enum class State { Closed = 0, Connecting = 1, Receiving = 3 };

    CTcpSocketClient();
    ~CTcpSocketClient() override;

    /// True when connecting has begun; its failure comes as a `Closed` entry.
    bool Connect(const std::string& host, uint16_t port);
    /// The frame's length, or -1.
    int Send(const CMessageOut& message);
    /// Replaces the batch's entries by the oldest that wait, and returns their number. It never blocks.
    size_t GetNetMessage(NetMessage& batch);
    void CloseConnect(bool notify);
    void ClearMesList();
    State state() const { return m_state; }

private:
    class Socket;

    void run() override;
    void OnShutdown() override;
    void GameMainLoop(const std::shared_ptr<Socket>& socket);
    void ProcessSelect(const std::shared_ptr<Socket>& socket);
    /// Returns false when the connection has to be closed.
    bool receive(const Socket& socket);
    std::shared_ptr<Socket> currentSocket();
    void enqueue(MessageStru entry);

    CThreadPool& m_pool;
    const std::string m_key;
    std::atomic<bool> m_running = true;
    std::atomic<State> m_state = State::Closed;
    std::atomic<int64_t> m_lastKeepAlive = 0;
    std::atomic<int> m_failedKeepAlives = 0;

    std::mutex m_sendMutex;
    /// Guards the socket pointer and the reader. Whoever uses the socket holds a copy of the pointer, so that its
    /// descriptor cannot be reused under them.
    Mutex m_receiveMutex;
    std::condition_variable_any m_wake;
    std::shared_ptr<Socket> m_socket;
    FrameReader m_reader;
    std::mutex m_listMutex;
    std::deque<MessageStru> m_received;
};

/// Owns the framing clients. The pool has idle threads ready while it lives, and none afterwards.
class CTcpSocketClientManager {
public:
    CTcpSocketClientManager() { m_pool.Startup(); }
    ~CTcpSocketClientManager();
    static CTcpSocketClientManager& getInstance();

    /// False for null.
    bool addTcpSocketClient(std::unique_ptr<CTcpSocketClient> client);
    /// Destroys the client. False when it is not held here.
    bool delTcpSocketClient(const CTcpSocketClient* client);
    void deleteAllTcpSocketClient() { m_clients.clear(); }

private:
    CThreadPool& m_pool = ThreadPool();
    std::vector<std::unique_ptr<CTcpSocketClient>> m_clients;
};

} // namespace lkpy_game
