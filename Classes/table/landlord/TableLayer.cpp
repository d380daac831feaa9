// The table between rounds and during the deal. TableLayerPlay.cpp has the tricks and the end of a round.

#include "table/landlord/TableLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "core/AudioMgr.h"
#include "engine/Log.h"
#include "engine/ui/Ui.h"
#include "table/CardTableScene.h"

namespace landlord {
namespace {

namespace ui = engine::ui;

constexpr int kEffectZ = 5;
constexpr int kResultZ = 8;
constexpr char kDealKey[] = "deal";

BySeat<CardsNode*> addHands(engine::Node& root, const TableStyle& style)
{
    BySeat<CardsNode*> hands{};
    for (const Dir dir : kDirs) {
        const engine::Place place{.position = onScreen(style.handPlaces[dir]),
                                  .name = "hand" + std::to_string(static_cast<int>(dir))};
        hands[dir] = &root.addAt<CardsNode>(place, dir, dir == Dir::Own ? style.ownHand : style.otherHands);
    }
    return hands;
}

} // namespace

// Members are built in the order the class declares them, and the initialisers rely on it: the
// hands, trick area, effects, result and seats need m_root, and the play panel also needs the own
// hand and m_logic.
TableLayer::TableLayer(UIMessageInterface& scene, const TableStyle& style)
    : CardTableLayer(scene, style.settings), m_style(style), m_logic(style.rules),
      m_root(ui::addLayout(*this, "game/GameLayer.csb")), m_hands(addHands(m_root, style)),
      m_trick(ui::get(m_root, "outcards_control").add<TrickArea>(style.tricks)),
      m_effects(m_root.addAt<GameEffectLayer>({.z = kEffectZ}, style.effects)),
      m_result(m_root.addAt<GameResultLayer>({.z = kResultZ})), m_seats(m_root, style.seats, *this),
      m_readyPanel(
          m_root,
          [this] {
              // The exit flags are set before the request goes out, as for btnContinue below.
              markExitIfAntiCheat();
              requestReady();
          },
          [this] { changeTable(); }),
      m_playPanel(m_root, hand(Dir::Own), m_logic, style.completesSelection,
                  [this](const Cards& cards) { userOutCards(cards); }),
      m_trusteeship(m_root)
{
}

void TableLayer::init()
{
    ui::onClick(m_root, "back_btn", [this] { leave(); });
    table::onButton(m_root, "set_btn", [this] { showSettings(); });
    onResultButton("btnClose", [] {});
    onResultButton("btnQuit", [this] { quit(false); });
    onResultButton("btnContinue", [this] {
        markExitIfAntiCheat();
        requestReady();
    });
    refreshUserScore();
}

void TableLayer::onResultButton(std::string_view name, std::function<void()> action)
{
    // The click setting and the action are captured by value, so the stored handler does not
    // depend on this call's arguments. An empty action, as for btnClose, still gives the click
    // sound if the style asks for it.
    m_result.onButton(name, [clicks = m_style.resultButtonsClick, action = std::move(action)] {
        if (clicks)
            AudioMgr::getInstance().playClickAudio();
        action();
    });
}

void TableLayer::leave()
{
    AudioMgr::getInstance().playClickAudio();
    // The flag is true from the deal until the round ends, and false while the table is free.
    quit(m_phase == Phase::Choosing || m_phase == Phase::Playing);
}

table::SeatNode* TableLayer::seatOf(Chair chair) const
{
    const Dir dir = dirOf(chair);
    return dir == Dir::None ? nullptr : &m_seats[dir];
}

std::optional<std::string> TableLayer::ownGoldText(size_t longest, size_t kept)
{
    const HallDataMgr& hall = HallDataMgr::getInstance();
    const UserPtr user = hall.getUserData(hall.userId);
    if (!user)
        return std::nullopt;
    const std::string text = (user->gold < 0 ? "." : "") + std::to_string(user->gold);
    // With longest 6 and kept 4, "1234567" becomes "1234///", while "123456" stays whole.
    return text.size() > longest ? text.substr(0, kept) + "///" : text;
}

void TableLayer::setGameStatus(Phase phase)
{
    // A deal under way is completed before the phase changes, so the message handler that follows
    // finds full hands and no pending first question.
    settleDeal();
    m_phase = phase;
    m_readyPanel.hide();
}

void TableLayer::beginRestore(Phase phase)
{
    // This must come before the clearing below: settling a deal puts its cards into the hands, and
    // reSetNewGame then takes them away again.
    setGameStatus(phase);
    reSet();
    reSetNewGame();
    m_logic.reSetCompare();
    m_seats.reSetUserInfo(true);
    // The server does not repeat users that the client knows already.
    for (const auto& [id, user] : HallDataMgr::getInstance().users)
        m_seats.updateUserStatus(*user);
}

void TableLayer::reSet()
{
    m_readyPanel.hide();
    m_trusteeship.closeQuestion();
    m_seats.clearAddScoreState();
    m_effects.reSet();
}

void TableLayer::reSetNewGame()
{
    // From here on there is nothing left to clear, so requestReady and onGameStart skip this step
    // until cards are shown again.
    m_showsRound = false;
    for (CardsNode* cards : m_hands)
        cards->removeAllCards();
    m_trick.removeAllChildren();
    m_effects.reSet();
    m_result.hideGameResult();
}

void TableLayer::updateOnGameStateFree(const CMD_S_StatusFree& status)
{
    engine::logInfo(engine::format("游戏场景:空闲  base:%d", status.baseScore));
    updateDiZhu(status.baseScore);
    switchToBeReady();
}

void TableLayer::switchToBeReady()
{
    // A player who logs on again while ready finds the free table restored, and is ready still.
    const bool ready = HallDataMgr::getInstance().userStatus == UserStatus::Ready;
    m_readyPanel.show(!ready);
    table::GameClockNode& clock = m_seats.clock(Dir::Own);
    clock.stopCountDown();
    if (ready)
        return;
    clock.setPosition(onScreen(m_style.readyClock));
    // A player who lets the clock run out is taken off the table, and that leads back to the lobby.
    clock.startCountDown(m_style.seats.readySeconds, [] { GameDataMgr::getInstance().setEnterAntiCheat(false); });
}

void TableLayer::updateUserStatus(const UserData& user)
{
    // The seats are told about users of other tables too, because somebody who has just left must
    // vanish from the seat. What follows concerns the own table alone.
    m_seats.updateUserStatus(user);
    if (!table::sitsAtOwnTable(user))
        return;
    engine::logInfo(engine::format("id:%u,table:%d,chair:%d,sta:%d", user.userId, user.table, user.chair,
                                   static_cast<int>(user.status)));
    engine::logInfo(engine::format("chair:%d ,switch dir:%d", user.chair, seatNumber(user.chair)));
    const Dir dir = dirOf(user.chair);
    if (dir == Dir::Own)
        refreshUserScore();
    if (user.status == UserStatus::Playing) {
        m_readyPanel.hide();
        // In the free phase the running clocks count down to getting ready, which is over now. In
        // later phases they time turns and must go on.
        if (m_phase == Phase::Free)
            m_seats.stopClocks();
        onUserPlaying(dir);
    } else if (m_phase == Phase::Free && dir == Dir::Own) {
        m_readyPanel.show(user.status != UserStatus::Ready);
    }
}

void TableLayer::markExitIfAntiCheat()
{
    if (!HallDataMgr::getInstance().room.isAntiCheat())
        return;
    GameDataMgr& game = GameDataMgr::getInstance();
    game.setEnterAntiCheat(true);
    game.setIsExit(true);
}

void TableLayer::requestReady()
{
    GameDataMgr& game = GameDataMgr::getInstance();
    m_phase = Phase::Free;
    game.requestReady();
    game.setIsRoundOver(false);
    m_readyPanel.show(false);
    // The cards and result of the last round stay up until the player gets ready for the next one.
    if (m_showsRound)
        reSetNewGame();
}

void TableLayer::changeTable()
{
    reSet();
    GameDataMgr::getInstance().requestChangeDesk();
}

void TableLayer::onGameStart(const Cards& cards, std::function<void()> firstQuestion)
{
    // When nobody has called, the cards are dealt again without a result in between.
    if (m_showsRound)
        reSetNewGame();
    reSet();
    m_logic.reSetCompare();
    AudioMgr::getInstance().playGameStartAudio();
    updateUserCards(cards, std::move(firstQuestion));
}

void TableLayer::updateUserCards(const Cards& cards, std::function<void()> firstQuestion)
{
    m_showsRound = true;
    // The whole deal is stored before the delay begins, so settleDeal can complete it at any
    // moment, even before the first card has appeared.
    m_deal = Deal{.cards = {}, .firstQuestion = std::move(firstQuestion)};
    m_deal->cards[Dir::Own] = cards;
    // An open hand is dealt with the cards it already shows. A closed one gets as many unknown
    // cards as the own hand has, so 17 own cards give 17 unknown ones.
    for (const Dir dir : {Dir::Next, Dir::Previous})
        m_deal->cards[dir] = hand(dir).isOpen() ? hand(dir).cards() : Cards(cards.size(), kNoCard);
    AudioMgr::getInstance().playDispatchEffectAudio();
    scheduleOnce(kDealKey, m_style.dealDelay, [this] { dealCards(); });
}

void TableLayer::dealCards()
{
    for (const Dir dir : {Dir::Next, Dir::Previous})
        hand(dir).deal(m_deal->cards[dir]);
    // The deal is taken out of m_deal before its question is asked. The question therefore runs
    // with no deal pending, and a later settleDeal finds nothing to do.
    hand(Dir::Own).deal(m_deal->cards[Dir::Own], [this] { std::exchange(m_deal, std::nullopt)->firstQuestion(); });
    m_deal->shown = true;
    showDeal();
}

// Completes a pending deal at once without asking its first question; with no deal pending it does
// nothing. Taking the deal out first makes a repeated call harmless.
void TableLayer::settleDeal()
{
    const auto deal = std::exchange(m_deal, std::nullopt);
    if (!deal)
        return;
    // If the delay is still running, dealCards would otherwise start later and reach into an
    // m_deal that is empty by then.
    unschedule(kDealKey);
    for (const Dir dir : kDirs)
        hand(dir).updateCardsNode(deal->cards[dir]);
    // When dealCards has already run, it has called showDeal itself; the flag keeps that to one
    // call for each deal.
    if (!deal->shown)
        showDeal();
}

void TableLayer::finishDeal()
{
    if (!m_deal)
        return;
    // A copy is needed because settleDeal destroys the deal. The question comes last, when the
    // hands are complete.
    const auto firstQuestion = m_deal->firstQuestion;
    settleDeal();
    firstQuestion();
}

void TableLayer::restoreHands(const std::array<Cards, kSeats>& hands)
{
    m_showsRound = true;
    // The records go by chair and the hands by direction, so dirOf has to translate; the own chair
    // must be known by then.
    for (Chair chair = 0; chair < kSeats; ++chair)
        hand(dirOf(chair)).updateCardsNode(hands[chair]);
}

void TableLayer::showBanker(Chair chair)
{
    const Dir dir = dirOf(chair);
    // Closes the open question and clears the tips, clocks and effects left from finding the
    // landlord, before the roles change.
    reSet();
    m_showsRound = true;
    m_seats.switchToBanker(dir);
    GameDataMgr::getInstance().setBankerInfo({dir, chair});
    GameDataMgr::getInstance().setIsMineLander(dir == Dir::Own);
}

void TableLayer::startTurnClock(Dir dir, int elapsed, engine::Vec2 ownPlace, std::function<void()> expired)
{
    m_seats.clearTip(dir);
    // The expiry action is dropped here, since this client answers for the own seat alone. The
    // time left never falls below zero: 12 seconds elapsed leave 18 of the 30, and 35 leave 0.
    if (dir != Dir::Own)
        return m_seats.clock(dir).startCountDown(std::max(kTurnSeconds - elapsed, 0));
    m_seats.clock(dir).setPosition(onScreen(ownPlace));
    m_seats.clock(dir).startCountDown(std::max(kTurnSeconds - elapsed, 0), std::move(expired));
}

void TableLayer::sendAnswer(uint16_t sub, wire::ByteView payload)
{
    // The question and the clock are closed before sending, so that the turn does not stay open
    // behind its answer.
    m_trusteeship.closeQuestion();
    m_seats.clock(Dir::Own).stopCountDown();
    NetworkMgr::getInstance().sendData(Room_Game, sub, payload);
}

} // namespace landlord
