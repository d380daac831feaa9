#pragma once

#include "betting/brnn/Protocol.h"

#include <deque>

namespace brnn_game {

inline constexpr std::array<int64_t, 5> kChipValues{100, 1'000, 10'000, 100'000, 1'000'000};

enum class BankerRole { None, Waiting, Banker };

enum class Refusal { NoBanker, PersonalLimit, AreaLimit, BankerLimit };

/// How an area's hand fared against the banker's.
struct AreaOutcome {
    bool won = false;
    int multiple = 1;
};

/// The last games' outcomes, oldest first. Until the server has sent some, they are made up.
class Trend {
public:
    void replace(const CMD_S_Record& record) { m_games.assign(record.games.begin(), record.games.end()); }
    void push(const tagServerGameRecord& game);
    const std::deque<tagServerGameRecord>& games();

private:
    void produceRecordList();

    std::deque<tagServerGameRecord> m_games;
};

/// What the table knows of the game, and the limits on a bet. The users are the hall data manager's.
struct TableState {
    TableTerms terms;
    Round round;
    Trend trend;
    table::betting::BankerQueue queue;
    BankerRole role = BankerRole::None;
    /// The own gold less the bets sent.
    int64_t ownScore = 0;

    void clearData() { round = {}; }
    bool hasBanker() const { return terms.banker != kNoChair || terms.systemBanker; }
    /// Books an own bet, or takes it back when the amount is negative.
    void addOwnBet(size_t area, int64_t amount);
    /// What the player may still stake.
    int64_t ownRoom(int64_t ownGold) const;
    /// What the banker can still cover; negative when the table holds too much.
    int64_t bankerRoom(int64_t bankerGold) const;
    /// `bankerGold` is empty unless a known player holds the bank.
    std::optional<Refusal> refusalOf(size_t area, int64_t amount, std::optional<int64_t> bankerGold) const;
    AreaOutcome outcomeOf(size_t area) const;
};

/// How many of the chips, from the smallest on, fit into an amount together.
size_t chipsWithin(int64_t room);
/// How many coins stand for an amount on the table.
size_t getgoldnumbyScore(int64_t amount);

} // namespace brnn_game
