#pragma once

#include "core/Records.h"
#include "table/bull/BankerProtocol.h"

namespace bull {

/// The table screen of a game with a banker, as its scene drives it. Every direction is one that has a seat.
class BankerTable {
public:
    virtual ~BankerTable() = default;

    GameStatus getGameStatus() const { return m_status; }
    void setGameStatus(GameStatus status) { m_status = status; }
    /// The own player came during the running round and sits it out.
    bool getDynamicJoin() const { return m_dynamicJoin; }
    void setDynamicJoin(bool joined) { m_dynamicJoin = joined; }
    bool isRoundRunning() const { return m_status != GameStatus::Free && m_status != GameStatus::Over; }
    /// Whether leaving now costs points.
    bool isPlaying() const { return isRoundRunning() && !m_dynamicJoin; }

    // The three ways in which a scene record finds the table. A running round is then told as it was played.
    virtual void updateOnGameStateFree() = 0;
    virtual void updateOnGameStateOver() = 0;
    virtual void updateOnGame() = 0;
    virtual void reEnterShowGameBanker(enGameRoleDir /*banker*/) {}

    virtual void updateCallBanker(enGameRoleDir caller) = 0;
    virtual void updateGameBanker(enGameRoleDir banker, int64_t maximum) = 0;
    virtual void updateCallScoreResult(enGameRoleDir dir, int64_t bet) = 0;
    virtual void updateUserCards(enGameRoleDir dir, const Hand& cards, bool animate) = 0;
    virtual void updateCardsOver() = 0;
    virtual void updateUserOpenCard(enGameRoleDir /*dir*/, bool /*open*/) {}
    virtual void updateUserNiuNiuRes(enGameRoleDir dir, int64_t score) = 0;
    virtual void updateGameOver() = 0;

    virtual void updateUserStatus(const UserData& user) = 0;
    /// The back button and the back key.
    virtual void ReturnEventWithShare() = 0;

private:
    GameStatus m_status = GameStatus::Free;
    bool m_dynamicJoin = false;
};

} // namespace bull
