#include "tests/hostile/Saboteur.h"

#include <algorithm>

using standin::Bytes;
using standin::Packet;

namespace {

constexpr size_t kSamplesPerCommand = 16;
constexpr size_t kLargestBody = 16376;

} // namespace

void Saboteur::learn(const std::vector<Packet>& genuine)
{
    for (const Packet& packet : genuine) {
        const auto isReplayed = [&](const Commands& commands) {
            return commands.line == packet.line && commands.main == packet.main;
        };
        if (std::ranges::none_of(m_commands, isReplayed))
            continue;
        auto& samples = m_samples[{packet.line, packet.main}][packet.sub];
        if (samples.size() < kSamplesPerCommand)
            samples.push_back(packet);
        else
            samples[m_keeping() % samples.size()] = packet;
    }
}

Packet Saboteur::next()
{
    const Commands& commands = m_commands[below(m_commands.size())];
    const auto& heard = m_samples[{commands.line, commands.main}];
    if (heard.empty() || below(3) == 0)
        return blindPacket(commands);

    const auto& samples = std::next(heard.begin(), below(heard.size()))->second;
    Packet packet = samples[below(samples.size())];
    std::vector<uint8_t> body = packet.body.data();
    // An undamaged packet is hostile too, because it comes out of order.
    for (int wounds = below(4); wounds > 0; --wounds)
        damage(body);
    packet.body = Bytes::of(body);
    return packet;
}

Packet Saboteur::blindPacket(const Commands& commands)
{
    constexpr std::array<size_t, 5> kLongest{1, 16, 64, 400, 3000};
    std::vector<uint8_t> body(below(kLongest[below(kLongest.size())]));
    // Zeros and small numbers pass most range checks.
    constexpr std::array kByteValues{1, 2, 4, 14, 256};
    const int values = kByteValues[below(kByteValues.size())];
    const int spacing = 1 << below(4);
    for (size_t at = 0; at < body.size(); at += spacing)
        body[at] = static_cast<uint8_t>(below(values));
    if (below(2) == 0)
        writeExtreme(body);
    const auto sub = static_cast<uint16_t>(commands.firstSub + below(commands.lastSub - commands.firstSub + 1));
    return {commands.line, commands.main, sub, Bytes::of(body)};
}

void Saboteur::damage(std::vector<uint8_t>& body)
{
    switch (below(10)) {
    case 0:
        body.resize(below(body.size() + 1));
        break;
    case 1:
        body.resize(std::min(kLargestBody, body.size() + below(below(8) == 0 ? kLargestBody : 64)), below(256));
        break;
    case 2:
    case 3:
    case 4:
        if (!body.empty())
            body[below(body.size())] = static_cast<uint8_t>(below(below(2) == 0 ? 10 : 256));
        break;
    default:
        writeExtreme(body);
    }
}

void Saboteur::writeExtreme(std::vector<uint8_t>& body)
{
    const size_t width = size_t(1) << below(4);
    if (body.size() < width)
        return;
    const uint64_t signBit = uint64_t(1) << (8 * width - 1);
    constexpr uint64_t kFloatInfinity = 0x7F800000;
    const std::array<uint64_t, 7> extremes{0,           ~uint64_t(0),   signBit,   signBit - 1,
                                           signBit / 2, kFloatInfinity, 0x7F000000};
    const uint64_t value = extremes[below(extremes.size())];
    // The fields that steer a record are mostly at its front.
    const size_t places = body.size() - width + 1;
    const size_t offset = below(below(2) == 0 ? std::min<size_t>(places, 48) : places);
    for (size_t i = 0; i < width; ++i)
        body[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}
