// The table's tricks and the end of a round.

#include "table/landlord/TableLayer.h"

#include "engine/Log.h"

namespace landlord {
namespace {

using engine::format;
using engine::logInfo;
using Tip = GameEffectLayer::emGameTip;

/// A seat with no more cards than this raises the alarm.
constexpr size_t kAlarmCards = 2;

} // namespace

void TableLayer::startLead(Dir dir)
{
    m_logic.setCurrentCards({}, hand(Dir::Own).cards(), static_cast<int>(dir), static_cast<int>(dir));
    onOutCards(dir, 0);
}

void TableLayer::restoreTrick(const RestoredTrick& trick)
{
    const Dir player = dirOf(trick.player);
    const Dir current = dirOf(trick.current);
    const Cards cards = sortedCards(trick.cards);
    m_logic.setCurrentCards(cards, hand(Dir::Own).cards(), static_cast<int>(player), static_cast<int>(current));
    if (player != Dir::None && player != Dir::Own && !cards.empty()) {
        m_trick.showOutCards(player, hand(player).spritesFor(cards));
        showOutCardsEffect(player, cards, m_logic.typeOf(cards), m_logic.lastCompare());
    }
    onOutCards(current, trick.elapsed);
}

void TableLayer::updateUserOutCards(const CMD_S_OutCard& play)
{
    logInfo(format("出牌:出牌方--%d,实际椅子--%d;数目--%zu,当前玩家--%d,实际椅子--%d;", seatNumber(play.player),
                   play.player, play.cards.size(), seatNumber(play.current), play.current));
    const Dir player = dirOf(play.player);
    const Dir current = dirOf(play.current);
    const Cards cards = sortedCards(play.cards);
    m_logic.setCurrentCards(cards, hand(Dir::Own).cards(), static_cast<int>(player), static_cast<int>(current));
    m_seats.clock(player).stopCountDown();
    // The own plays are shown when they are made.
    if (player != Dir::Own && !cards.empty())
        takeOutCards(player, cards);
    onOutCards(current, 0);
}

void TableLayer::updateUserPass(const CMD_S_PassCard& pass)
{
    logInfo(format("玩家不出:放弃方--%d,实际椅子--%d;当前玩家--%d,实际椅子--%d", seatNumber(pass.player), pass.player,
                   seatNumber(pass.current), pass.current));
    const Dir player = dirOf(pass.player);
    if (player != Dir::Own)
        showPass(player);
    m_seats.clock(player).stopCountDown();
    m_trick.clearDirCards(player);
    if (pass.trickOver)
        startLead(dirOf(pass.current));
    else
        onOutCards(dirOf(pass.current), 0);
}

/// Gives a seat the turn.
void TableLayer::onOutCards(Dir dir, int elapsed)
{
    m_trusteeship.closeQuestion();
    if (dir == Dir::None)
        return;
    startTurnClock(dir, elapsed, m_style.playClock, [this] { m_trusteeship.gameTrusteeship(true); });
    m_effects.showGameTip(dir == Dir::Own && m_logic.suggestions().empty() ? Tip::CannotBeat : Tip::None);
    if (dir != Dir::Own)
        return;
    m_trick.clearDirCards(dir);
    m_playPanel.switchOutCardsControl();
    m_trusteeship.ask(m_playPanel.node(), [this] { m_playPanel.playForPlayer(); });
}

/// The own decision: a play, or no cards for a pass.
void TableLayer::userOutCards(const Cards& cards)
{
    m_effects.showGameTip(Tip::None);
    if (cards.empty()) {
        sendAnswer(m_style.passSub, {});
        return showPass(Dir::Own);
    }
    if (m_style.recordsOwnPlay)
        m_logic.compareWithLastCards(cards, static_cast<int>(Dir::Own));
    sendAnswer(m_style.playSub, CMD_C_OutCards(cards));
    takeOutCards(Dir::Own, cards);
}

void TableLayer::takeOutCards(Dir dir, const Cards& cards)
{
    m_showsRound = true;
    m_trick.showOutCards(dir, hand(dir).outCards(cards));
    if (hand(dir).getHandCardCount() <= kAlarmCards)
        m_effects.showAlarmEffect(dir);
    showOutCardsEffect(dir, cards, m_logic.typeOf(cards), m_logic.lastCompare());
}

void TableLayer::showPass(Dir dir)
{
    playPassVoice(dir);
    m_seats.showTip(dir, "game_nooutcard.png");
}

void TableLayer::updateGameOver(const CMD_S_GameConclude& conclusion)
{
    GameDataMgr& game = GameDataMgr::getInstance();
    tagGameResult result;
    for (Chair chair = 0; chair < kSeats; ++chair) {
        const Dir dir = dirOf(chair);
        const int64_t score = conclusion.scores[chair];
        result.settle[chair] = {.name = m_seats[dir].getRoleName(),
                                .score = (score > 0 ? "+" : "") + std::to_string(score)};
        if (dir == Dir::Own)
            result.winDir = game.getWinDir(score);
        hand(dir).openCards(conclusion.leftCards[chair]);
    }

    m_phase = Phase::Free;
    m_showsRound = true;
    reSet();
    m_trick.clearDirCards(Dir::Own);
    m_trusteeship.gameTrusteeship(false);
    m_seats.reSetUserInfo(!game.getEnterAntiCheat());
    m_seats.awaitOthers();
    switchToBeReady();
    refreshUserScore();
    updateGameResult(std::move(result), conclusion);
    game.setIsMineLander(false);
    game.setIsRoundOver(true);
}

} // namespace landlord
