#pragma once

#include "core/Wire.h"

// The records of the two games that have a banker: the table for four and the two-player game.
namespace bull {

/// Five cards, or none for a chair that does not play.
using Hand = std::vector<Card>;

enum class ServerSub : uint16_t {
    GameStart = 100,
    AddScore = 101,
    SendCard = 103,
    GameEnd = 104,
    OpenCard = 105,
    CallBanker = 106,
};

enum class ClientSub : uint16_t { CallBanker = 1, AddScore = 2, OxCard = 3 };

enum class GameStatus : uint8_t { Free = 0, Calling = 100, Betting = 101, Playing = 102, Over = 255 };

/// Where the fields lie that move with the number of chairs and with the records' alignment.
struct RecordLayout {
    size_t chairs;
    /// In `CMD_S_AddScore`.
    size_t bet;
    /// In `CMD_S_GameEnd`.
    size_t scores;
    /// The rest is in `CMD_S_StatusScore` and `CMD_S_StatusPlay`.
    size_t dynamicJoin;
    size_t maximum;
    size_t bets;
    size_t banker;
    size_t hands;
};

struct CMD_S_GameStart {
    int64_t maximum;
    Chair banker;

    static std::optional<CMD_S_GameStart> decode(wire::Reader in, const RecordLayout& layout);
};

struct CMD_S_AddScore {
    Chair chair;
    int64_t bet;

    static std::optional<CMD_S_AddScore> decode(wire::Reader in, const RecordLayout& layout);
};

struct CMD_S_SendCard {
    std::vector<Hand> hands;

    static std::optional<CMD_S_SendCard> decode(wire::Reader in, const RecordLayout& layout);
};

struct CMD_S_GameEnd {
    std::vector<int64_t> scores;

    static std::optional<CMD_S_GameEnd> decode(wire::Reader in, const RecordLayout& layout);
};

struct CMD_S_OpenCard {
    Chair chair;
    bool open;

    static std::optional<CMD_S_OpenCard> decode(wire::Reader in, const RecordLayout& layout);
};

/// Whose turn it is to call.
struct CMD_S_CallBanker {
    Chair chair;

    static std::optional<CMD_S_CallBanker> decode(wire::Reader in, const RecordLayout& layout);
};

struct CMD_S_StatusCall {
    Chair chair;
    /// The own player came during this round and sits it out.
    bool dynamicJoin;

    static std::optional<CMD_S_StatusCall> decode(wire::Reader in, const RecordLayout& layout);
};

struct CMD_S_StatusScore {
    bool dynamicJoin;
    int64_t maximum;
    Chair banker;

    static std::optional<CMD_S_StatusScore> decode(wire::Reader in, const RecordLayout& layout);
};

struct CMD_S_StatusPlay {
    bool dynamicJoin;
    std::vector<int64_t> bets;
    Chair banker;
    std::vector<Hand> hands;

    static std::optional<CMD_S_StatusPlay> decode(wire::Reader in, const RecordLayout& layout);
};

/// Five cards that `rule` accepts; none when the first byte is 0.
Hand readHand(wire::Reader& in, size_t offset, wire::CardRule rule);

void userCallBanker(bool call);
void userAddScore(int64_t bet);
void userOpenCard(bool hasBull);

} // namespace bull
