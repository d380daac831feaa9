/*
 * Opens a TCP connection that another thread can cancel, and then moves bytes over it with
 * blocking calls. Connecting resolves the host, starts a non-blocking connect under the lock,
 * waits for the outcome without the lock, and finally makes the socket blocking for `Send` and
 * `Recv`. Failures leave their error number in `m_error`. `Close` is final: the object can't
 * connect again afterwards.
 */
#include "core/BSDSocket.h"

#include "core/DnsParse.h"

#include <cerrno>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

namespace {

/// Sending happens on the engine thread, which a server that stops reading must not hold for ever.
constexpr timeval kSendLimit{.tv_sec = 5};

// A signal can interrupt a system call before it has done anything; that is no failure, so the
// call is repeated. Other errors leave `errno` for the caller.
template <class Call>
auto retryInterrupted(Call call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

} // namespace

CBSDSocket::~CBSDSocket()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

bool CBSDSocket::Connect(const std::string& host, uint16_t port)
{
    return startConnecting(host, port) && finishConnecting();
}

bool CBSDSocket::startConnecting(const std::string& host, uint16_t port)
{
    // The lookup may take long, so it runs before the lock is taken and `Close` needn't wait for
    // it.
    const auto resolved = m_resolver.Parse(host);
    if (!resolved)
        return fail(ENOENT);
    const DnsParseResult peer = resolved->withPort(port);

    const std::scoped_lock lock(m_mutex);
    // `Close` may have come during the lookup, when there was no socket to shut down.
    if (m_closed)
        return fail(ECANCELED);
    m_descriptor = socket(peer.address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (m_descriptor < 0)
        return fail(errno);
    const int result = connect(m_descriptor, reinterpret_cast<const sockaddr*>(&peer.address), peer.length);
    // A non-blocking connect normally reports `EINPROGRESS`, which means started, not failed.
    return result == 0 || errno == EINPROGRESS || fail(errno);
}

bool CBSDSocket::finishConnecting()
{
    pollfd writable{.fd = m_descriptor, .events = POLLOUT};
    if (retryInterrupted([&] { return poll(&writable, 1, -1); }) < 0)
        return fail(errno);

    // Being writable only means that the attempt is over. `SO_ERROR` tells whether it succeeded.
    int pending = 0;
    socklen_t length = sizeof pending;
    if (getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &pending, &length) < 0)
        return fail(errno);
    if (pending != 0)
        return fail(pending);

    // Small messages go out at once instead of waiting to be merged.
    const int on = 1;
    setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(m_descriptor, SOL_SOCKET, SO_SNDTIMEO, &kSendLimit, sizeof kSendLimit);
    // Only the non-blocking flag is cleared. The send limit relies on this, as it applies to
    // blocking calls.
    return fcntl(m_descriptor, F_SETFL, fcntl(m_descriptor, F_GETFL) & ~O_NONBLOCK) == 0 || fail(errno);
}

bool CBSDSocket::Send(wire::ByteView bytes)
{
    while (!bytes.empty()) {
        const auto sent =
            retryInterrupted([&] { return send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
        // Reaching the send limit ends here too, as does a lost peer: `MSG_NOSIGNAL` turns the
        // signal that would end the process into an error. Part of the bytes may already have gone
        // out.
        if (sent <= 0)
            return fail(errno);
        // The system may take fewer bytes than offered; the rest goes into the next round, with a
        // new time limit.
        bytes = bytes.subspan(sent);
    }
    return true;
}

ptrdiff_t CBSDSocket::Recv(std::span<uint8_t> buffer)
{
    const auto received = retryInterrupted([&] { return recv(m_descriptor, buffer.data(), buffer.size(), 0); });
    if (received < 0)
        m_error = errno;
    return received;
}

void CBSDSocket::Close()
{
    const std::scoped_lock lock(m_mutex);
    m_closed = true;
    // Shutting down wakes the blocked thread but keeps the descriptor, which the destructor
    // closes.
    if (m_descriptor >= 0)
        shutdown(m_descriptor, SHUT_RDWR);
}

uint16_t CBSDSocket::localPort() const
{
    // The port lies at the same offset in the addresses of both families.
    sockaddr_in6 address{};
    // If the call fails, the zeroed address yields port 0.
    socklen_t length = sizeof address;
    getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin6_port);
}

// Returns false so that callers can record the error and leave in one expression.
bool CBSDSocket::fail(int error)
{
    m_error = error;
    return false;
}
