/*
 * Shows the bets as heaps of coins and moves them between players, areas and banker. m_coins lists
 * the coins lying on each area, oldest first, while the coins themselves are children of this
 * layer. Bets and payments add to a heap through addCoin; collecting and handing out first empty
 * the list and then let the coins fly off and remove themselves. A coin on its way out is
 * therefore no longer part of a heap.
 */
#include "betting/brnn/GoldLayer.h"

#include "betting/brnn/Parts.h"
#include "betting/brnn/TableState.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"

namespace brnn_game {
namespace {

using namespace engine;

constexpr float kFlightSeconds = 0.42F;
/// Between one coin of a payment and the next.
constexpr float kStaggerSeconds = 0.01F;
/// An area is covered long before; the coins at the bottom of a higher heap are dropped.
constexpr size_t kMostCoins = 200;
constexpr size_t kFewestPaid = 2;
constexpr Vec2 kOwnBetsFrom{kOwnHeadAt.x, 68};
constexpr char kPaySound[] = "coinCollide.wav";

Vec2 randomPointOf(size_t area)
{
    const int across = engine::random().below(160);
    return {kMiddle - 450 + kAreaPitch * area + across, kHeight - 228 - engine::random().below(100)};
}

/// Sets out sideways and swings a little past its goal.
Action payFlight(Vec2 from, Vec2 to)
{
    return act::bezierTo(kFlightSeconds, {from.x + 1.1F * (to.x - from.x), from.y}, to, to);
}

} // namespace

// Keeps a heap at 200 coins by removing its oldest before the new one goes on. The node is taken
// off the layer first, while the list still points to it.
Node& GoldLayer::addCoin(size_t area, Vec2 position)
{
    auto& coins = m_coins[area];
    if (coins.size() == kMostCoins) {
        coins.front()->removeFromParent();
        coins.pop_front();
    }
    return *coins.emplace_back(&addPicture(*this, {position}, "im_gold"));
}

void GoldLayer::showgoldmove(int64_t amount, size_t area, bool own)
{
    playSound("coins_fly_in.wav");
    const Vec2 from = own ? kOwnBetsFrom : kPlayersButtonAt;
    const auto toss = [&](float delay) {
        const Vec2 to = randomPointOf(area);
        Node& coin = addCoin(area, from);
        // Transparent until its delay is over, so that a second coin is not seen waiting at the
        // start.
        coin.setOpacity(0);
        const Action flight = act::bezierTo(kFlightSeconds, {from.x, from.y * 2.1F}, to, to);
        coin.runAction(act::sequence(act::delay(delay), act::spawn(act::fadeIn(0.1F), flight)));
    };
    toss(0);
    // Larger bets throw a second coin, up to 0.2 seconds behind the first.
    if (amount > kChipValues.front())
        toss(engine::random().real(0, 0.2F));
}

// Builds the heaps in place, without flight or sound, for a table joined during betting.
void GoldLayer::addgoldtoArea(const Stakes& totals)
{
    for (size_t area = 0; area < kAreas; ++area) {
        for (size_t left = getgoldnumbyScore(totals[area]); left > 0; --left)
            addCoin(area, randomPointOf(area));
    }
}

bool GoldLayer::showgoldmoveToZ(size_t area)
{
    constexpr size_t kLastWave = 10;
    constexpr float kWaveSeconds = 0.03F;
    constexpr float kStragglerSeconds = 0.36F;
    const auto coins = std::exchange(m_coins[area], {});
    if (coins.empty())
        return false;

    playSound(kPaySound);
    // The newest coins leave first, in waves. 45 coins give 45 / 10 = 4 to a wave: waves 0 to 10
    // take 44, and the last coin leaves after 0.36 seconds. Below ten coins the minimum of 1
    // prevents a division by zero.
    const size_t perWave = std::max<size_t>(coins.size() / kLastWave, 1);
    for (size_t taken = 0; taken < coins.size(); ++taken) {
        Node& coin = *coins[coins.size() - 1 - taken];
        const size_t wave = taken / perWave;
        coin.setZOrder(1);
        coin.runAction(act::sequence(act::delay(wave <= kLastWave ? wave * kWaveSeconds : kStragglerSeconds),
                                     act::moveTo(0.3F, kBankerHeadAt), act::removeSelf()));
    }
    return true;
}

void GoldLayer::showgoldmoveToArea(size_t area, int64_t amount)
{
    const size_t count = std::max(getgoldnumbyScore(amount), kFewestPaid);
    logInfo(format("需要金币%zu", count));
    playSound(kPaySound);
    for (size_t number = 0; number < count; ++number) {
        Node& coin = addCoin(area, kBankerHeadAt);
        coin.setZOrder(2);
        // Hidden until its turn, as the coins wait together at the banker's head.
        coin.setVisible(false);
        coin.runAction(act::sequence(act::delay(number * kStaggerSeconds), act::show(),
                                     payFlight(kBankerHeadAt, randomPointOf(area))));
    }
}

void GoldLayer::showgoldmoveToUser(size_t area, size_t ownCoins)
{
    playSound(kPaySound);
    const auto coins = std::exchange(m_coins[area], {});
    // Cuts SIZE_MAX, which payWonBets passes for the whole heap, down to the coins present.
    ownCoins = std::min(ownCoins, coins.size());
    for (size_t index = 0; index < coins.size(); ++index) {
        Node& coin = *coins[index];
        const bool own = index < ownCoins;
        // In both groups the newest coin starts first. Of 5 coins with 2 owned, the own ones wait
        // 0.02 and 0.01 seconds and the others 0.02, 0.01 and 0.
        const Action wait = act::delay((own ? ownCoins - index : coins.size() - 1 - index) * kStaggerSeconds);
        // A coin may still be on its way from the banker; that flight has to end before the new
        // one starts from where the coin is.
        coin.stopAllActions();
        coin.runAction(act::sequence(wait, payFlight(coin.position(), own ? kOwnHeadAt : kPlayersButtonAt), wait,
                                     act::removeSelf()));
    }
}

void GoldLayer::clearGold()
{
    // The lists are emptied along with the children, or they would point to removed nodes.
    // removeAllChildren also takes the coins in flight that no list holds any more.
    m_coins = {};
    removeAllChildren();
}

} // namespace brnn_game
