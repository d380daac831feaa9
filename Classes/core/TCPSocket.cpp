/*
 * Runs one connection across two threads. The receive thread connects, reads bytes into a buffer,
 * splits them into packets and queues them; the owner's pump sends what was waiting, takes the
 * queue and calls the target. The receive thread moves `m_state` only by compare and exchange, so
 * a close from elsewhere stays in force. One mutex guards the receive queue, another the waiting
 * requests and their order on the wire. The target must be set before the pump has anything to
 * report, as calling an empty function throws.
 */
#include "core/TCPSocket.h"

#include "engine/Log.h"

#include <cerrno>

namespace {

constexpr double kConnectLimitSeconds = 30;
constexpr double kSilenceLimitSeconds = 60;

bool isHeartbeat(wire::ByteView packet)
{
    const auto head = tagPacketHead::read(packet);
    return packet.size() == tagPacketHead::kSize && head.mainCommand == Room_Socket &&
           SocketSub{head.subCommand} == SocketSub::Heartbeat;
}

const char* describeConnectError(int error)
{
    switch (error) {
    case 0:
    case EINVAL:
        return "无网络连接";
    case ENOENT:
        return "服务器无响应，请留意系统公告后重试";
    case ENETUNREACH:
        return "服务器无法响应，请留意系统公告。";
    case ECONNRESET:
        return "连接被强制关闭，请注意操作是否非法。";
    case ETIMEDOUT:
        return "服务器连接超时，请稍后重试";
    case ECONNREFUSED:
        return "服务器拒绝，无法响应，请留意系统公告。";
    case EHOSTUNREACH:
        return "无网络连接，请检查网络状况";
    default:
        return nullptr;
    }
}

} // namespace

CTCPSocket::CTCPSocket(const PacketCodec& codec, CDnsParse& resolver, const std::atomic<bool>& inBackground,
                       bool packetLog)
    : m_codec(codec), m_inBackground(inBackground), m_packetLog(packetLog), m_socket(resolver)
{
}

CTCPSocket::~CTCPSocket()
{
    // Closing makes the thread's loop end; `m_thread`, declared last, is then destroyed and joined
    // first, while the members it uses still exist.
    socketClose();
}

void CTCPSocket::socketConnect(const std::string& host, uint16_t port)
{
    // Set before the thread starts, because `receive` moves on only from this state.
    m_state = ConnectType::Connecting;
    try {
        m_thread = std::jthread([this, host, port] { receive(host, port); });
    } catch (const std::system_error&) {
        engine::logWarning("线程创建失败");
        m_state = ConnectType::ConnectFailed;
        m_ended = true;
    }
}

void CTCPSocket::socketClose()
{
    // The state comes first: a receive call that the closing breaks off then finds Closed and
    // records no error.
    m_state = ConnectType::Closed;
    m_socket.Close();
}

void CTCPSocket::receive(const std::string& host, uint16_t port)
{
    engine::logInfo("网络连接地址 " + host);
    if (!m_socket.Connect(host, port)) {
        if (advance(ConnectType::Connecting, ConnectType::ConnectFailed))
            engine::logWarning("连接服务器失败");
    } else if (advance(ConnectType::Connecting, ConnectType::Connected)) {
        receiveUntilEnd();
    }
    m_ended = true;
}

// The stream's end, like a bad packet that fills the buffer up, leaves the state alone: the silence rule ends both.
void CTCPSocket::receiveUntilEnd()
{
    std::array<uint8_t, kMaxPacketSize> buffer;
    size_t fill = 0;
    while (fill < buffer.size() && m_state == ConnectType::Connected) {
        const ptrdiff_t count = m_socket.Recv(std::span(buffer).subspan(fill));
        if (count < 0)
            advance(ConnectType::Connected, ConnectType::ReceiveError);
        if (count <= 0)
            return;
        if (m_packetLog)
            engine::logInfo(engine::format("接收长度%td", count));

        fill += count;
        const size_t used = queuePackets(std::span(buffer).first(fill));
        // The start of an unfinished packet moves to the front: of 40 bytes with a whole packet of
        // 30, the last 10 stay and `fill` becomes 10.
        std::shift_left(buffer.begin(), buffer.begin() + fill, used);
        fill -= used;
        m_bytesReceived += count;
    }
}

