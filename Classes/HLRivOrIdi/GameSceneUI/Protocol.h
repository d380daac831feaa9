#pragma once

#include "table/landlord/PlayRecords.h"

/// The landlord variant, with calling, robbing, doubling and shown cards.
namespace hlland_game {

using landlord::Cards;
using landlord::kSeats;

enum class Sub : uint16_t {
    OpenCard = 1,
    CallBanker = 2,
    RodBanker = 3,
    DoubleScore = 4,
    OutCards = 5,
    Pass = 6,

    GameStart = 100,
    UserCallBanker = 101,
    BankerInfo = 102,
    UserRodBanker = 103,
    UserDoubleScore = 104,
    ValidCard = 105,
    OutCard = 106,
    PassCard = 107,
    StartOutCard = 108,
    GameConclude = 109,
};

enum class GameStatus : uint8_t { Free = 0, Calling = 100, Robbing = 101, Doubling = 102, Playing = 103, Ended = 255 };

/// What a player said when asked to call, to rob or to double.
enum class Answer : uint8_t { None, Yes, No };
using Answers = std::array<Answer, kSeats>;

constexpr landlord::ConclusionLayout kConcludeLayout{.springFlags = 31, .cardCounts = 37};

/// The factors of the round's multiple.
struct tagGameDoubleInfo {
    enum Source { Start, ShownCards, Robbing, BottomCards, Bombs };

    /// By `Source`, with two more that only the server knows. A 0 counts as 1.
    std::array<uint32_t, 7> times{1, 1, 1, 1, 1, 1, 1};
    /// By chair.
    Answers doubled{};

    /// What the own chair plays for: the landlord against each farmer, a farmer against the landlord.
    uint64_t multiple(Chair ownChair, Chair bankerChair) const;
};

struct CMD_S_GameStart {
    Chair firstCaller;
    Chair current;
    uint16_t startTimes;
    Cards hand;

    static std::optional<CMD_S_GameStart> decode(wire::Reader in);
};

struct CMD_S_CallBanker {
    Chair current;
    Chair player;
    Answer answer;

    static std::optional<CMD_S_CallBanker> decode(wire::Reader in);
};

struct CMD_S_RodBanker {
    uint16_t rodTimes;
    Chair banker;
    Chair current;
    Chair player;
    Answer answer;

    static std::optional<CMD_S_RodBanker> decode(wire::Reader in);
};

struct CMD_S_BankerInfo {
    Chair banker;
    Chair current;
    uint16_t bottomTimes;
    Cards bottomCards;
    uint8_t bottomType;
    std::array<bool, kSeats> mayDouble;

    static std::optional<CMD_S_BankerInfo> decode(wire::Reader in);
};

struct CMD_S_DoubleScore {
    Chair player;
    Answer answer;

    static std::optional<CMD_S_DoubleScore> decode(wire::Reader in);
};

/// A player shows the hand.
struct CMD_S_ValidCard {
    uint16_t shownTimes;
    Chair player;
    Cards cards;

    static std::optional<CMD_S_ValidCard> decode(wire::Reader in);
};

struct CMD_S_StartOutCard {
    Chair banker;
    Chair current;

    static std::optional<CMD_S_StartOutCard> decode(wire::Reader in);
};

/// A running game as its scene record tells it. Each phase has its own record, which fills what the phase has reached.
/// The arrays go by chair.
struct RestoredGame {
    uint32_t baseScore = 0;
    int elapsed = 0;
    Chair current = kNoChair;
    Chair banker = kNoChair;
    tagGameDoubleInfo doubleInfo;
    std::array<bool, kSeats> shown{};
    Answers calls{};
    Answers robs{};
    Cards bottomCards;
    /// Only the own and the shown hands have faces.
    std::array<Cards, kSeats> hands;
    landlord::RestoredTrick trick{};
};

std::optional<RestoredGame> CMD_S_StatusCall(wire::Reader in, Chair ownChair);
std::optional<RestoredGame> CMD_S_StatusRod(wire::Reader in, Chair ownChair);
std::optional<RestoredGame> CMD_S_StatusDouble(wire::Reader in, Chair ownChair);
std::optional<RestoredGame> CMD_S_StatusPlay(wire::Reader in, Chair ownChair);

} // namespace hlland_game
