#pragma once

#include "TongBiNiuNiu/GameSceneUI/CGameLogic.h"
#include "table/bull/BankerProtocol.h"

// The records of the table for six. They are packed.
namespace tbnn_game {

enum class ServerSub : uint16_t { GameStart = 100, PlayerExit = 101, SendCard = 102, GameEnd = 103, OpenCard = 104 };
enum class ClientSub : uint16_t { OxCard = 1 };
/// The game status that comes with a scene record.
enum class SceneStatus : uint8_t { Free = 0, Playing = 100 };

/// By chair; a chair that does not play has no cards.
using Hands = std::array<bull::Hand, kChairs>;

struct CMD_S_GameStart {
    /// Only a mark, and may be nobody: all play against all.
    Chair banker;
    Hands hands;

    static std::optional<CMD_S_GameStart> decode(wire::Reader in);
};

struct CMD_S_SendCard {
    Hands hands;

    static std::optional<CMD_S_SendCard> decode(wire::Reader in);
};

struct CMD_S_GameEnd {
    std::array<int64_t, kChairs> scores;
    Hands hands;

    static std::optional<CMD_S_GameEnd> decode(wire::Reader in);
};

struct CMD_S_OpenCard {
    Chair chair;

    static std::optional<CMD_S_OpenCard> decode(wire::Reader in);
};

struct CMD_S_StatusPlay {
    bool dynamicJoin;
    Chair banker;
    Hands hands;

    static std::optional<CMD_S_StatusPlay> decode(wire::Reader in);
};

/// Sends the hand arranged, with whether it has a bull.
void openCard(bull::Hand cards);

} // namespace tbnn_game