size_t CTCPSocket::queuePackets(wire::ByteView bytes)
{
    size_t used = 0;
    while (bytes.size() - used >= tagPacketHead::kSize) {
        const wire::ByteView rest = bytes.subspan(used);
        const size_t size = tagPacketHead::read(rest).packetSize;
        // A size of 0 would loop forever, so anything below the header's size stops here; a size
        // beyond the rest means that the packet is still incomplete.
        if (size < tagPacketHead::kSize || size > rest.size())
            break;
        RecvData received{{rest.begin(), rest.begin() + size}, m_inBackground};
        if (!m_codec.unMappedBuffer(received.packet)) {
            engine::logWarning("数据隐射错误");
            break;
        }
        if (m_packetLog)
            engine::logInfo(engine::format("处理长度:%zu", size));
        used += size;

        const std::scoped_lock lock(m_queueMutex);
        m_queue.push_back(std::move(received));
    }
    return used;
}

void CTCPSocket::socketSend(wire::Bytes packet)
{
    m_codec.mappedBuffer(packet);
    {
        // The inner block frees the mutex before `sendWaiting` locks it again; it is not
        // recursive.
        const std::scoped_lock lock(m_sendMutex);
        m_waitingRequests.push_back(std::move(packet));
    }
    if (m_sendsAtOnce && m_state == ConnectType::Connected)
        sendWaiting();
}

/// Returns whether there was anything to send. A failure is left for the pump, since this may run on any thread.
bool CTCPSocket::sendWaiting()
{
    // Held through the sending, so that packets from several threads leave one after another in
    // the order they were queued.
    const std::scoped_lock lock(m_sendMutex);
    const auto requests = std::exchange(m_waitingRequests, {});
    for (const wire::Bytes& request : requests) {
        if (!m_socket.Send(request)) {
            // Part of it may be gone, and whatever followed would be read as its rest.
            m_socket.Close();
            m_sendFailed = true;
            break;
        }
        m_bytesSent += request.size();
    }
    return !requests.empty();
}

void CTCPSocket::RecvDataUpdate(float seconds)
{
    switch (m_state) {
    case ConnectType::Closed:
        break;
    case ConnectType::Connecting:
        m_connectSeconds += seconds;
        if (m_connectSeconds > kConnectLimitSeconds)
            m_target.onFailure(Failure::ConnectTimeout);
        break;
    case ConnectType::Connected:
        pumpConnected(seconds);
        break;
    case ConnectType::ConnectFailed:
        connetfaildDeal();
        break;
    case ConnectType::ReceiveError:
        m_target.onFailure(Failure::ReceiveError);
        break;
    }
}

void CTCPSocket::pumpConnected(float seconds)
{
    if (m_silentSeconds > kSilenceLimitSeconds) {
        m_target.onFailure(Failure::Silence);
        return;
    }

    // Set before the sending: a packet added just afterwards is then sent by its own caller
    // instead of waiting for the next pump.
    m_sendsAtOnce = true;
    const bool sentRequests = sendWaiting();
    std::vector<RecvData> batch;
    {
        const std::scoped_lock lock(m_queueMutex);
        // Swapping lets the handlers run without the lock, so the receive thread can go on
        // queuing.
        batch.swap(m_queue);
    }
    m_silentSeconds = sentRequests || !batch.empty() ? 0 : m_silentSeconds + seconds;

    for (const RecvData& received : batch) {
        // A handler may have closed the connection; the rest of the batch is then dropped.
        if (m_state == ConnectType::Closed)
            return;
        deliver(received);
    }
    // Comes after the batch, so that packets already taken from the queue are delivered before the
    // failure is reported.
    if (m_sendFailed.exchange(false) && m_state != ConnectType::Closed)
        m_target.onFailure(Failure::SendFailed);
}

void CTCPSocket::deliver(const RecvData& received)
{
    if (isHeartbeat(received.packet))
        socketSend(makePacket(Room_Socket, SocketSub::Heartbeat));
    else
        m_target.onPacket(received);
}

void CTCPSocket::connetfaildDeal()
{
    if (const char* reason = describeConnectError(m_socket.GetError()))
        engine::logWarning(std::string("CTCPSocket: ") + reason);
    m_target.onFailure(Failure::ConnectFailed);
}

CTCPSocket::Traffic CTCPSocket::traffic() const
{
    // Counted bytes had their whole packets queued first, so `hasWork`, worked out afterwards,
    // covers those that no pump has taken.
    const uint64_t bytesReceived = m_bytesReceived;
    const std::scoped_lock lock(m_sendMutex, m_queueMutex);
    const bool hasWork =
        m_state != ConnectType::Connected || m_sendFailed || !m_queue.empty() || !m_waitingRequests.empty();
    return {m_socket.localPort(), m_bytesSent, bytesReceived, hasWork};
}
