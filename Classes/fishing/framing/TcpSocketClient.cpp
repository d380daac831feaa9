/*
 * Carries framed messages over TCP for an owner who collects what has arrived with GetNetMessage.
 * A pool thread runs run(): it sleeps until Connect publishes a socket, then polls it, feeds the
 * FrameReader, queues the bodies and sends keep-alives. m_receiveMutex guards the socket and the
 * reader, m_listMutex the queue, and m_sendMutex the sending. Where the first two are held
 * together, m_receiveMutex is taken first.
 */
#include "fishing/framing/TcpSocketClient.h"

#include "core/Settings.h"
#include "engine/Runtime.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lkpy_game {
namespace {

constexpr size_t kKeyLength = 16;
constexpr int kPollMs = 20;
constexpr uint16_t kKeepAliveType = 100;
constexpr int64_t kKeepAliveSeconds = 5;
constexpr int kMostFailedKeepAlives = 4;
constexpr int kMostFailedSends = 102;
constexpr int kSendRetryMs = 10;

bool isKey(std::string_view text)
{
    return text.size() == kKeyLength && std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}

const TextSetting kFramingKey{"framing_key", "gamehall-framing", {"16 printable ASCII characters", isKey}};

bool mayTryAgain()
{
    return errno == EAGAIN || errno == EINTR;
}

} // namespace

/// A non-blocking TCP socket.
class CTcpSocketClient::Socket {
public:
    Socket() = default;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    // Runs when the last holder of the shared pointer lets go, so the descriptor's number cannot
    // be reused while another thread still polls or sends on it.
    ~Socket()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }

    /// Does not wait for the outcome.
    bool startConnecting(const std::string& host, uint16_t port) const
    {
        const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        if (descriptor < 0 || getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
            return false;
        const std::unique_ptr<addrinfo, void (*)(addrinfo*)> address(found, freeaddrinfo);
        const int on = 1;
        setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        return ::connect(descriptor, address->ai_addr, address->ai_addrlen) == 0 || errno == EINPROGRESS;
    }

    /// As `poll`: 0 when the time has run out.
    int waitFor(short event, int milliseconds) const
    {
        pollfd request{descriptor, event, 0};
        return ::poll(&request, 1, milliseconds);
    }

    // A temporary failure is retried until 102 come in a row, about a second of waits of up to 10
    // ms; any other error ends the sending at once.
    bool sendAll(wire::ByteView bytes) const
    {
        for (int failures = 0; !bytes.empty();) {
            const ssize_t sent = ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent > 0) {
                bytes = bytes.subspan(sent);
                failures = 0;
            } else if (mayTryAgain() && ++failures < kMostFailedSends) {
                waitFor(POLLOUT, kSendRetryMs);
            } else {
                return false;
            }
        }
        return true;
    }

    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
};

CTcpSocketClient::CTcpSocketClient() : m_pool(ThreadPool()), m_key(kFramingKey()), m_reader(m_key)
{
    m_pool.StartThread(this);
}

CTcpSocketClient::~CTcpSocketClient()
{
    // A thread asleep in run has to be told to stop and woken first, or the wait would not end.
    OnShutdown();
    m_pool.WaitForTask(*this);
}

void CTcpSocketClient::OnShutdown()
{
    // Held while m_running changes, so that run cannot test the old value and then sleep through
    // the notification. CloseConnect locks the mutex again, so it has to be recursive.
    const std::lock_guard lock(m_receiveMutex);
    CloseConnect(false);
    m_running = false;
    m_wake.notify_one();
}

bool CTcpSocketClient::Connect(const std::string& host, uint16_t port)
{
    if (host.empty())
        return false;
    // Clearing after closing leaves nothing of the old connection in the queue, not even its
    // Closed entry, to be taken for the new one's.
    CloseConnect(true);
    ClearMesList();
    // Resolving the host can block, so it happens before the lock is taken.
    auto socket = std::make_shared<Socket>();
    if (!socket->startConnecting(host, port))
        return false;

    const std::lock_guard lock(m_receiveMutex);
    m_socket = std::move(socket);
    m_state = State::Connecting;
    m_failedKeepAlives = 0;
    m_lastKeepAlive = engine::clock().wallSeconds();
    m_wake.notify_one();
    return true;
}

// The shutdown wakes a thread that is polling the socket, while the descriptor stays open until
// its last holder is done. A second call finds no socket, so a connection reports Closed at most
// once.
void CTcpSocketClient::CloseConnect(bool notify)
{
    const std::lock_guard lock(m_receiveMutex);
    if (!m_socket)
        return;
    ::shutdown(m_socket->descriptor, SHUT_RDWR);
    m_socket.reset();
    m_reader.reset();
    m_state = State::Closed;
    if (notify)
        enqueue({MessageStru::Kind::Closed});
}

