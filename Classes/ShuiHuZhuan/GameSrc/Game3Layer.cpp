/*
 * Plays the bonus ring as a chain of timed steps fed by two queues. Each turn record spins the
 * reels once, and each run record then sends a light around the ring; a run that stops on an exit
 * leads to the next turn, any other to another run. Records that come during a show only queue up,
 * while a turn or run that finds its queue empty parks in an awaiting phase until the matching
 * record arrives. The run queue decides the end: when it is empty after a run, the layer reports
 * the bonus over and closes.
 */
#include "ShuiHuZhuan/GameSrc/Game3Layer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "ShuiHuZhuan/GameSrc/GameItem.h"
#include "engine/Log.h"

namespace shz_game {

using namespace engine;

namespace {

constexpr size_t kMostQueued = 1000;
// Leaves time for the reels to land: the one at index 3 lands 0.5 + 0.1 * 3 = 0.8 s in.
constexpr float kReelSeconds = 1.5F;
// Outlasts the light: from place 0 to stop 23 it takes 236 ticks of 0.02 s, or 4.72 s. The prize
// blink, 2 s from second 4, also ends by then.
constexpr float kRunSeconds = 6;
constexpr float kPrizeDelay = 4;
constexpr float kFirstLapStep = 0.02F;
/// How often the light passes from the last place to the first before it stops.
constexpr int kPasses = 3;
constexpr int64_t kThreeReelsMultiple = 20;
constexpr int64_t kFourReelsMultiple = 500;

bool isExit(int place)
{
    return place < kRingPlaces && CGameLogic::m_cbItemType[place] == kWild;
}

} // namespace

Game3Layer::Game3Layer(int64_t baseBet) : MachineLayer("shz_res/SHZ_Game3Layer.csb"), m_baseBet(baseBet)
{
    showFigure("Text_On", baseBet);
    play("Node_TimeL", Clip{"game3/Time_light/20L_0%d.png", 2, 0.5F}.looped());
    play("Node_TimeM", Clip{"game3/Time_light/500_0%d.png", 2, 0.5F}.looped());
    play("Node_TimeR", Clip{"game3/Time_light/20R_0%d.png", 2, 0.5F}.looped());
}

void Game3Layer::onEnter()
{
    sendBonusReady();
    // A record that came earlier may already have begun the show; only a layer still in Opening
    // needs the spinner.
    if (m_phase == Phase::Opening)
        setPhase(Phase::Opening);
}

void Game3Layer::onExit()
{
    // The spinner's callback closes this layer, so it must not outlive the layer's time on screen.
    m_recordWait.remove();
}

void Game3Layer::setPhase(Phase phase)
{
    m_phase = phase;
    if (phase == Phase::Showing)
        m_recordWait.remove();
    else if (!m_recordWait)
        m_recordWait = HallDataMgr::getInstance().AddwaitLayer("", [this] { close(); });
}

void Game3Layer::onGameMassage(uint16_t sub, wire::Reader in)
{
    if (ServerSub{sub} == ServerSub::RingTurn) {
        if (const auto turn = SHZ_GameThreeStart::decode(in))
            onGameStart(*turn);
    } else if (ServerSub{sub} == ServerSub::RingRun) {
        if (const auto run = SHZ_GameThreeKaiJiang::decode(in))
            onGameResult(*run);
    }
}

void Game3Layer::onGameStart(const SHZ_GameThreeStart& turn)
{
    if (m_turns.size() < kMostQueued)
        m_turns.push_back(turn);
    // A turn marked queued does not start the show from Opening; it waits in the queue for one
    // that is not.
    if (m_phase == Phase::AwaitingTurn || (m_phase == Phase::Opening && !turn.queued))
        game3Begin();
}

void Game3Layer::onGameResult(const SHZ_GameThreeKaiJiang& run)
{
    if (m_runs.size() < kMostQueued)
        m_runs.push_back(run);
    if (m_phase == Phase::AwaitingRun)
        game3Run(0);
}

void Game3Layer::game3Begin()
{
    setPhase(m_turns.empty() ? Phase::AwaitingTurn : Phase::Showing);
    if (m_turns.empty())
        return;
    // The turn stays at the front until the reels are done, so the figure shown counts it too.
    const SHZ_GameThreeStart& turn = m_turns.front();
    showFigure("Text_Times", std::ssize(m_turns));
    for (int reel = 0; reel < std::ssize(turn.reels); ++reel)
        GameItem::Created(node(format("Node_%d", reel + 1)), turn.reels[reel])
            .beginMove(reel, GameItem::leadOf(reel, 0));
    if (turn.win > 0) {
        showPrize(turn.win);
        lightLamp(turn);
    }
    after(kReelSeconds, [this] {
        m_turns.pop_front();
        game3Run(0);
    });
}

void Game3Layer::lightLamp(const SHZ_GameThreeStart& turn)
{
    if (m_baseBet == 0)
        return;
    const int64_t multiple = turn.win / m_baseBet;
    if (multiple == kFourReelsMultiple)
        node("Node_TimeM").setVisible(true);
    else if (multiple == kThreeReelsMultiple && turn.reels[0] == turn.reels[1])
        node("Node_TimeL").setVisible(true);
    else
        node("Node_TimeR").setVisible(true);
}

void Game3Layer::game3Run(int start)
{
    setPhase(m_runs.empty() ? Phase::AwaitingRun : Phase::Showing);
    if (m_runs.empty())
        return;
    // Copied, because pop_front destroys the record and the delayed callbacks still need it.
    const SHZ_GameThreeKaiJiang run = m_runs.front();
    m_runs.pop_front();
    for (int place = 0; place < kRingPlaces; ++place) {
        lightAt(place).stopAllActions();
        lightAt(place).setVisible(false);
    }
    if (run.stop < kRingPlaces)
        runLight(start, run.stop);
    if (run.win > 0) {
        showPrize(run.win);
        after(kPrizeDelay, [this, run] { markPrize(run.stop); });
    }
    after(kRunSeconds, [this, run] { finishRun(run.stop); });
}

void Game3Layer::runLight(int start, int stop)
{
    // Every lap from the start takes one more tick a step than the lap before it.
    int ticks = 0;
    for (int step = 0; start + step <= kPasses * kRingPlaces + stop; ++step) {
        after(kFirstLapStep * ticks, [this, place = start + step] {
            // Adding a whole ring less one gives the place before, without a negative remainder at
            // place 0.
            lightAt(place + kRingPlaces - 1).setVisible(false);
            lightAt(place).setVisible(true);
        });
        ticks += step / kRingPlaces + 1;
    }
}

void Game3Layer::markPrize(int stop)
{
    if (stop >= kRingPlaces)
        return;
    const Action blink = act::blink(2, 8);
    lightAt(stop).runAction(blink);
    if (!isExit(stop))
        node(format("game3_times_%d", CGameLogic::m_cbItemType[stop]))
            .runAction(act::sequence(act::show(), blink, act::hide()));
}

void Game3Layer::finishRun(int stop)
{
    if (m_runs.empty()) {
        sendBonusOver();
        close();
    } else if (isExit(stop)) {
        game3Begin();
    } else {
        // The same turn goes on: after stop 4 the light resumes at 5.
        game3Run((stop + 1) % kRingPlaces);
    }
}

void Game3Layer::showPrize(int64_t amount)
{
    showFigure("Text_GetCoins", amount);
    showGold(std::min(shownGold(), kMostCoins) + amount);
}

Node& Game3Layer::lightAt(int place)
{
    return node(format("spr_icon_%d", place % kRingPlaces));
}

} // namespace shz_game
