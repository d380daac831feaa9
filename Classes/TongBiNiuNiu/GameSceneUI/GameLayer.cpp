/*
 * Shows the table for six and opens the own hand. Data comes by chair, and seatAt finds the seat
 * for it. In a round, updateUserCards places the hands, updateCardsOver deals them, and endDeal,
 * the deal's last step, makes the own hand due if its cards are known and starts the clock. The
 * open button, trusteeship and the clock's end then meet in openOwnHand, which clears m_openDue,
 * so a hand is sent once for each time it falls due. updateGameOver ends whatever still runs and
 * turns the hands up.
 */
#include "TongBiNiuNiu/GameSceneUI/GameLayer.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "core/AudioMgr.h"
#include "core/CUtilEx.h"
#include "engine/Shapes.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"
#include "table/CardTableScene.h"
#include "table/SettingLayer.h"

namespace tbnn_game {
namespace {

using namespace engine;
using bull::enCountDownTag;

// By seat, counterclockwise from the own one at the foot of the screen; seat 3 is at the top.
constexpr std::array<Vec2, kChairs> kAvatarPlaces{
    {{370, 100}, {1066, 272}, {1066, 462}, {418, 545}, {70, 462}, {70, 272}}};
constexpr std::array<Vec2, kChairs> kHandPlaces{
    {{630, 100}, {890, 255}, {890, 445}, {610, 530}, {246, 445}, {246, 255}}};
constexpr Vec2 kClockPlace{568, 384};
enum ZOrder { kSeatZ = 1, kClockZ = 2 };

constexpr table::ClockStyle kClockStyle{.digitSize = {22, 34}, .showsStart = false};
constexpr float kDealStepSeconds = 0.05F;
constexpr int kDealAction = 1;
constexpr int kChosenModeOpacity = 125;
constexpr Color kChosenModeRim{255, 214, 90};

} // namespace

// m_root is declared before m_clock and m_effects because both are built as its children.
GameLayer::GameLayer(UIMessageInterface& scene)
    : CardTableLayer(scene, table::kClickingSettings, {.rowWidth = 510}),
      m_root(ui::addLayout(*this, "game/GameLayer.csb")),
      m_clock(m_root.addAt<bull::TableClock>({.position = kClockPlace, .z = kClockZ}, kClockStyle,
                                             [this](enCountDownTag purpose) { countDownCallBack(purpose); })),
      m_effects(m_root.add<bull::GameEffectLayer>())
{
    // Seats are added in order, so that a seat's number is also its index in m_seats.
    for (enGameChairIndex seat = 0; CGameLogic::isValidChair(seat); ++seat)
        m_seats.push_back(makeSeat(seat));
    m_clock.setWarns(true);
    initBtnLayout();
    initGameControLayout();
    ui::onClick(ui::get(m_root, "tru_control"), [this] { gameTrusteeship(false); });
    gameTrusteeship(false);
}

GameLayer::Seat GameLayer::makeSeat(enGameChairIndex index)
{
    const Seat made{m_root.addAt<GameRoleNode>(
                        {.position = kAvatarPlaces[index], .z = kSeatZ, .name = format("seat%d", index)}, index, *this),
                    m_root.addAt<CardsNode>({.position = kHandPlaces[index], .name = format("hand%d", index)}, index),
                    ui::get(m_root, format("userinfo_control/ready_%d", index))};
    made.readyMark.setVisible(false);
    return made;
}

void GameLayer::leave()
{
    AudioMgr::getInstance().playClickAudio();
    // True only for a player who takes part in a round that has started and is not over. One who
    // joined during it can leave as if no round ran.
    quit(!m_dynamicJoin && (m_status == Status::Started || m_status == Status::Dealt));
}

void GameLayer::initBtnLayout()
{
    ui::onClick(m_root, "back_btn", [this] { leave(); });
    table::onButton(m_root, "set_btn", [this] { showSettings(); });
    table::onButton(m_root, "tru_btn", [this] { gameTrusteeship(true); });
    table::onButton(m_root, "chat_btn", [this] { showChatPanel(); });
    table::onButton(m_root, "ready_btn", [this] { onReady(); });
    showButton("ready_btn", false);
}

void GameLayer::initGameControLayout()
{
    table::onButton(m_root, "btn_sdcp", [this] { setCardMode(false); });
    table::onButton(m_root, "btn_zdcp", [this] { setCardMode(true); });
    table::onButton(m_root, "btn_tishi", [this] { onHint(); });
    table::onButton(m_root, "btn_tp", [this] {
        m_effects.showGameTip("tips_wait_opencard.png");
        openOwnHand();
    });
    setOpenDue(false);
    setCardMode(true);
}

const GameLayer::Seat* GameLayer::seatAt(size_t chair) const
{
    const auto& hall = HallDataMgr::getInstance();
    const enGameChairIndex seat =
        CGameLogic::switchToGameChair(static_cast<Chair>(chair), hall.chair, hall.chairsPerTable);
    return CGameLogic::isValidChair(seat) ? &m_seats[seat] : nullptr;
}

table::SeatNode* GameLayer::seatOf(Chair chair) const
{
    const Seat* seat = seatAt(chair);
    return seat ? &seat->avatar : nullptr;
}

void GameLayer::updateOnGameStateFree()
{
    showButton("ready_btn", true);
}

void GameLayer::updateGameBanker(Chair chair)
{
    showButton("ready_btn", false);
    // For a banker that no seat shows, seatAt gives null, which matches no seat, so the mark goes
    // off everywhere.
    for (const Seat& seat : m_seats)
        seat.avatar.switchToBanker(&seat == seatAt(chair));
}

void GameLayer::updateUserCards(const Hands& hands)
{
    // Whether the own cards land face up is settled here, so a change of mode during the deal
    // takes effect with the next hand.
    for (size_t chair = 0; chair < hands.size(); ++chair) {
        if (const Seat* seat = seatAt(chair))
            seat->hand.updateCardsNode(hands[chair], landsFaceUp(*seat));
    }
}

void GameLayer::updateCardsOver()
{
    // One pass gives each of the six seats a card, 0.05 seconds apart, and then waits one step
    // more. That is 0.35 seconds a pass, and 1.75 for five cards.
    std::vector<Action> pass;
    for (const Seat& seat : m_seats) {
        pass.emplace_back([&hand = seat.hand] { hand.dispatchCardBySingle(); });
        pass.push_back(act::delay(kDealStepSeconds));
    }
    pass.push_back(act::delay(kDealStepSeconds));

    setOpenDue(false);
    // Two records of one round can each start a deal. An earlier one still running would take
    // cards from the new hand and reach endDeal too soon.
    stopAction(kDealAction);
    runAction(act::sequence(act::repeat(act::sequence(pass), bull::kHandSize), [this] { endDeal(); }), kDealAction);
}

void GameLayer::reEnterUpdateUserCards(const Hands& hands)
{
    for (size_t chair = 0; chair < hands.size(); ++chair) {
        if (const Seat* seat = seatAt(chair))
            seat->hand.arrangeCardsNodeWithUpdate(hands[chair], landsFaceUp(*seat));
    }
    endDeal();
}

void GameLayer::endDeal()
{
    ownHand().dispatchCardOver();
    // The own hand may be face down still, or empty for a player who sits the round out. There is
    // nothing to open then, so neither the buttons nor the clock start.
    if (!ownHand().isKnown())
        return;
    setOpenDue(true);
    m_clock.start(enCountDownTag::OpenCards);
}

void GameLayer::updateUserOpenCard(Chair chair)
{
    if (const Seat* seat = seatAt(chair))
        seat->avatar.switchToOpenCard(true);
}

void GameLayer::updateUserScore(Chair chair, int64_t score)
{
    if (const Seat* seat = seatAt(chair))
        seat->avatar.refreshScore(score);
}

void GameLayer::updateGameOver()
{
    // The round can end while cards are still being dealt. Left running, the deal would reach
    // endDeal and start the clock for opening after the round.
    stopAction(kDealAction);
    setOpenDue(false);
    gameTrusteeship(false);
    // The player takes part from the next round on, so the ready clock and the check in leave()
    // apply again.
    m_dynamicJoin = false;
    m_clock.stopCountDown();
    m_effects.reSet();
    showButton("ready_btn", true);
    // The final hands must have been put in place before this. Seats whose cards are unknown or
    // missing are passed over.
    for (const Seat& seat : m_seats)
        seat.hand.showCardsNiuNiu();
    GameDataMgr::getInstance().setIsRoundOver(true);
}

void GameLayer::updateUserStatus(const UserData& user)
{
    // Null if the user is not at this table, so the loop below then clears the seat where the user
    // was shown.
    const Seat* seat = table::sitsAtOwnTable(user) ? seatAt(user.chair) : nullptr;
    // Someone who changed chairs is still shown at the former seat. Clearing it first keeps one
    // user from appearing twice.
    for (const Seat& other : m_seats) {
        if (other.avatar.userId() == user.userId && &other != seat) {
            other.avatar.clearUser();
            other.avatar.reSet(false);
            other.readyMark.setVisible(false);
            other.hand.removeAllCards();
        }
    }
    if (!seat)
        return;
    seat->avatar.updateRoleInfo(user);
    seat->readyMark.setVisible(user.status == UserStatus::Ready);

    // What follows concerns the own ready clock. The same clock times the opening of the hand, so
    // it must be left alone while m_openDue is set.
    if (seat != &m_seats[kOwnSeat] || m_dynamicJoin || m_openDue)
        return;
    if (user.status == UserStatus::Sitting)
        m_clock.start(enCountDownTag::Ready);
    else
        m_clock.stopIf(enCountDownTag::Ready);
}

void GameLayer::onReady()
{
    m_status = Status::Free;
    if (auto& game = GameDataMgr::getInstance(); game.getEnterAntiCheat())
        game.setIsExit(true);
    showButton("ready_btn", false);
    // The old round stays on the table if the ready message did not go out.
    if (table::sendReady())
        reSetNewGame();
}

void GameLayer::onHint()
{
    // In automatic mode the own cards already lie face up, so the type is enough. Otherwise the
    // hint also turns them up and splits them.
    if (m_automatic)
        ownHand().showNiuNiuNode(false);
    else
        ownHand().showCardsNiuNiu();
}

void GameLayer::setCardMode(bool automatic)
{
    m_automatic = automatic;
    Node& chosen = ui::get(m_root, automatic ? "btn_zdcp" : "btn_sdcp");
    ui::get(m_root, "btn_zdcp").setOpacity(automatic ? kChosenModeOpacity : 255);
    ui::get(m_root, "btn_sdcp").setOpacity(automatic ? 255 : kChosenModeOpacity);

    // The chosen mode's button is the faded one, so a lit rim around it says which is chosen. The rim is the button's
    // sibling, so that it keeps its full light.
    Node* parent = chosen.parent();
    if (!parent)
        return;
    // One rim serves both buttons: it is made once, found again by name, and redrawn around the
    // chosen one.
    auto* rim = parent->child<DrawNode>("mode_mark");
    if (!rim)
        rim = &parent->addAt<DrawNode>({.z = chosen.zOrder() - 1, .name = "mode_mark"});
    rim->clear();
    constexpr float kGap = 2;
    constexpr float kWidth = 4;
    const Rect box = chosen.boundingBox();
    // The line is centred on its path, so half its width is added to the gap. For a box that
    // starts at x = 100 the path is at 96 and the rim covers 94 to 98, which leaves 2 free.
    const float left = box.x - kGap - kWidth / 2;
    const float right = box.maxX() + kGap + kWidth / 2;
    const float bottom = box.y - kGap - kWidth / 2;
    const float top = box.maxY() + kGap + kWidth / 2;
    const Vec2 corners[] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    // The remainder leads from the last corner back to the first and closes the frame.
    for (size_t i = 0; i < 4; ++i)
        rim->drawLine(corners[i], corners[(i + 1) % 4], kWidth, kChosenModeRim);
}

// Switched on before the hand is due, this opens nothing yet; the hand then goes out when the
// clock runs out and calls this again.
void GameLayer::gameTrusteeship(bool on)
{
    ui::get(m_root, "tru_control").setVisible(on);
    if (on)
        openOwnHand();
}

void GameLayer::openOwnHand()
{
    if (!m_openDue || !ownHand().isKnown())
        return;
    openCard(ownHand().cards());
    setOpenDue(false);
    m_clock.stopCountDown();
}

void GameLayer::countDownCallBack(enCountDownTag purpose)
{
    if (purpose == enCountDownTag::OpenCards)
        gameTrusteeship(true);
    else
        // The server will now take the player off the table, and that should lead to the lobby.
        GameDataMgr::getInstance().setEnterAntiCheat(false);
}

// The one place that changes m_openDue, so the flag and its two buttons agree.
void GameLayer::setOpenDue(bool due)
{
    m_openDue = due;
    showButton("btn_tp", due);
    showButton("btn_tishi", due);
}

void GameLayer::showButton(const char* name, bool shown)
{
    CUtilEx::enableBtn(&ui::get<ui::Button>(m_root, name), shown, !shown);
}

void GameLayer::reSetNewGame()
{
    for (const Seat& seat : m_seats) {
        seat.hand.removeAllCards();
        seat.avatar.reSet(true);
        seat.readyMark.setVisible(false);
    }
}

} // namespace tbnn_game
