#pragma once

#include "betting/brnn/TableState.h"
#include "engine/Sprite.h"

namespace brnn_game {

/// The five hands of the state's round: dealt face down, then opened and named one by one.
class HandsLayer : public engine::Node {
public:
    explicit HandsLayer(const TableState& state) : m_state(state) {}

    void sendCard();
    /// Opens the hands that have been dealt.
    void showniudot();
    /// Lays all hands out open at once.
    void sendCardNoAnim();
    /// Also ends a deal or an opening that is under way.
    void clearCardList();

private:
    void sendCard(size_t hand);
    void showCard(size_t hand);
    void addVerdict(size_t hand, HandType type);
    engine::Sprite& addBack(size_t hand, engine::Vec2 position);
    void forEachHand(float secondsApart, const std::function<void(size_t hand)>& step);

    const TableState& m_state;
    std::array<std::vector<engine::Sprite*>, kHands> m_cards;
};

} // namespace brnn_game
