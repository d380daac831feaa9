/*
 * Turns packets into frames and back over non-blocking loopback sockets. A frame has an 8-byte
 * head with a 1, a checksum, the 16-bit total size, main and sub, and then the body. Sending
 * queues bytes in m_output and writes what the socket takes; receive() collects bytes in m_input
 * until a whole frame is there. A descriptor of -1 marks a closed connection.
 */
#include "tests/standin/Connection.h"

#include <array>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace standin {
namespace {

constexpr size_t kHeadSize = 8;
// The size lies before this offset and stays unmapped, so holdsPacket() can read it without
// decoding.
constexpr size_t kFirstMappedByte = 4;

// The inverse of mappedByte(), which must therefore be one-to-one.
constexpr auto kPlainBytes = [] {
    std::array<uint8_t, 256> table{};
    for (int plain = 0; plain < 256; ++plain)
        table[mappedByte(plain)] = plain;
    return table;
}();

uint16_t portOf(int socket, int (*query)(int, sockaddr*, socklen_t*))
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    query(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

void switchOn(int socket, int level, int option)
{
    const int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
}

} // namespace

Bytes frame(uint16_t main, uint16_t sub, const Bytes& body)
{
    Bytes packet = Bytes(kHeadSize).u8(0, 1).u16(2, kHeadSize + body.size()).u16(4, main).u16(6, sub).append(body);
    uint8_t sum = 0;
    for (size_t i = kFirstMappedByte; i < packet.size(); ++i) {
        sum += packet.u8(i);
        packet.u8(i, mappedByte(packet.u8(i)));
    }
    // Makes the checksum and the plain bytes from offset 4 on add up to 0 modulo 256. A sum of
    // 0x30 gives 0xD0, and a sum of 0 gives 256, stored as 0.
    return packet.u8(1, 256 - sum);
}

Listener::Listener(uint16_t port) : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
{
    if (port != 0)
        switchOn(m_socket, SOL_SOCKET, SO_REUSEADDR);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_socket, SOMAXCONN) != 0) {
        // Saved first, because close() may change errno. The socket is closed by hand, since no
        // destructor runs when a constructor throws.
        const int error = errno;
        ::close(m_socket);
        throw std::system_error(error, std::generic_category(), "cannot listen on port " + std::to_string(port));
    }
    m_port = portOf(m_socket, getsockname);
}

Listener::~Listener()
{
    ::close(m_socket);
}

std::optional<int> Listener::accept()
{
    const int accepted = accept4(m_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    return accepted >= 0 ? std::optional(accepted) : std::nullopt;
}

Connection::Connection(int socket, Line line, uint16_t serverPort)
    : m_socket(socket), m_line(line), m_serverPort(serverPort), m_clientPort(portOf(socket, getpeername))
{
    switchOn(m_socket, IPPROTO_TCP, TCP_NODELAY);
}

Connection::~Connection()
{
    close();
}

void Connection::send(uint16_t main, uint16_t sub, const Bytes& body)
{
    if (transcript)
        transcript->push_back({m_line, main, sub, body});
    sendRaw(frame(main, sub, body));
}

void Connection::sendRaw(const Bytes& bytes)
{
    m_bytesSent += bytes.size();
    m_output.insert(m_output.end(), bytes.data().begin(), bytes.data().end());
    flush();
}

void Connection::flush()
{
    if (!isOpen() || m_output.empty())
        return;
    // May write just a part, or nothing when the socket's buffer is full; the rest waits for the
    // next flush(). MSG_NOSIGNAL keeps a vanished client from ending the process with SIGPIPE.
    const ssize_t written = ::send(m_socket, m_output.data(), m_output.size(), MSG_NOSIGNAL);
    if (written > 0)
        m_output.erase(m_output.begin(), m_output.begin() + written);
}

void Connection::close()
{
    if (isOpen())
        ::close(m_socket);
    m_socket = -1;
}

void Connection::cut()
{
    // With a linger time of zero, closing discards unsent data and sends a reset.
    const linger reset{.l_onoff = 1, .l_linger = 0};
    if (isOpen())
        setsockopt(m_socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close();
}

bool Connection::holdsPacket() const
{
    // Little-endian size: bytes 0C 01 mean 12 + 256 = 268.
    return m_input.size() >= kHeadSize && m_input.size() >= size_t(m_input[2] | m_input[3] << 8);
}

bool Connection::fill()
{
    std::array<uint8_t, 4096> block;
    const ssize_t count = recv(m_socket, block.data(), block.size(), 0);
    if (count > 0) {
        m_input.insert(m_input.end(), block.begin(), block.begin() + count);
        m_bytesReceived += count;
    } else if (count == 0 || (errno != EAGAIN && errno != EINTR)) {
        // Zero is the client's orderly close. EAGAIN just means that nothing more has arrived yet,
        // so the connection stays open.
        close();
    }
    return count > 0;
}

std::optional<Packet> Connection::receive()
{
    while (isOpen() && !holdsPacket()) {
        if (!fill())
            return std::nullopt;
    }
    if (!isOpen())
        return std::nullopt;

    const size_t size = m_input[2] | m_input[3] << 8;
    Bytes packet = Bytes::of(std::span(m_input).first(size));
    m_input.erase(m_input.begin(), m_input.begin() + size);

    // Starts with the checksum itself, so an intact frame ends at 0.
    uint8_t sum = packet.u8(1);
    for (size_t i = kFirstMappedByte; i < size; ++i) {
        packet.u8(i, kPlainBytes[packet.u8(i)]);
        sum += packet.u8(i);
    }
    // A stated size below 8 gets past holdsPacket() as soon as 8 bytes are there, and is refused
    // here.
    if (size < kHeadSize || packet.u8(0) != 1 || sum != 0) {
        cut();
        return std::nullopt;
    }
    ++m_packetsReceived;
    return Packet{m_line, packet.u16(4), packet.u16(6), packet.slice(kHeadSize, size)};
}

} // namespace standin
