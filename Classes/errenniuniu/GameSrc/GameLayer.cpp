/*
 * Runs the two-player bull table: ready, call for banker, bet, open the cards, result. The update
 * methods are called from outside as the round moves on, and each sets the buttons, seats and
 * clock for its stage. The player's taps send the answers, and countDownCallBack answers instead
 * when the clock expires. Two resets divide the clearing: reSet takes away the controls of a
 * stage, reSetNewGame the hands, types and bets of a round.
 */
#include "errenniuniu/GameSrc/GameLayer.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "core/AudioMgr.h"
#include "core/CUtilEx.h"
#include "core/HeaderRequest.h"
#include "core/LabelFit.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"
#include "table/CardTableScene.h"
#include "table/SeatNode.h"
#include "table/TableMessages.h"

namespace ernn_game {
namespace {

using namespace engine;
using bull::enCountDownTag;

constexpr enGameRoleDir kOwn = enGameRoleDir::Own;
enum SeatTag { kHeadTag = 123, kNameTag = 456 };
constexpr float kHeadSize = 100;
constexpr float kSeatFontSize = 20;
constexpr float kSeatTextWidth = 112;
constexpr auto kCallButtons = {"callbank_btn", "nocall_btn"};
constexpr auto kOpenButtons = {"showcard_btn", "suggest_btn"};
constexpr char kOppositeReadyMark[] = "ready1";
/// A hand laid open at the end lies over the seats.
enum ZOrder { kHandZ = 0, kShownHandZ = 2 };

// The hand is placed in the root layout, the type and the result in the button layout.
struct SeatPlaces {
    Vec2 hand;
    bull::HandRows rows;
    Vec2 type;
    Vec2 result;
};

/// The own seat and the opposite one.
constexpr std::array<SeatPlaces, 2> kPlaces{
    {{{568, 100}, {.dealt = {{}, 130}, .restored = bull::kOwnRows.restored}, {693, 246}, {89, 195}},
     {{908.8, 372}, {.dealt = {{-315, 180}, 130}, .restored = bull::kOtherRows.restored}, {693, 393}, {89, 431}}}};
constexpr Vec2 kClockPlace{170.4, 224};

constexpr table::ClockStyle kClockStyle{.background = "image/bg_clock.png",
                                        .digits = "image/game_timenum.png",
                                        .digitSize = {22, 34},
                                        .expiresAt = 1,
                                        .showsStart = false};
constexpr bull::GlyphStyle kGlyphs{.strip = "game_res/image/game_cardtype.png", .pitch = 50};
constexpr bull::ScoreFloatStyle kResultStyle{.gainDigits = "game_res/image/addnum.png",
                                             .gainCell = {25, 35},
                                             .lossDigits = "game_res/image/subnum.png",
                                             .lossCell = {19, 19},
                                             .fadeSeconds = 0.4F,
                                             .riseSeconds = 1};

// Goes back to full scale before measuring, so that the shrinking for an earlier long text does
// not carry over to a short one.
void setFittedText(Label& label, std::string text)
{
    label.setScale(1);
    label.setText(std::move(text));
    Labellengthdeal(label, kSeatTextWidth);
}

} // namespace

// The members are built from one another: the root gives the button layout, which holds the clock,
// the bet buttons and the prompt, and the seats need both layouts. C++ initializes them in the
// order of their declaration, so the class must declare them in this order as well.
GameLayer::GameLayer(UIMessageInterface& scene)
    : m_scene(scene), m_root(ui::addLayout(*this, "game_res/GameScene/GameScene.csb")),
      m_buttons(ui::get(m_root, "ButtonLayout")),
      m_clock(m_buttons.addAt<bull::TableClock>({.position = kClockPlace}, kClockStyle,
                                                [this](enCountDownTag purpose) { countDownCallBack(purpose); })),
      m_betButtons(m_buttons, 0), m_prompt(ui::get(m_buttons, "Prompt")), m_own(makeSeat(0)), m_opposite(makeSeat(1))
{
    const auto& hall = HallDataMgr::getInstance();
    // Without a record of the own user the seat stays blank until updateUserStatus brings its
    // gold.
    if (const UserPtr user = hall.getUserData(hall.userId))
        showUser(m_own, *user);
    m_own.hand.setSelectCardsListen(this);
    initButtons();
    updateOnGameStateFree();
    m_clock.start(enCountDownTag::Ready);
}

// Index 0 is the own seat and 1 the opposite one. The index also selects the layout's head frame,
// so bg_head0 and bg_head1 must both exist.
GameLayer::Seat GameLayer::makeSeat(size_t index)
{
    const SeatPlaces& places = kPlaces[index];
    Node& frame = ui::get(m_root, format("bg_head%zu", index));
    auto& digits = m_buttons.addAt<AtlasLabel>({.position = places.result, .z = 1});
    digits.setAnchor(kAnchorCenter);
    Seat seat{frame,
              frame.addAt<Label>({.position = {59, 19}, .name = "gold"}, "¥0", kSeatFontSize, kYellow),
              m_root.addAt<bull::CardsNode>({.position = places.hand, .name = format("hand%zu", index)},
                                            "game_res/image/card.png", places.rows, index == 0),
              m_buttons.addAt<bull::NiuNiuNode>({.position = places.type, .name = format("type%zu", index)}, kGlyphs),
              {m_buttons, index},
              {digits, kResultStyle}};
    // The seats stand at the screen's left edge: a wide amount moves onto the felt at its full size rather than shrink
    // to the width that the edge leaves it.
    seat.result.setRoom(Rect({}, winSize()));
    return seat;
}

void GameLayer::initButtons()
{
    table::onButton(m_buttons, "read_btn", [this] { onReady(); });
    table::onButton(m_buttons, "suggest_btn", [this] { onSuggest(); });
    ui::onClick(m_buttons, "showcard_btn", [this] { onShowCards(); });
    ui::onClick(m_buttons, "callbank_btn", [this] { onCall(true); });
    ui::onClick(m_buttons, "nocall_btn", [this] { onCall(false); });
    m_buttons
        .addAt<ui::Button>({.position = {1092, 589}, .name = "back_btn"}, "plazz/bt_return_1.png",
                           "plazz/bt_return_0.png")
        .onClick([this] { ReturnEventWithShare(); });
}

// reSet hides the ready button, so switchToBeReady has to come after it.
void GameLayer::updateOnGameStateFree()
{
    reSet();
    reSetNewGame();
    switchToBeReady();
}

void GameLayer::updateOnGame()
{
    reSet();
    reSetNewGame();
    // The ready clock of a newly built table is not for one who sits in a running round, nor for one who watches it.
    m_clock.stopCountDown();
}

// One player calls at a time. The clock runs for either of them, but the buttons appear only when
// the call is the own player's; otherwise the mark beside the opposite seat shows.
void GameLayer::updateCallBanker(enGameRoleDir caller)
{
    show({"read_btn"}, false);
    show(kCallButtons, caller == kOwn);
    if (caller != kOwn)
        show({kOppositeReadyMark}, true);
    restartClock(enCountDownTag::CallBanker);
}

void GameLayer::updateGameBanker(enGameRoleDir banker, int64_t maximum)
{
    show({"read_btn"}, false);
    show(kCallButtons, false);
    // The banker places no bet, so the bet buttons are for the other player, and not while
    // getDynamicJoin() holds.
    if (banker != kOwn && !getDynamicJoin())
        m_betButtons.updateCallScoreBtn(maximum);
}

void GameLayer::updateCallScoreResult(enGameRoleDir dir, int64_t bet)
{
    seat(dir).bet.showBet(bet);
    if (dir != kOwn)
        AudioMgr::getInstance().playNiuNiuAddScoreAudio(bet);
}

void GameLayer::updateUserCards(enGameRoleDir dir, const bull::Hand& cards, bool animate)
{
    seat(dir).hand.updateCardsNode(cards, animate);
    // Only a hand dealt to the own seat starts the opening stage; an empty one clears the cards
    // and leaves buttons and clock alone.
    if (dir != kOwn || cards.empty())
        return;
    m_prompt.setHand(cards);
    show(kOpenButtons, true);
    restartClock(enCountDownTag::OpenCards);
}

void GameLayer::updateCardsOver()
{
    show({kOppositeReadyMark}, false);
    show(kCallButtons, false);
    m_betButtons.hide();
    // A suggestion belongs to one hand. Left set, it would become the claim of the next hand if
    // the clock ran out.
    m_suggested = false;
}

void GameLayer::updateUserNiuNiuRes(enGameRoleDir dir, int64_t score)
{
    Seat& shown = seat(dir);
    // A seat without cards took no part in the deal and gets neither a type nor a result.
    if (shown.hand.sprites().empty())
        return;
    shown.hand.setZOrder(kShownHandZ);
    shown.hand.showDealtCards();
    shown.type.refreshNiuNiu(GameLogic::GetCardType(shown.hand.cards()));
    shown.bet.showResult(score);
    shown.result.show(score);
    // One sound, for the own result. A score of zero counts as not won.
    if (dir == kOwn)
        AudioMgr::getInstance().playGameEndAudio(score > 0);
}

// Leaves out reSetNewGame on purpose of the display: hands, types and bets stay readable until the
// player is ready or a new state clears them.
void GameLayer::updateGameOver()
{
    reSet();
    restartClock(enCountDownTag::Ready);
    switchToBeReady();
}

// The opposite seat has no chair number to go by. Any other user at the own table takes it, and a
// user who no longer sits there clears it only if the seat still shows that user.
void GameLayer::updateUserStatus(const UserData& user)
{
    if (user.userId == HallDataMgr::getInstance().userId)
        setFittedText(m_own.gold, std::to_string(user.gold));
    else if (table::sitsAtOwnTable(user))
        showUser(m_opposite, user);
    else if (user.userId == m_opposite.userId)
        removeUser(m_opposite);
}

void GameLayer::showUser(Seat& seat, const UserData& user)
{
    // Head and name are rebuilt only when the seat changes hands. A mere change of gold skips to
    // the last line.
    if (seat.userId != user.userId) {
        // The old head and name must go first, or two children would share each tag and a later
        // removal would miss one.
        removeUser(seat);
        seat.userId = user.userId;
        seat.frame.addChild(table::makeHead(user, kHeadSize), 0, kHeadTag).setPosition({60, 105});
        setFittedText(seat.frame.addAt<Label>({.position = {59, 41}, .tag = kNameTag}, "", kSeatFontSize),
                      user.nickName);
    }
    setFittedText(seat.gold, "¥" + std::to_string(user.gold));
}

void GameLayer::removeUser(Seat& seat)
{
    // Zero marks the empty seat, so the next user to arrive differs from it and is drawn in full.
    seat.userId = 0;
    seat.frame.removeChildByTag(kHeadTag);
    seat.frame.removeChildByTag(kNameTag);
    setFittedText(seat.gold, "0");
}

void GameLayer::ReturnEventWithShare()
{
    AudioMgr::getInstance().playClickAudio();
    quit(isPlaying());
}

void GameLayer::onReady()
{
    m_clock.stopCountDown();
    CUtilEx::enableBtn(&ui::get<ui::Button>(m_buttons, "read_btn"), false);
    // The finished round is cleared only once the ready message is out; if sending fails, its
    // cards stay on the table.
    if (table::sendReady())
        reSetNewGame();
}

void GameLayer::onCall(bool call)
{
    bull::callBanker(call);
    show(kCallButtons, false);
}

void GameLayer::onSuggest()
{
    // Each press flips the flag, which outCard passes on as the claim if the clock expires before
    // the player opens the hand.
    m_suggested = !m_suggested;
    bull::suggestBase(m_own.hand);
}

void GameLayer::onShowCards()
{
    if (GameLogic::GetCardType(m_own.hand.cards()) != bull::kNoBull) {
        // Puts the cards back first, so that those the player raised do not mix with the suggested
        // base.
        m_own.hand.reSetCards();
        bull::suggestBase(m_own.hand);
    }
    outCard(true);
}

void GameLayer::outCard(bool claimed)
{
    bull::openHand(m_own.hand, claimed);
    show(kOpenButtons, false);
    m_clock.stopCountDown();
}

// Does what an idle player left undone. An expired ready clock leaves the table, an opening clock
// opens the hand, and any other stands for the call or the bet.
void GameLayer::countDownCallBack(enCountDownTag purpose)
{
    if (purpose == enCountDownTag::Ready) {
        quit(false);
    } else if (purpose == enCountDownTag::OpenCards) {
        outCard(m_suggested);
    } else {
        // Visible buttons are the sign that the call is still unanswered, so they are tested
        // before the next line hides them.
        if (ui::get(m_buttons, "nocall_btn").isVisible())
            bull::userCallBanker(false);
        show(kCallButtons, false);
        m_betButtons.betIfDue();
    }
}

void GameLayer::onCardsStateChange(Card card, bool raised)
{
    if (raised)
        m_prompt.add(card);
    else
        m_prompt.remove(card);
}

// The scene does the leaving. The flag tells it whether a round is running, which is never so when
// the ready clock has expired.
void GameLayer::quit(bool inRound)
{
    m_scene.uiMsg(UIMsgClass::Game, table::kMsgLeave, inRound);
}

void GameLayer::restartClock(enCountDownTag purpose)
{
    m_clock.stopCountDown();
    m_clock.start(purpose);
}

// The names are looked up in the button layout, so a widget that lies elsewhere cannot be switched
// here.
void GameLayer::show(std::initializer_list<const char*> widgets, bool shown)
{
    for (const char* name : widgets)
        ui::get(m_buttons, name).setVisible(shown);
}

void GameLayer::switchToBeReady()
{
    CUtilEx::enableBtn(&ui::get<ui::Button>(m_buttons, "read_btn"), true);
}

void GameLayer::reSet()
{
    updateCardsOver();
    show({"read_btn"}, false);
    show(kOpenButtons, false);
    m_prompt.setHand({});
}

void GameLayer::reSetNewGame()
{
    for (Seat* each : {&m_own, &m_opposite}) {
        each->hand.removeAllCards();
        // Undoes the raise from updateUserNiuNiuRes, so that the next hand lies below the seats
        // again.
        each->hand.setZOrder(kHandZ);
        each->type.reSet();
        each->bet.hide();
    }
}

} // namespace ernn_game
