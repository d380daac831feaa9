#pragma once

#include "TongBiNiuNiu/GameSceneUI/CardsNode.h"
#include "TongBiNiuNiu/GameSceneUI/GameRoleNode.h"
#include "TongBiNiuNiu/GameSceneUI/Protocol.h"
#include "table/CardTableLayer.h"
#include "table/bull/GameEffectLayer.h"

namespace tbnn_game {

/// The screen of the bull table for six. It shows what the scene tells it, by chair, and opens the own hand: on the
/// player's word, or by trusteeship.
class GameLayer : public table::CardTableLayer {
public:
    enum class Status { Free = 0, Started = 1, Dealt = 2, Over = 3 };

    explicit GameLayer(UIMessageInterface& scene);

    void setGameStatus(Status status) { m_status = status; }
    /// The own player came during the running round and sits it out.
    void setDynamicJoin(bool joined) { m_dynamicJoin = joined; }

    void updateOnGameStateFree();
    void updateGameBanker(Chair chair);
    /// Puts the cards in the middle of the table; a chair without any keeps its hand.
    void updateUserCards(const Hands& hands);
    /// Deals them.
    void updateCardsOver();
    /// Lays the cards out as they lie after a deal.
    void reEnterUpdateUserCards(const Hands& hands);
    void updateUserOpenCard(Chair chair);
    void updateUserScore(Chair chair, int64_t score);
    void updateGameOver();
    void updateUserStatus(const UserData& user);
    /// The back button and the back key.
    void leave();

private:
    /// All that shows one player.
    struct Seat {
        GameRoleNode& avatar;
        CardsNode& hand;
        engine::Node& readyMark;
    };

    Seat makeSeat(enGameChairIndex index);
    void initBtnLayout();
    void initGameControLayout();
    /// Null for a chair that no seat shows.
    const Seat* seatAt(size_t chair) const;
    table::SeatNode* seatOf(Chair chair) const override;
    CardsNode& ownHand() const { return m_seats[kOwnSeat].hand; }
    bool landsFaceUp(const Seat& seat) const { return m_automatic && &seat.hand == &ownHand(); }

    void endDeal();
    void onReady();
    void onHint();
    void setCardMode(bool automatic);
    void gameTrusteeship(bool on);
    void openOwnHand();
    void countDownCallBack(bull::enCountDownTag purpose);
    void setOpenDue(bool due);
    void showButton(const char* name, bool shown);
    void reSetNewGame();

    engine::Node& m_root;
    bull::TableClock& m_clock;
    bull::GameEffectLayer& m_effects;
    std::vector<Seat> m_seats;
    Status m_status = Status::Free;
    bool m_dynamicJoin = false;
    /// The own cards land face up, and need not be turned by hand.
    bool m_automatic = true;
    /// The own hand has been dealt and not opened yet.
    bool m_openDue = false;
};

} // namespace tbnn_game
