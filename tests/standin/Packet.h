#pragma once

#include "tests/standin/Bytes.h"

namespace standin {

/// Which of the client's two connections.
enum class Line { Login, Room };

/// One packet, unmapped and without its header.
struct Packet {
    Line line = Line::Login;
    uint16_t main = 0;
    uint16_t sub = 0;
    Bytes body;
};

/// What the servers share with the client. The client's settings have the same defaults.
constexpr std::string_view kAuthCode = "gamehall-client";
constexpr std::string_view kSignatureText = "LocalHallShare";

/// The entry of the send table for a plain byte.
constexpr uint8_t mappedByte(uint8_t plain)
{
    return static_cast<uint8_t>(plain * 167 + 13);
}

/// A whole packet as it travels: header, check code and mapped bytes.
Bytes frame(uint16_t main, uint16_t sub, const Bytes& body = {});

} // namespace standin
