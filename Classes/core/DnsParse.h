#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <sys/socket.h>

/// A host's first IPv4 or IPv6 address.
struct DnsParseResult {
    sockaddr_storage address{};
    socklen_t length = 0;

    DnsParseResult withPort(uint16_t port) const;
};

/// Resolves host names and remembers the answers. Any thread may call.
class CDnsParse {
public:
    static CDnsParse& getInstance();

    /// Until a look-up has succeeded, the network may still be waking up, so a failed one is tried twice.
    std::optional<DnsParseResult> Parse(const std::string& host);
    /// One look-up that bypasses the cache.
    static std::optional<DnsParseResult> ForceParse(const std::string& host);

private:
    std::mutex m_mutex;
    std::map<std::string, DnsParseResult> m_cache;
};
