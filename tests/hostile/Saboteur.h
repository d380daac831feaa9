#pragma once

#include "tests/standin/Packet.h"

#include <map>
#include <random>

/// Makes hostile packets. Most start from one that a server really sent, so that they get past the size checks.
class Saboteur {
public:
    /// A range of sub commands to try blindly, for those that the servers have not been heard to send.
    struct Commands {
        standin::Line line;
        uint16_t main;
        uint16_t firstSub;
        uint16_t lastSub;
    };

    Saboteur(uint32_t seed, std::vector<Commands> commands)
        : m_random(seed), m_keeping(seed ^ kKeepingSeed), m_commands(std::move(commands))
    {
    }

    /// Keeps some of the packets of those main commands, and ignores the rest.
    void learn(const std::vector<standin::Packet>& genuine);
    standin::Packet next();

private:
    int below(size_t count) { return static_cast<int>(m_random() % count); }
    standin::Packet blindPacket(const Commands& commands);
    void damage(std::vector<uint8_t>& body);
    void writeExtreme(std::vector<uint8_t>& body);

    /// Sets the keeping apart from the making, so that a sample more or less changes which packets come next only
    /// where it is drawn.
    static constexpr uint32_t kKeepingSeed = 0x5eed'ca11;

    std::mt19937 m_random;
    /// Chooses which samples make room for new ones.
    std::mt19937 m_keeping;
    std::vector<Commands> m_commands;
    /// By line and main command, and then by sub command.
    std::map<std::pair<standin::Line, uint16_t>, std::map<uint16_t, std::vector<standin::Packet>>> m_samples;
};
