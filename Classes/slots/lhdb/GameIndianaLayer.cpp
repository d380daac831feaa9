/*
 * Runs the treasure room, where a ball falls through a pyramid of gems to a given exit. The begin
 * button starts the fall, and ballstopcallback then starts one bounce after another. The summary
 * needs both the end of the fall and a result, which can come in either order. Each side therefore
 * calls showGameOver, which waits until both are there.
 */
#include "slots/lhdb/GameIndianaLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/AudioMgr.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Ui.h"
#include "slots/lhdb/Panels.h"

namespace lhdb_game {

using namespace engine;

namespace {

constexpr Vec2 kTopGem{748, 469};
constexpr Vec2 kGemPitch{130, 85};
/// From the top row down.
constexpr std::array kPyramidGems{10, 13, 12, 11};
constexpr float kBallHeight = 550;
constexpr float kFirstStopHeight = 510;
constexpr float kLastDrop = 136;
constexpr float kPrizeWidth = 120;

} // namespace

GameIndianaLayer::GameIndianaLayer(const CMD_S_Indiana& treasure, const CMD_S_Status& status,
                                   std::function<void()> onClosed)
    : m_onClosed(std::move(onClosed))
{
    ui::addLayout(*this, "game_res/Treasure.json");
    buildPyramid();
    m_ball = addAt<GameBall>({.position = {kTopGem.x, kBallHeight}}, [this] { ballstopcallback(); });
    initwithdata(treasure);
    initwithGamedata(status);
}

void GameIndianaLayer::onExit()
{
    // The wait's callback uses this room, so the wait must not outlast it.
    m_resultWait.remove();
}

void GameIndianaLayer::initwithGamedata(const CMD_S_Status& status)
{
    m_held = status.points;
    showStorage(*this, status.storage);
    showBalances(*this, status.points);
}

void GameIndianaLayer::initwithdata(const CMD_S_Indiana& treasure)
{
    for (size_t i = 0; i < kExits; ++i)
        showFigure(*this, format("prize_%zu", i), std::to_string(treasure.prizes[i]), kPrizeWidth);

    auto& begin =
        addAt<ui::Button>({.position = {kTopGem.x, size().height / 2}, .name = "begin"}, "game_res/bt_begin.png");
    // The exit is copied, since the record need not exist any more when the player taps.
    begin.onClick([this, &begin, exit = treasure.exit] {
        begin.removeFromParent();
        beginIndiana(exit);
    });
}

void GameIndianaLayer::buildPyramid()
{
    for (int row = 0; row < kBounces; ++row) {
        for (int i = 0; i <= row; ++i) {
            // Centres each row under the top gem: row 2 has gems at -130, 0 and 130 from its x,
            // 170 below it.
            const Vec2 offset{kGemPitch.x * (i - row / 2.0F), -kGemPitch.y * row};
            addAt<GameGem>({.position = kTopGem + offset}, kPyramidGems[row]);
        }
    }
}

void GameIndianaLayer::beginIndiana(int32_t exit)
{
    sendIndiana();
    // The exit is the number of bounces to the right, in any order.
    if (exit >= 0 && exit < kBounces)
        std::fill(m_path.begin() + exit, m_path.end(), true);
    std::ranges::shuffle(m_path, engine::random());
    m_ball->BeginFall(kFirstStopHeight);
}

void GameIndianaLayer::ballstopcallback()
{
    if (m_bounces < kBounces) {
        // From the first stop at 510 the ball goes to 425, 340 and 255, and with the longer last
        // drop to 119. The stop after that ends the run.
        const float drop = m_bounces == kBounces - 1 ? kLastDrop : kGemPitch.y;
        m_ball->BeginMove(m_ball->position().y - drop, m_path[m_bounces++]);
        return;
    }
    // An empty m_ball is what tells showGameOver that the fall is over, so this comes before any
    // call to it.
    m_ball.remove();
    AudioMgr::getInstance().playEffect("sound_res/INDINAN_AWARD.wav");
    if (m_result)
        return showGameOver();
    // Without the server's result the summary holds the balances shown so far, and one that comes later replaces it.
    m_resultWait = HallDataMgr::getInstance().AddwaitLayer("", [this] {
        m_result = m_held;
        showGameOver();
    });
    // The middle of the screen lies among the gems: the wait turns where the ball set out, above the pyramid.
    m_resultWait->setSpinnerPosition(convertToWorld({kTopGem.x, kBallHeight}));
}

void GameIndianaLayer::setEnddata(const CMD_S_GameOver& record)
{
    m_resultWait.remove();
    // While the ball is still falling, the result is merely stored and the summary follows at the
    // last stop.
    m_result = record.points;
    showGameOver();
}

void GameIndianaLayer::showGameOver()
{
    if (m_ball || !m_result)
        return;
    showBalances(*this, *m_result);
    m_summary.remove();
    m_summary = add<SummaryDialog>(*m_result, kTopGem.x, [this] {
        // The callback is a member of this room, so it is called before the room removes itself.
        m_onClosed();
        removeFromParent();
    });
}

} // namespace lhdb_game
