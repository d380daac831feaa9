#pragma once

#include "duel/att/AttGameLogic.h"

// The video-poker records. Each has exactly one size.
namespace att_game {

constexpr uint32_t kMaxBet = 100;
constexpr size_t kMaxGuesses = 6;

enum class ServerSub : uint16_t { SendCard = 100, GameEnd, BetScore, GuessResult, LogCards, LuckTimeCard, ShowAgain };
enum class ClientSub : uint16_t { EnterLuckTime = 20, Bet, HoldCard, GameEnd, Guess, ContinueLuckTime };
/// Also the game status byte.
enum class PlayState : uint8_t { Idle, HandInPlay, LuckTime };

using BONUS = std::array<uint32_t, 4>;
using RECORD_INFO = std::array<int64_t, 12>;

/// What every scene record and game result says about the machine.
struct MachineInfo {
    BONUS bonus{};
    uint32_t goldPerCredit = 0;
    RECORD_INFO record{};
};

struct CMD_S_AttSendCard {
    Hand first{};
    /// Position by position, for the cards that are not held.
    Hand replacements{};

    static std::optional<CMD_S_AttSendCard> decode(wire::Reader in);
};

struct CMD_S_AttStatusFree {
    MachineInfo machine;

    static std::optional<CMD_S_AttStatusFree> decode(wire::Reader in);
};

struct CMD_S_AttStatusPlay {
    MachineInfo machine;
    uint32_t bet = 0;
    HeldFlags held{};
    bool autoRun = false;
    /// `first` holds the cards after the draw if there has been one.
    CMD_S_AttSendCard cards;

    static std::optional<CMD_S_AttStatusPlay> decode(wire::Reader in);
};

struct CMD_S_AttStatusLuckTime {
    MachineInfo machine;
    uint32_t bet = 0;
    std::vector<Card> guessed;
    LuckyCards luckyCards{};
    Hand finalCards{};

    static std::optional<CMD_S_AttStatusLuckTime> decode(wire::Reader in);
};

struct CMD_S_AttGameEnd {
    /// In gold.
    int64_t score = 0;
    MachineInfo machine;

    static std::optional<CMD_S_AttGameEnd> decode(wire::Reader in);
};

struct CMD_S_AttBetScore {
    uint32_t credits = 0;

    static std::optional<CMD_S_AttBetScore> decode(wire::Reader in);
};

struct CMD_S_AttGuessResult {
    size_t count = 1;
    GUESSRECORD last;

    static std::optional<CMD_S_AttGuessResult> decode(wire::Reader in);
};

struct CMD_S_AttLogCards {
    Hand cards{};

    static std::optional<CMD_S_AttLogCards> decode(wire::Reader in);
};

struct CMD_S_AttLuckTimeCard {
    LuckyCards cards{};

    static std::optional<CMD_S_AttLuckTimeCard> decode(wire::Reader in);
};

struct CMD_C_AttBet {
    uint32_t credits = 0;

    wire::Writer encode() const;
};

struct CMD_C_AttHoldCard {
    HeldFlags held{};
    /// After the draw.
    Hand cards{};

    wire::Writer encode() const;
};

struct CMD_C_AttGameEnd {
    uint16_t chair = 0;
    uint32_t bet = 0;
    Hand finalCards{};

    wire::Writer encode() const;
};

struct CMD_C_AttGuess {
    /// Of the lucky card that was showing.
    size_t index = 0;
    /// Counts from 1.
    size_t number = 1;
    bool big = false;
    Card card = kNoCard;

    wire::Writer encode() const;
};

} // namespace att_game