std::shared_ptr<CTcpSocketClient::Socket> CTcpSocketClient::currentSocket()
{
    const std::lock_guard lock(m_receiveMutex);
    return m_socket;
}

int CTcpSocketClient::Send(const CMessageOut& message)
{
    const auto frame = makeFrame(message.bytes(), m_key);
    const auto socket = currentSocket();
    // Keeps frames whole, since the owner and the receiving thread's keep-alive may send at the
    // same time.
    const std::lock_guard lock(m_sendMutex);
    return frame && socket && socket->sendAll(*frame) ? static_cast<int>(frame->size()) : -1;
}

void CTcpSocketClient::run()
{
    while (m_running) {
        std::unique_lock lock(m_receiveMutex);
        m_wake.wait(lock, [this] { return m_socket || !m_running; });
        const auto socket = m_socket;
        lock.unlock();
        if (socket)
            GameMainLoop(socket);
    }
}

void CTcpSocketClient::GameMainLoop(const std::shared_ptr<Socket>& socket)
{
    ProcessSelect(socket);
    const int64_t now = engine::clock().wallSeconds();
    if (now - m_lastKeepAlive > kKeepAliveSeconds) {
        m_lastKeepAlive = now;
        m_failedKeepAlives = Send(CMessageOut(kKeepAliveType)) < 0 ? m_failedKeepAlives + 1 : 0;
    }
}

void CTcpSocketClient::ProcessSelect(const std::shared_ptr<Socket>& socket)
{
    const int ready = socket->waitFor(POLLIN, kPollMs);
    if (ready < 0 && mayTryAgain())
        return;
    const std::lock_guard lock(m_receiveMutex);
    // The mutex was free during the poll, so the socket may have been closed or replaced, and its
    // data must not reach the new one's reader.
    if (socket != m_socket)
        return;
    const bool sound = ready == 0 ? m_failedKeepAlives <= kMostFailedKeepAlives : ready > 0 && receive(*socket);
    if (!sound)
        CloseConnect(true);
}

bool CTcpSocketClient::receive(const Socket& socket)
{
    // There is room here, because takeBodies waits for more only while the buffer is not full.
    // Without room recv would return 0, which counts as the other side's closing.
    const std::span<uint8_t> room = m_reader.buffer().GetBuffer();
    const ssize_t count = ::recv(socket.descriptor, room.data(), room.size(), 0);
    if (count <= 0)
        return count < 0 && mayTryAgain();
    m_reader.buffer().IncrementWritten(count);

    std::vector<wire::Bytes> bodies;
    const bool sound = m_reader.takeBodies(bodies);
    // Bodies in front of a broken frame are still queued, ahead of the Closed entry.
    for (wire::Bytes& body : bodies) {
        m_state = State::Receiving;
        enqueue({MessageStru::Kind::Arrived, CMessageIn(std::move(body))});
    }
    return sound;
}

void CTcpSocketClient::enqueue(MessageStru entry)
{
    const std::lock_guard lock(m_listMutex);
    m_received.push_back(std::move(entry));
}

void CTcpSocketClient::ClearMesList()
{
    const std::lock_guard lock(m_listMutex);
    m_received.clear();
}

size_t CTcpSocketClient::GetNetMessage(NetMessage& batch)
{
    batch.Clear();
    // When the queue is in use, the batch stays empty and the entries wait for the next call.
    const std::unique_lock lock(m_listMutex, std::try_to_lock);
    for (; lock && !m_received.empty() && !batch.isFull(); m_received.pop_front())
        batch.AddMessage(std::move(m_received.front()));
    return batch.GetMessage().size();
}

CTcpSocketClientManager& CTcpSocketClientManager::getInstance()
{
    return engine::service<CTcpSocketClientManager>();
}

CTcpSocketClientManager::~CTcpSocketClientManager()
{
    // The clients go first, as their destructors still wait on a thread pool.
    deleteAllTcpSocketClient();
    m_pool.Shutdown();
}

bool CTcpSocketClientManager::addTcpSocketClient(std::unique_ptr<CTcpSocketClient> client)
{
    if (!client)
        return false;
    m_clients.push_back(std::move(client));
    return true;
}

bool CTcpSocketClientManager::delTcpSocketClient(const CTcpSocketClient* client)
{
    // Erasing destroys the client, which waits for its thread, and the caller's pointer is
    // dangling afterwards.
    return std::erase_if(m_clients, [client](const auto& held) { return held.get() == client; }) > 0;
}

} // namespace lkpy_game
