/*
 * Turns a host name into a socket address with getaddrinfo and keeps each success for later
 * callers. A failure is not stored, so the next call asks again. The port is separate: the cache
 * is keyed by host alone, and `withPort` fills in a copy.
 */
#include "core/DnsParse.h"

#include "engine/Runtime.h"

#include <cstring>
#include <memory>

#include <netdb.h>
#include <netinet/in.h>

DnsParseResult DnsParseResult::withPort(uint16_t port) const
{
    DnsParseResult result = *this;
    if (address.ss_family == AF_INET)
        reinterpret_cast<sockaddr_in&>(result.address).sin_port = htons(port);
    else
        reinterpret_cast<sockaddr_in6&>(result.address).sin6_port = htons(port);
    return result;
}

CDnsParse& CDnsParse::getInstance()
{
    return engine::service<CDnsParse>();
}

std::optional<DnsParseResult> CDnsParse::Parse(const std::string& host)
{
    // Held during the look-up too, so callers that arrive meanwhile wait and then find the answer
    // in the cache.
    const std::scoped_lock lock(m_mutex);
    if (const auto cached = m_cache.find(host); cached != m_cache.end())
        return cached->second;

    auto result = ForceParse(host);
    if (!result && m_cache.empty())
        result = ForceParse(host);
    if (result)
        m_cache.emplace(host, *result);
    return result;
}

std::optional<DnsParseResult> CDnsParse::ForceParse(const std::string& host)
{
    // Naming one socket type keeps getaddrinfo from listing an address once per type.
    const addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM, .ai_protocol = IPPROTO_TCP};
    addrinfo* first = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &first) != 0)
        return std::nullopt;
    // Frees the list on both ways out, so the address is copied before returning.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(first, freeaddrinfo);

    for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET || entry->ai_family == AF_INET6) {
            DnsParseResult result{.length = entry->ai_addrlen};
            std::memcpy(&result.address, entry->ai_addr, entry->ai_addrlen);
            return result;
        }
    }
    return std::nullopt;
}
