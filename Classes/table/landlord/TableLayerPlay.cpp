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

/// Takes the set that `player` has put on the table, and searches the own hand's hints.
void TableLayer::setCurrentRoundCards(CardSpan cards, Dir player, Dir current)
{
    m_logic.setCurrentCards(cards, hand(Dir::Own).cards(), static_cast<int>(player), static_cast<int>(current));
    logInfo(format("建议牌:%zu组", m_logic.suggestions().size()));
}

void TableLayer::startLead(Dir dir)
{
    setCurrentRoundCards({}, dir, dir);
    onOutCards(dir, 0);
}

void TableLayer::restoreTrick(const RestoredTrick& trick)
{
    const Dir player = dirOf(trick.player);
    const Dir current = dirOf(trick.current);
    const Cards cards = sortedCards(trick.cards);
    setCurrentRoundCards(cards, player, current);
    if (player != Dir::None && player != Dir::Own && !cards.empty())
        onCardsOut(player, cards, hand(player).spritesFor(cards));
    onOutCards(current, trick.elapsed);
}

void TableLayer::updateUserOutCards(const CMD_S_OutCard& play)
{
    const Dir player = dirOf(play.player);
    const Dir current = dirOf(play.current);
    const Cards cards = sortedCards(play.cards);
    setCurrentRoundCards(cards, player, current);
    m_seats.clock(player).stopCountDown();
    // The own plays are shown when they are made.
    if (player != Dir::Own && !cards.empty())
        onCardsOut(player, cards, hand(player).outCards(cards));
    onOutCards(current, 0);
}

void TableLayer::updateUserPass(const CMD_S_PassCard& pass)
{
    const Dir player = dirOf(pass.player);
    if (player != Dir::Own)
        showPass(player);
    m_seats.clock(player).stopCountDown();
    m_trick.clearDirCards(player);
    if (!pass.trickOver)
        return onOutCards(dirOf(pass.current), 0);
    logInfo("一轮结束");
    startLead(dirOf(pass.current));
}

/// Gives a seat the turn.
void TableLayer::onOutCards(Dir dir, int elapsed)
{
    m_trusteeship.closeQuestion();
    if (dir == Dir::None)
        return;
    startTurnClock(dir, elapsed, m_style.playClock, [this] { m_trusteeship.gameTrusteeship(true); });
    if (dir != Dir::Own)
        return m_effects.showGameTip(Tip::None);
    m_trick.clearDirCards(dir);
    checkOutCards();
    m_trusteeship.ask(m_playPanel.node(), [this] { m_playPanel.playForPlayer(); });
}

/// Tells the player when the hand has nothing to play, and sets the buttons for the turn.
void TableLayer::checkOutCards()
{
    const bool canOut = !m_logic.suggestions().empty();
    logInfo(format("can out:%d", canOut));
    m_effects.showGameTip(canOut ? Tip::None : Tip::CannotBeat);
    m_playPanel.switchOutCardsControl();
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
    onCardsOut(Dir::Own, cards, hand(Dir::Own).outCards(cards));
}

/// Shows a play that has left the seat's hand.
void TableLayer::onCardsOut(Dir dir, const Cards& cards, const CardSprites& sprites)
{
    m_showsRound = true;
    logInfo(format("移除:%d", static_cast<int>(dir)));
    m_trick.showOutCards(dir, sprites);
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
}

} // namespace landlord
