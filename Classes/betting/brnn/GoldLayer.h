#pragma once

#include "betting/brnn/Protocol.h"
#include "engine/Node.h"

#include <deque>

namespace brnn_game {

/// The coins on the table, and their flights between the players, the areas and the banker. They stand for the bets
/// only roughly.
class GoldLayer : public engine::Node {
public:
    void showgoldmove(int64_t amount, size_t area, bool own);
    /// Lays out a restored game's bets at once.
    void addgoldtoArea(const Stakes& totals);
    /// The banker collects. Returns whether the area held any coins.
    bool showgoldmoveToZ(size_t area);
    /// The banker pays that amount onto the area.
    void showgoldmoveToArea(size_t area, int64_t amount);
    /// Up to `ownCoins` of the area's coins go to the player, the rest to the others.
    void showgoldmoveToUser(size_t area, size_t ownCoins);
    void clearGold();

private:
    engine::Node& addCoin(size_t area, engine::Vec2 position);

    /// Oldest first.
    std::array<std::deque<engine::Node*>, kAreas> m_coins;
};

} // namespace brnn_game
