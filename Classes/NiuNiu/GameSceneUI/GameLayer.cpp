/*
 * Shows the table and leads it through a round: getting ready, calling for the bank, betting,
 * opening the hand and showing the results. The update methods switch panels and start the clock
 * with a tag for the current step, and countDownCallBack acts on that tag when time runs out. What
 * belongs to one player sits in m_seats, ordered by direction, so that a direction serves as
 * index. Clearing comes in two parts: reSet hides the panels of a step, while reSetNewGame takes
 * away cards, types, bets and results, which can therefore outlast the round.
 */
#include "NiuNiu/GameSceneUI/GameLayer.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "core/AudioMgr.h"
#include "core/CUtilEx.h"
#include "engine/Director.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"
#include "table/CardTableScene.h"
#include "table/SettingLayer.h"

#include <utility>

namespace nn_game {
namespace {

using namespace engine;
using bull::enCountDownTag;

constexpr enGameRoleDir kOwn = enGameRoleDir::Own;
constexpr char kTipWaitForBets[] = "game/game_tips_00.png";
constexpr char kTipWaitForOpening[] = "game/game_tips_01.png";
/// A hand laid open at the end lies over the seats.
enum ZOrder { kHandZ = 0, kSeatZ = 2, kShownHandZ = 2, kControlZ = 4 };

/// In shares of the screen.
struct SeatPlaces {
    Vec2 avatar;
    // The own entry is applied too, but the mark is hidden in that case.
    Vec2 callingMark;
    Vec2 hand;
    Vec2 type;
};

// The hand at the top keeps the same distance from its edge: 100 of 640 is about 0.156, which puts
// it at about 0.844.
constexpr float kHandInset = 100.0F / 640;
/// By direction.
constexpr std::array<SeatPlaces, 4> kPlaces{{{{0.06, 0.15}, {0.12, 0.2}, {0.5, kHandInset}, {0.5, 0.37}},
                                             {{0.94, 0.6}, {0.88, 0.65}, {0.8, 0.6}, {0.67, 0.5}},
                                             {{0.06, 0.6}, {0.12, 0.65}, {0.2, 0.6}, {0.33, 0.5}},
                                             {{0.2, 0.85}, {0.26, 0.9}, {0.35, 1 - kHandInset}, {0.5, 0.7}}}};
/// By direction, the stretch of the screen's width that a round's result may take: the own one keeps between the own
/// seat and the own cards, the side ones to their half of the table and clear of the screen's edge.
constexpr std::array<std::pair<float, float>, 4> kResultRooms{{{0.12, 0.26}, {0.52, 0.985}, {0.015, 0.48}, {0, 1}}};
constexpr Vec2 kClockPlace{0.15, 0.35};
/// At full size the others' cards would cover their avatars.
constexpr float kOtherHandScale = 0.65F;

constexpr table::SeatStyle kSeatStyle{.headPosition = {0, 21},
                                      .tapArea = "head_bg",
                                      .bubble = {.offset = {65, 50},
                                                 .rightwardPicture = "game/game_chat_0.9.png",
                                                 .leftwardPicture = "game/game_chat_1.9.png"}};
constexpr table::ClockStyle kClockStyle{
    .background = "game/bg_clock.png", .digitSize = {22, 34}, .expiresAt = 1, .showsStart = false};
constexpr table::ChatTraits kChat{
    .rowWidth = 510, .nameColor = kRed, .facePage = "game/face_bg.png", .separator = "game/xgmm_line.png"};

Vec2 pointOf(const Node& node, Vec2 share)
{
    // On a panel of 1000 by 600, the share {0.5, 0.37} gives the point {500, 222}.
    return {node.size().width * share.x, node.size().height * share.y};
}

} // namespace

// Members are initialized in the order in which the class declares them, so m_root must stay
// declared ahead of the panels, and m_openPanel ahead of the calculator that is added to it.
GameLayer::GameLayer(UIMessageInterface& scene)
    : CardTableLayer(scene, table::kSavingSettings, kChat), m_root(ui::addLayout(*this, "game/GameLayer.csb")),
      m_preGamePanel(ui::get(m_root, "pregame_control")), m_startPanel(ui::get(m_root, "startgame_control")),
      m_openPanel(ui::get(m_root, "ongame_control")),
      m_calculator(m_openPanel.addAt<CalculateNiuItem>({.position = m_openPanel.size().center()})),
      m_clock(m_root.addAt<bull::TableClock>({.position = pointOf(m_root, kClockPlace), .z = kControlZ}, kClockStyle,
                                             [this](enCountDownTag purpose) { countDownCallBack(purpose); })),
      m_effects(m_root.add<bull::GameEffectLayer>()), m_betButtons(ui::get(m_root, "callscore_control"), 1)
{
    // The order matters, because seatOf turns a direction straight into an index.
    for (size_t i = 0; i < kPlaces.size(); ++i)
        m_seats.push_back(makeSeat(i));
    // Raised cards of the own hand reach the calculator through onCardsStateChange and
    // onSelectedCards.
    ownHand().setSelectCardsListen(this);
    initTopMenu();
    initPreGameLayout();
    initStartGameLayout();
    initOnGameLayout();
    // Hides the panels of every step, so that the table stays bare until an update method shows
    // one.
    reSet();
}

GameLayer::Seat GameLayer::makeSeat(size_t index)
{
    // The layout file must hold nodes that end in the seat's index, such as ready0 and res_atlas0;
    // a change in the order of directions would need the same change there.
    const SeatPlaces& places = kPlaces[index];
    const auto dir = static_cast<enGameRoleDir>(index);
    const bool own = dir == kOwn;
    Node& typePanel = ui::get(m_root, "niuniu_control");
    Seat made{
        m_root.addAt<bull::GameRoleNode>(
            {.position = pointOf(m_root, places.avatar), .z = kSeatZ, .name = format("seat%zu", index)}, kSeatStyle,
            *this, dir == enGameRoleDir::Next),
        m_root.addAt<bull::CardsNode>({.position = pointOf(m_root, places.hand), .name = format("hand%zu", index)},
                                      "game/card.png", own ? bull::kOwnRows : bull::kOtherRows, own),
        typePanel.addAt<bull::NiuNiuNode>(
            {.position = pointOf(typePanel, places.type), .name = format("type%zu", index)}, kGlyphs),
        ui::get(m_preGamePanel, format("ready%zu", index)),
        {ui::get(m_root, "addscore_control"), index},
        {ui::get<AtlasLabel>(typePanel, format("res_atlas%zu", index)), {}}};
    made.avatar.placeOpenMark(own ? Vec2(105, -50) : Vec2(0, -110));
    made.hand.setScale(own ? 1 : kOtherHandScale);
    const Size screen = winSize();
    const auto [left, right] = kResultRooms[index];
    // On a screen 1000 wide, the stretch from 0.52 to 0.985 becomes a box that starts at x 520 and
    // is 465 wide.
    made.result.setRoom(Rect({left * screen.width, 0}, {(right - left) * screen.width, screen.height}));
    made.readyMark.setVisible(false);
    return made;
}

void GameLayer::initTopMenu()
{
    table::onButton(m_root, "chat_btn", [this] { showChatPanel(); });
    table::onButton(m_root, "set_btn", [this] { showSettings(); });
    ui::onClick(m_root, "back_btn", [this] { ReturnEventWithShare(); });
}

void GameLayer::initStartGameLayout()
{
    ui::onClick(m_root, "callbanker_btn", [] { bull::callBanker(true); });
    ui::onClick(m_root, "nocall_btn", [] { bull::callBanker(false); });
}

void GameLayer::initOnGameLayout()
{
    table::onButton(m_root, "suggest_btn", [this] { onSuggest(); });
    ui::onClick(m_root, "showcard_btn", [this] { outCard(true); });
}

void GameLayer::initPreGameLayout()
{
    table::onButton(m_root, "ready_btn", [this] { onReady(); });
    table::onButton(m_root, "chtable_btn", [this] { onChangeTable(); });
    // In this mode the table cannot be changed by button, so the ready button takes over that
    // place. The position has to be read before the node is removed.
    if (GameDataMgr::getInstance().getEnterAntiCheat()) {
        Node& changeTable = ui::get(m_root, "chtable_btn");
        ui::get(m_root, "ready_btn").setPosition(changeTable.position());
        changeTable.removeFromParent();
    }
}

table::SeatNode* GameLayer::seatOf(Chair chair) const
{
    // A chair may have no direction, so callers must be ready for null.
    const enGameRoleDir dir = GameDataMgr::getInstance().getRoleDir(chair);
    return dir == enGameRoleDir::None ? nullptr : &m_seats[static_cast<size_t>(dir)].avatar;
}

void GameLayer::updateOnGameStateFree()
{
    reSet();
    reSetNewGame();
    reSetUserInfo(true);
    // This has to come after reSet, which hides the pre-game panel.
    switchToBeReady(true);
}

void GameLayer::updateOnGameStateOver()
{
    reSet();
    reSetNewGame();
    reSetUserInfo(false);
}

void GameLayer::updateOnGame()
{
    // A round in progress begins from the same cleared table as a finished one, but a countdown
    // left from before must not run on and fire its callback.
    updateOnGameStateOver();
    m_clock.stopCountDown();
}

// Only marks the banker. Unlike updateGameBanker it plays no sound, opens no betting and starts no
// clock.
void GameLayer::reEnterShowGameBanker(enGameRoleDir banker)
{
    seat(banker).avatar.switchToBanker(true);
}

void GameLayer::updateCallBanker(enGameRoleDir caller)
{
    switchToBeReady(false);
    m_startPanel.setVisible(true);
    // The own player gets the two buttons, while for anyone else the mark shows who is deciding.
    ui::get(m_startPanel, "callbanker_btn").setVisible(caller == kOwn);
    ui::get(m_startPanel, "nocall_btn").setVisible(caller == kOwn);

    Node& mark = ui::get(m_startPanel, "game_calling");
    mark.setVisible(caller != kOwn);
    // The Next seat is at the right edge, so its mark hangs on its right end and reaches inwards;
    // the others reach to the right.
    mark.setAnchor(caller == enGameRoleDir::Next ? kAnchorRight : kAnchorLeft);
    mark.setPosition(pointOf(m_startPanel, kPlaces[static_cast<size_t>(caller)].callingMark));
    // The caller can change while the mark is still growing, and the old action would then work
    // against the new one.
    mark.stopAllActions();
    mark.setScaleX(0.0001F);
    mark.runAction(act::scaleTo(0.1F, 1));
    m_clock.start(enCountDownTag::CallBanker);
}

void GameLayer::updateGameBanker(enGameRoleDir banker, int64_t maximum)
{
    // Ends the calling step. It must come first, since it also hides the bet buttons and resets
    // the effects that are used below.
    reSet();
    seat(banker).avatar.switchToBanker(true);
    AudioMgr::getInstance().playGetBankerAudio(seat(banker).avatar.userId());
    // The banker places no bet and, like a player for whom getDynamicJoin holds, only gets the
    // waiting tip. The others get buttons that depend on the maximum.
    if (banker == kOwn || getDynamicJoin())
        m_effects.showGameTip(kTipWaitForBets);
    else
        m_betButtons.updateCallScoreBtn(maximum);
    m_clock.start(enCountDownTag::Bet);
}

void GameLayer::updateCallScoreResult(enGameRoleDir dir, int64_t bet)
{
    seat(dir).bet.showBet(bet);
    // The own bet closes the choice; the sound is played here only for the bets of others.
    if (dir == kOwn)
        m_betButtons.hide();
    else
        AudioMgr::getInstance().playNiuNiuAddScoreAudio(bet);
}

void GameLayer::updateUserCards(enGameRoleDir dir, const bull::Hand& cards, bool animate)
{
    seat(dir).hand.updateCardsNode(cards, animate);
    // Only dealt own cards open the panel and start its clock; the cards of others, or an empty
    // own hand, just update the hand.
    if (dir != kOwn || cards.empty())
        return;
    // Clears the calculator of an earlier hand. It also hides the panel, so the panel is shown
    // afterwards.
    reSetOnGameLayout();
    m_openPanel.setVisible(true);
    m_clock.start(enCountDownTag::OpenCards);
}

void GameLayer::updateCardsOver()
{
    m_betButtons.hide();
    m_effects.reSet();
    // Were it kept, a suggestion from this round would make the next timeout open the hand with
    // its type.
    m_suggested = false;
}

void GameLayer::updateUserOpenCard(enGameRoleDir dir, bool open)
{
    seat(dir).avatar.switchToOpenCard(open);
}

void GameLayer::updateUserNiuNiuRes(enGameRoleDir dir, int64_t score)
{
    Seat& shown = seat(dir);
    const std::vector<Card> cards = shown.hand.cards();
    // A seat without cards has no result to show.
    if (cards.empty())
        return;
    // The own type is left as outCard set it, while the others' types are worked out from their
    // cards and announced. A score of 0 gets the same end sound as a loss.
    if (dir == kOwn) {
        AudioMgr::getInstance().playGameEndAudio(score > 0);
    } else {
        const bull::emNiuNiuType type = GameLogic::GetCardType(cards);
        shown.type.refreshNiuNiu(type);
        AudioMgr::getInstance().playNiuNiuAudio(shown.avatar.userId(), type);
    }
    // reSetNewGame lowers the hand again for the next round.
    shown.hand.setZOrder(kShownHandZ);
    shown.hand.showCardsNiuNiu();
    shown.bet.showResult(score);
    shown.result.show(score);
}

// Cards, types and results stay in view, as only reSetNewGame removes them. onReady calls it once
// the ready message is sent, and the free and over states call it too.
void GameLayer::updateGameOver()
{
    reSet();
    reSetUserInfo(!GameDataMgr::getInstance().getEnterAntiCheat());
    m_clock.stopCountDown();
    m_clock.start(enCountDownTag::Ready);
    switchToBeReady(true);
}

void GameLayer::updateUserStatus(const UserData& user)
{
    table::SeatNode* avatar = table::sitsAtOwnTable(user) ? seatOf(user.chair) : nullptr;
    // A user who has changed seats must not be shown twice, so any other seat with the same id is
    // emptied first. For a user who has left the table avatar is null, so the old seat is emptied
    // and nothing more is done.
    for (Seat& other : m_seats) {
        if (other.avatar.userId() == user.userId && &other.avatar != avatar) {
            other.avatar.clearUser();
            other.avatar.reSet(false);
            other.readyMark.setVisible(false);
        }
    }
    if (!avatar)
        return;
    avatar->updateRoleInfo(user);
    updateReadyDisplay(GameDataMgr::getInstance().getRoleDir(user.chair), user.status);
}

void GameLayer::updateReadyDisplay(enGameRoleDir dir, UserStatus status)
{
    const bool ready = status == UserStatus::Ready;
    seat(dir).readyMark.setVisible(ready);
    // One player's Playing status is enough to end the ready step. Only the ready countdown is
    // stopped, since the clock may already be running for a later step.
    if (status == UserStatus::Playing) {
        switchToBeReady(false);
        m_clock.stopIf(enCountDownTag::Ready);
        return;
    }
    // A status that arrives during a round must not bring the pre-game panel back over it.
    if (isRoundRunning())
        return;
    m_preGamePanel.setVisible(true);
    // Another player's status shows the panel but leaves the own buttons and clock as they are.
    if (dir != kOwn)
        return;
    enablePreGameButtons(!ready);
    if (ready)
        m_clock.stopCountDown();
    else
        m_clock.start(enCountDownTag::Ready);
}

void GameLayer::ReturnEventWithShare()
{
    AudioMgr::getInstance().playClickAudio();
    quit(isPlaying());
}

void GameLayer::onReady()
{
    // The buttons go off before the message is sent, so a second click cannot send another.
    enablePreGameButtons(false);
    if (table::sendReady())
        reSetNewGame();
}

void GameLayer::onChangeTable()
{
    reSet();
    GameDataMgr::getInstance().requestChangeDesk();
    // reSet has hidden the panel, but another player's status can show it again through
    // updateReadyDisplay, and its buttons must then still be off.
    enablePreGameButtons(false);
}

void GameLayer::onSuggest()
{
    // The flag is also what the timeout passes to outCard, so it decides whether a hand that is
    // opened by the clock shows its type.
    m_suggested = !m_suggested;
    // Without a base there is nothing to raise, so the calculator itself says that there is no
    // bull, and a second click hides it again.
    if (!bull::suggestBase(ownHand())) {
        m_calculator.setVisible(m_suggested);
        m_calculator.showResult(bull::kNoBull);
    }
}

void GameLayer::outCard(bool withType)
{
    if (withType)
        seat(kOwn).type.refreshNiuNiu(GameLogic::GetCardType(ownHand().cards()));
    bull::openHand(ownHand(), withType);
    if (!GameDataMgr::getInstance().getIsMineLander())
        m_effects.showGameTip(kTipWaitForOpening);
    // Otherwise the countdown could still run out and open the hand a second time.
    m_clock.stopCountDown();
    reSetOnGameLayout();
}

void GameLayer::countDownCallBack(enCountDownTag purpose)
{
    // The tags for calling and betting lead to no action here.
    if (purpose == enCountDownTag::OpenCards)
        outCard(m_suggested);
    else if (purpose == enCountDownTag::Ready)
        // The server will now take the player off the table, and that should lead to the lobby.
        GameDataMgr::getInstance().setEnterAntiCheat(false);
}

void GameLayer::onCardsStateChange(Card card, bool raised)
{
    // Keeps the numbers in step while fewer than three cards are raised; at three, onSelectedCards
    // writes the whole row anew.
    if (raised)
        m_calculator.addNumber(GameLogic::GetCardLogicValue(card));
    else
        m_calculator.cutNumber(GameLogic::GetCardLogicValue(card));
}

void GameLayer::onSelectedCards(const std::vector<Card>& raised)
{
    m_calculator.setVisible(!raised.empty());
    if (raised.size() != bull::kBaseSize) {
        m_calculator.hideResult();
        return;
    }
    // The cards are sorted before they become point values, so the row does not depend on the
    // order in which they were raised.
    std::array<uint8_t, bull::kBaseSize> points{};
    std::ranges::partial_sort_copy(raised, points);
    std::ranges::transform(points, points.begin(), GameLogic::GetCardLogicValue);
    // Single changes can lose a value: raising cards worth 3, 5, 10 and 7 leaves 3, 5 and 7 in the
    // row, and lowering the 5 leaves 3 and 7 although three cards are up. Writing all three places
    // brings the 10 back.
    m_calculator.refreshNumber(points);
    // The type of the whole hand is named only when the raised three pass IsIntValue; otherwise no
    // bull is shown, whatever other three cards might make.
    m_calculator.showResult(GameLogic::IsIntValue(raised) ? GameLogic::GetCardType(ownHand().cards()) : bull::kNoBull);
}

void GameLayer::switchToBeReady(bool on)
{
    m_preGamePanel.setVisible(on);
    enablePreGameButtons(on);
}

void GameLayer::enablePreGameButtons(bool enable)
{
    for (const char* name : {"ready_btn", "chtable_btn"}) {
        // The change-table button may have been removed by initPreGameLayout, so a missing button
        // is skipped.
        if (auto* button = m_preGamePanel.child<ui::Button>(name))
            CUtilEx::enableBtn(button, enable);
    }
}

void GameLayer::reSetOnGameLayout()
{
    m_openPanel.setVisible(false);
    m_calculator.setVisible(false);
    m_calculator.reSet();
}

// Leaves the clock and the cards alone; callers that need those cleared stop the clock or call
// reSetNewGame themselves.
void GameLayer::reSet()
{
    m_preGamePanel.setVisible(false);
    m_startPanel.setVisible(false);
    m_betButtons.hide();
    reSetOnGameLayout();
    m_effects.reSet();
}

void GameLayer::reSetNewGame()
{
    for (Seat& each : m_seats) {
        each.hand.removeAllCards();
        each.hand.setZOrder(kHandZ);
        each.type.reSet();
        each.result.reSet();
        each.bet.hide();
    }
}

// The flag is passed on inverted: true here becomes false for each avatar's reSet.
void GameLayer::reSetUserInfo(bool hide)
{
    for (Seat& each : m_seats)
        each.avatar.reSet(!hide);
}

} // namespace nn_game
