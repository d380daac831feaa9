/*
 * Shows wins in two ways: coins that fly from a caught fish to a cannon, and a wheel with the
 * amount in front of the seat. BuildCoin takes coins from the pool and launches them; each frame
 * moves them one point along their trace, and those that arrive go back to the pool. A wheel runs
 * as long as its sprite is visible, so SetBingoInfo starts it and OnFrame fades and hides it.
 */
#include "fishing/objects/Prizes.h"

#include "engine/Caches.h"
#include "fishing/rules/Scores.h"

namespace lkpy_game {

using namespace engine;

namespace {

constexpr Size kCoinCell{90, 90};
constexpr int kCoinFrames = 12;
constexpr float kCoinScale = 0.4F;
constexpr float kCoinStep = 10;
constexpr float kCoinSpacing = 90;
constexpr int kCoinsPerRow = 10;
constexpr size_t kStockedCoins = 100;

constexpr Size kWheelCell{256, 256};
constexpr int kWheelColumns = 5;
constexpr float kWheelSeconds = 5;
constexpr float kWheelAhead = 20;

} // namespace

// The first frame is cut from m_strip, so m_strip must stay declared before m_sprite.
Coin::Coin(Stage& stage)
    : m_view(stage.view), m_strip(picture("coin2.png")), m_sprite(stage.takeSprite(gridCell(m_strip, kCoinCell, 1, 0))),
      m_spin(kCoinFrames)
{
    m_sprite.setScale(kCoinScale);
}

// A coin from the pool still has its last trace and index, so both are replaced. The spin simply
// goes on from where it stopped.
void Coin::launch(FPoint from, FPoint to, float heading)
{
    m_trace = MathAide::BuildLinear<FPoint>(from, to, kCoinStep);
    m_index = 0;
    m_sprite.setRotation(toDegrees(heading));
}

bool Coin::OnFrame()
{
    if (m_spin.advance())
        m_sprite.setFrame(gridCell(m_strip, kCoinCell, 1, m_spin.frame()));
    // A trace of 30 points is used up at the 30th call; an empty one at the first.
    return ++m_index >= m_trace.size();
}

void Coin::OnRender(FPoint offset)
{
    if (m_index < m_trace.size())
        m_view.place(m_sprite, m_trace[m_index] + offset);
}

void CoinManager::LoadGameResource()
{
    m_pool.stock(kStockedCoins, m_stage);
}

void CoinManager::BuildCoin(FPointAngle fish, FPoint cannon, int64_t score)
{
    const int coins = coinCount(score);
    if (coins <= kCoinsPerRow) {
        buildRow(fish, fish.angle, coins, cannon);
    } else {
        // The two rows lie 90 to either side of the fish, across its heading. A count of 14 gives
        // a row of 10 and a row of 4.
        const FPoint aside = direction(fish.angle + kQuarterTurn) * kCoinSpacing;
        buildRow(fish + aside, fish.angle, kCoinsPerRow, cannon);
        buildRow(fish - aside, fish.angle, coins - kCoinsPerRow, cannon);
    }
    lkpy_PlaySound("sounds/goldShow.mp3");
}

void CoinManager::buildRow(FPoint centre, float heading, int coins, FPoint cannon)
{
    for (int i = 0; i < coins; ++i) {
        // Centres the row on its middle: 3 coins stand at 90, 0 and -90 along the heading, and a
        // single coin at 0.
        const float ahead = kCoinSpacing / 2 * static_cast<float>(coins - 1 - 2 * i);
        m_active.push_back(m_pool.take(m_stage));
        m_active.back()->launch(centre + direction(heading) * ahead, cannon, heading);
    }
}

void CoinManager::putCoin(std::unique_ptr<Coin> coin)
{
    coin->hide();
    m_pool.put(std::move(coin));
}

void CoinManager::OnFrame()
{
    // The test itself moves the coin, so it must be called exactly once per coin and frame.
    releaseIf(m_active, std::mem_fn(&Coin::OnFrame), std::bind_front(&CoinManager::putCoin, this));
}

void CoinManager::OnRender(FPoint offset)
{
    for (const auto& coin : m_active)
        coin->OnRender(offset);
}

void Bingo::LoadGameResource()
{
    m_frames = m_stage.resources.texture("images/prize/bingo.png");
    for (Wheel& wheel : m_wheels) {
        wheel.sprite = &m_stage.addSprite(gridCell(m_frames, kWheelCell, kWheelColumns, 0), kZPrizeWheel);
        wheel.sprite->setName("prizeWheel");
        wheel.label = &m_stage.sprites.getttf(kYellow);
        wheel.label->setName("prizeAmount");
    }
}

FPoint Bingo::GetBingoPos(Chair seat) const
{
    return m_cannons.GetCannonPos(seat) + inwards(seat) * (kWheelAhead * m_stage.view.scale().y);
}

void Bingo::SetBingoInfo(Chair seat, int64_t amount)
{
    if (!isSeat(seat) || amount <= 0)
        return;
    Wheel& wheel = m_wheels[seat];
    wheel.shownSeconds = 0;
    // An earlier show may have faded both, so they start opaque again.
    wheel.sprite->setOpacity(UINT8_MAX);
    wheel.label->setOpacity(UINT8_MAX);
    wheel.label->setText(std::to_string(amount));
    m_stage.view.placeScaled(*wheel.sprite, GetBingoPos(seat), baseRotation(seat));
    m_stage.view.place(*wheel.label, GetBingoPos(seat), baseRotation(seat));
    lkpy_PlaySound("sounds/bingo.wav");
}

void Bingo::OnFrame(float seconds)
{
    for (Wheel& wheel : m_wheels) {
        if (!wheel.sprite->isVisible())
            continue;
        if (wheel.spin.advance())
            wheel.sprite->setFrame(gridCell(m_frames, kWheelCell, kWheelColumns, wheel.spin.frame()));
        wheel.shownSeconds += seconds;
        // The fade starts only after the 5 seconds, one step per frame, and the wheel is hidden
        // once fadeStep returns false.
        if (wheel.shownSeconds >= kWheelSeconds && !fadeStep(*wheel.sprite, *wheel.label)) {
            wheel.sprite->setVisible(false);
            wheel.label->setVisible(false);
        }
    }
}

} // namespace lkpy_game
