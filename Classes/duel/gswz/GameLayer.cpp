/*
 * Plays the game on top of DuelTable: server messages come in, are unpacked and change the limits,
 * stakes and hands, and the table is redrawn from these. A new game and a restored one both go
 * through setUpGame(). Nearly every handler ends in passTurn(), which sets the waiting text, the
 * countdown and the own buttons together, so the state has to be up to date before that call.
 * Chairs are the server's numbers, and seatOf() turns them into places on the screen.
 */
#include "duel/gswz/GameLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/Commands.h"
#include "core/ScoreText.h"
#include "duel/gswz/Lobby.h"
#include "engine/Log.h"
#include "table/Deliver.h"

using namespace engine;
using namespace duel;

namespace gswz_game {

namespace {

constexpr float kDealSeconds = 0.075F;

constexpr DuelTraits kTable{
    .session = {.leave = table::kQuietLeave,
                .chairQuery = table::ChairQuery::OtherChairs,
                .musicAfter = "sound_res/LOAD_BACK.mp3"},
    .layout = "studioUi/gameLayout.json",
    .seat = {.ownNameMargin = 42},
    .card = {.sheet = "cards.png"},
    .chip = {.picture = "studioUi/gameMain/%dbigchip.png", .scale = 0.5F, .pile = {568, 417}},
    .dealSeconds = kDealSeconds,
    .chat = {.longestInput = 32, .longestLine = kChatUnits},
    .chatsInAntiCheatRoom = false,
    .settings = {.background = "RXGswz/common_res/common_backGround.png", .folder = "RXGswz/setting_res/", .z = 21},
};

/// A quarter of a card's width.
constexpr float kCardStep = 22.5F;
constexpr float kTurnSeconds = 30;
constexpr char kTimerName[] = "timer";
// In the order of Tip, whose value picks the sound here and also the word in the action picture.
// The number of entries divides that picture's width, so enum, sounds and picture have to change
// together.
constexpr std::array kTipSounds{"NO_ADD", "FOLLOW", "ADD_SCORE", "SHOW_HAND", "GIVE_UP"};

} // namespace

// The base class is built first, so root() can already be handed to the controls. The effect
// belongs to the own button press and does not wait for the server.
GameLayer::GameLayer() : DuelTable(kTable), m_controls(root(), [this] { playEffect("suoHa", "suoHa_0.png", 0); }) {}

// The timers must exist before runTimer(), which looks them up by name on every seat; with
// kNoChair it just hides them.
void GameLayer::init()
{
    DuelTable::init();
    for (const Seat& seat : seats()) {
        seat.panel().addAt<ProgressTimer>({.position = seat.panel().size().center(), .z = 2, .name = kTimerName},
                                          "studioUi/gameMain/timeProBar.png", ProgressTimer::Direction::Clockwise);
    }
    runTimer(kNoChair);
    Node& options = ui::get(root(), "btBg");
    const auto toggleOptions = [&options] { options.setVisible(!options.isVisible()); };
    button("optionBtn").onClick(toggleOptions);
    ui::onClick(options, "optionBtn", toggleOptions);
    watchHiddenCard();
}

// Lets the player peek at the own face-down card while a finger is held on it. The touch area is
// the card's left quarter, the strip that stays visible because the next card lies one kCardStep
// further right.
void GameLayer::watchHiddenCard()
{
    const auto peek = [this](const Touch& touch) {
        // Tested at each touch, as there is no such card before the deal or after the game's end.
        if (m_hiddenCard) {
            Rect edge = m_hiddenCard->worldBox();
            edge.width /= 4;
            if (edge.contains(touch.location))
                m_hiddenCard->turnUp();
        }
        return true;
    };
    const auto cover = [this](const Touch&) {
        if (m_hiddenCard)
            m_hiddenCard->turnDown();
    };
    // Taking the touch in `peek` is what brings the later end or cancel to `cover`. It is not
    // swallowed, so buttons under this node still get it.
    addAt({.z = 2}).setTouchListener({.began = peek, .ended = cover, .cancelled = cover, .swallows = false});
}

// In an anti-cheat room the way back leads to DistributeLayer instead of the choice of desks.
void GameLayer::replaceScene()
{
    const bool allocates = HallDataMgr::getInstance().room.isAntiCheat();
    table::goToLobby(allocates ? DistributeLayer::createScene() : DeskLayer::createScene());
}

void GameLayer::setUserInfo(Node& panel, const UserData& user)
{
    showIdentity(panel, user, {60, 308}, 90);
    ui::setText(panel, "winNum", std::to_string(user.wins));
    ui::setText(panel, "loseNum", std::to_string(user.losses));
}

// A sub-command without a case here is ignored.
void GameLayer::onGameMessage(uint16_t sub, wire::Reader in)
{
    switch (ServerSub{sub}) {
    case ServerSub::GameStart:
        return table::deliver(in, *this, &GameLayer::onGameSceneStart);
    case ServerSub::AddScore:
        return table::deliver(in, *this, &GameLayer::onGameSceneAddScore);
    case ServerSub::GiveUp:
        return table::deliver(in, *this, &GameLayer::onGameSceneGiveUp);
    case ServerSub::SendCard:
        return table::deliver(in, *this, &GameLayer::onGameSceneSendCard);
    case ServerSub::GameEnd:
        return table::deliver(in, *this, &GameLayer::onGameSceneEnd);
    case ServerSub::GetWinner:
        return table::deliver(in, *this, &GameLayer::onGameSceneGetWinner);
    }
}

// The kind of scene is told by the length of the payload, not by the status, so the lengths in
// SceneSize must differ from one another. A scene can also be a game start, which is then handled
// like the live message.
void GameLayer::onGameScene(uint8_t /*status*/, wire::Reader in)
{
    switch (SceneSize{in.size()}) {
    case SceneSize::StatusFree:
        return onGameSceneFree();
    case SceneSize::StatusPlay:
        return table::deliver(in, *this, &GameLayer::onGameScenePlay);
    case SceneSize::GameStart:
        return table::deliver(in, *this, &GameLayer::onGameSceneStart);
    }
}

void GameLayer::onGameSceneFree()
{
    ui::get(root(), "totalNumBg").setVisible(false);
    runTimer(ownChair());
}

// Restores a game in progress. It counts as running, so that leaving asks first, when the own
// chair has a stake from earlier rounds; someone who is just watching can go at once.
void GameLayer::onGameScenePlay(const CMD_S_StatusPlay& status)
{
    setUpGame(status);
    m_gameRunning = status.earlierStakes[ownChair()] > 0;
    m_lastStake = status.limits.turnMin;
    passTurn(status.current);
}

// Rewrites the start as a restored game, so that one routine lays out both. A chair without an
// open card is not in this game, and those who are start with one cell score as their stake.
void GameLayer::onGameSceneStart(const CMD_S_GameStart& start)
{
    playSound("GAME_START");
    CMD_S_StatusPlay game{.limits = start.limits};
    for (Chair chair = 0; chair < kChairs; ++chair) {
        if (start.openCards[chair] == kNoCard)
            continue;
        game.playing[chair] = true;
        game.earlierStakes[chair] = start.limits.cellScore;
        // The hidden card in the message is the own one. It is put into every hand just to fill
        // the first place; setUpGame() uses it for the own chair alone.
        game.cards[chair] = {start.hiddenCard, start.openCards[chair]};
    }
    setUpGame(game);
    m_gameRunning = true;
    m_lastStake = 0;
    passTurn(start.current);
}

// clearTable() comes first because it takes the own chair, on which seatOf() depends. The old
// hands must be gone before dealCard(), which reads a card's place from the size of the hand.
void GameLayer::setUpGame(const CMD_S_StatusPlay& game)
{
    clearTable();
    hideRoundStakes();
    send(ClientSub::TableShown);
    m_limits = game.limits;
    m_playing = game.playing;
    m_highestStake = 0;
    m_cards = {};

    // Chairs that have cards, which is also the number of cards flown before the second ones
    // start.
    const auto players = static_cast<int>(kChairs - std::ranges::count(game.cards, std::vector<Card>()));
    const int chip = randomChip();
    int order = 0;
    for (Chair chair = 0; chair < kChairs; ++chair) {
        m_stakes[chair] = bounded(game.roundStakes[chair] + game.earlierStakes[chair]);
        const std::vector<Card>& cards = game.cards[chair];
        if (cards.empty())
            continue;
        seatOf(chair).showStake(std::to_string(m_stakes[chair]));
        addChip(seatOf(chair).placeOf("addBg_2"), chip);
        // The first card of another player is not known, so it is dealt as kNoCard.
        dealCard(chair, chair == ownChair() ? cards.front() : kNoCard, order);
        // First cards leave one after the other, then the second ones. With three players the last
        // one's first card has order 2 and leaves after 0.15 seconds, and the next has order 5 and
        // leaves after 0.375. Further cards of the same hand share that moment.
        for (const Card card : std::span(cards).subspan(1))
            dealCard(chair, card, order + players);
        ++order;
    }
    showLimits();
    ui::get<AtlasLabel>(root(), "minNum").setText(getScoreWithLength(m_limits.turnMin, 10));
    showTotal();
}

// The hand's size before the card is added gives its place: the first card is at 22.5, the third
// at 67.5. The first card stays face down for everyone, and the own one is remembered for peeking.
// `order` affects nothing but the delay.
void GameLayer::dealCard(Chair chair, Card card, int order)
{
    const size_t index = m_cards[chair].size();
    m_cards[chair].push_back(card);
    const Vec2 place(kCardStep * static_cast<float>(index + 1), seatOf(chair).cardArea().size().height / 2);
    CardSprite& sprite = addCard(
        chair, {.card = card, .place = place, .delay = kDealSeconds * static_cast<float>(order), .turnsUp = index > 0});
    if (index == 0 && chair == ownChair())
        m_hiddenCard = sprite;
}

// Takes the longest hand, because players who gave up get no more cards. It is 0 before the deal.
size_t GameLayer::cardsDealt() const
{
    return std::ranges::max_element(m_cards, {}, &std::vector<Card>::size)->size();
}

// kNoChair means that nobody is to act: no text, no countdown and no buttons. The controls get a
// copy of limits and stakes, so changes made after this call do not reach them.
void GameLayer::passTurn(Chair chair)
{
    updateOperatorText(chair);
    runTimer(chair);
    if (chair == ownChair())
        m_controls.presentButtomBtn({m_limits, m_lastStake, m_stakes[chair], cardsDealt()});
    else
        m_controls.hide();
}

void GameLayer::updateOperatorText(Chair chair)
{
    auto& text = ui::get<Label>(root(), "operatorText");
    // Both chairs are tested before seatOf(), whose modulo would turn kNoChair into some seat. An
    // empty seat hides the text as well.
    const UserPtr user = chair == kNoChair || chair == ownChair() ? nullptr : seatOf(chair).user();
    text.setVisible(user != nullptr);
    if (!user)
        return;
    const bool hidden = HallDataMgr::getInstance().room.isAntiCheat();
    text.setText(hidden ? "等待 玩家 下注" : format("等待玩家 %s 下注", user->nickName.c_str()));
}

// Leaves one timer running at most. The others are stopped as well as hidden, otherwise the
// sequence of an earlier own turn could still close the controls during a later one.
void GameLayer::runTimer(Chair chair)
{
    for (const Seat& seat : seats()) {
        Node& timer = seat.part(kTimerName);
        timer.stopAllActions();
        timer.setVisible(chairOf(seat) == chair);
        if (!timer.isVisible())
            continue;
        Action run = act::progressFromTo(kTurnSeconds, 100, 0);
        // The own turn ends with its time: the buttons and the add panel close, and nothing is sent for the player.
        if (chair == ownChair())
            run = act::sequence(std::move(run), [this] { m_controls.hide(); });
        timer.runAction(std::move(run));
    }
}

void GameLayer::onGameSceneAddScore(const CMD_S_AddScore& stake)
{
    // Must come before the lines below: tipFor() compares the stake with the player's total and
    // the highest stake as they were before it.
    addOperateTip(stake.chair, tipFor(stake));
    // The new total becomes the least that the next player must reach. If 20 is added to 10,
    // turnMin is 30, and a player who has paid 10 follows with 20.
    m_stakes[stake.chair] = m_limits.turnMin = stake.total;
    m_lastStake = stake.amount;
    m_highestStake = std::max(m_highestStake, stake.amount);

    const Seat& seat = seatOf(stake.chair);
    // A pass puts no chip on the table and leaves the round's stake box as it is.
    if (stake.amount != 0) {
        seat.part("addBg_2").setVisible(true);
        ui::setText(seat.panel(), "addBg_2/addNum", std::to_string(stake.amount));
        addChip(seat.placeOf("addBg_2"), randomChip());
    }
    seat.showStake(std::to_string(stake.total));
    showTotal();
    // Nobody is next, so the round is over and its stakes are taken off the seats. The totals in
    // "addBg" stay.
    if (stake.current == kNoChair)
        hideRoundStakes();
    passTurn(stake.current);
}

// The test for the limit comes before the comparison: with 60 paid, 40 more and a maxScore of 100,
// it is a shown hand even if it equals the highest stake. The first stake of a round counts as an
// addition, since the highest stake is then 0.
GameLayer::Tip GameLayer::tipFor(const CMD_S_AddScore& stake) const
{
    if (stake.amount == 0)
        return Tip::NoAdd;
    if (m_stakes[stake.chair] + stake.amount >= m_limits.maxScore)
        return Tip::ShowHand;
    return stake.amount == m_highestStake ? Tip::Follow : Tip::Add;
}

void GameLayer::addOperateTip(Chair chair, Tip tip)
{
    constexpr Size kBubble{110, 50};
    constexpr int kFirstLeftSeat = 3;
    const Seat& seat = seatOf(chair);
    const Size panel = seat.panel().size();
    auto& bubble = seat.panel().addAt<NineSlice>(
        {.position = {panel.width / 2, panel.height + kBubble.height / 2}, .z = 3, .name = "operateTip"},
        format("studioUi/chat/chat_bg_%d.png", seat.index() < kFirstLeftSeat ? 0 : 1), kBubble);
    bubble.setInsets({.left = 16, .top = 10, .right = 16, .bottom = 10});

    auto& word = bubble.addAt<Sprite>({.position = kBubble.center()}, "studioUi/gameMain/SH_action_font-hd.png");
    const auto index = static_cast<size_t>(tip);
    const float width = word.size().width / kTipSounds.size();
    // The words lie side by side in equal cells. In a picture 500 wide, index 2 would start at
    // 200.
    word.setTextureRect({width * static_cast<float>(index), 0, width, word.size().height});
    bubble.runAction(act::sequence(act::fadeOut(1.5F), act::removeSelf()));
    playSound(kTipSounds[index]);
}

// The player's cards are turned down but stay in m_cards, so that the number of cards dealt and
// the score at the end still come out right. Being marked as not playing keeps the chair out of
// later deals and out of the final showing of hands.
void GameLayer::onGameSceneGiveUp(const CMD_S_GiveUp& giveUp)
{
    m_playing[giveUp.chair] = false;
    m_limits.maxScore = giveUp.maxScore;
    m_limits.turnMax = giveUp.turnMax;
    showLimits();
    addOperateTip(giveUp.chair, Tip::GiveUp);
    for (CardSprite* card : seatOf(giveUp.chair).cards())
        card->turnDown();
    // When the server names the same chair again, there is no next turn to wait for.
    passTurn(giveUp.current == giveUp.chair ? kNoChair : giveUp.current);
}

// Starts a new round of stakes. A message that would make a hand larger than kHandSize is dropped
// as a whole, before anything has changed.
void GameLayer::onGameSceneSendCard(const CMD_S_SendCard& deal)
{
    if (cardsDealt() + deal.rounds.size() > kHandSize)
        return;
    m_limits.turnMax = deal.turnMax;
    m_highestStake = m_lastStake = 0;
    hideRoundStakes();
    for (const ByChair<Card>& round : deal.rounds) {
        // Counts the remaining players rather than chairs, so there is no pause for those who are
        // out. It restarts for each round in the message, so several rounds fly in together.
        int order = 0;
        for (Chair chair = 0; chair < kChairs; ++chair) {
            if (m_playing[chair])
                dealCard(chair, round[chair], order++);
        }
    }
    passTurn(deal.current);
}

void GameLayer::onGameSceneEnd(const CMD_S_GameEnd& end)
{
    m_gameRunning = false;
    // Ends the peeking, since letting go of a touch would otherwise turn the revealed card down
    // again.
    m_hiddenCard = {};
    playSound("GAME_END");
    ui::get(root(), "totalNumBg").setVisible(false);
    hideRoundStakes();
    passTurn(kNoChair);
    // passTurn() has just stopped all timers. This one gives the own user the time to get ready
    // for the next game.
    runTimer(ownChair());
    showStartButton(true);

    for (Chair chair = 0; chair < kChairs; ++chair) {
        const int64_t score = end.scores[chair];
        if (score > 0)
            m_winner = chair;
        if (score != 0)
            settleGold(chair, score);
        // A chair without cards took no part and shows no score, though a change of its gold is
        // still booked above.
        if (m_cards[chair].empty())
            continue;
        showScore(chair, score);
        // Hands are shown for those who stayed in and whose hidden card was sent. The own one is
        // taken from the hand as it was dealt.
        if (m_playing[chair] && end.hiddenCards[chair] != kNoCard)
            showHand(chair, chair == ownChair() ? m_cards[chair].front() : end.hiddenCards[chair]);
    }
    // A user who only watched hears neither the winning nor the losing sound.
    if (!m_cards[ownChair()].empty())
        playResultSound(m_winner == ownChair());
    flyChipsTo(m_winner);
}

// Turns up the hidden card, which is the first one in the card area, and names the hand. It works
// on a copy, so m_cards keeps the order of dealing when the copy is sorted.
void GameLayer::showHand(Chair chair, Card hiddenCard)
{
    constexpr Size kLabel{159, 40};
    const Seat& seat = seatOf(chair);
    seat.cards().front()->showFace(hiddenCard);
    std::vector<Card> hand = m_cards[chair];
    hand.front() = hiddenCard;
    // A hand with a card that is not known cannot be rated, so it gets no label.
    if (!std::ranges::all_of(hand, isSuitCard))
        return;
    CGameLogic::SortCardList(hand);
    // Genres are counted from 1 and the labels in the picture from 0: genre 3 is cut out at x =
    // 318.
    const int cell = static_cast<int>(CGameLogic::GetCardGenre(hand)) - 1;
    // Sits near the middle of the cards, using whole steps: five cards give 5 / 2 + 2 = 4 steps,
    // which is 90.
    const Vec2 place(static_cast<float>(cardsDealt() / 2 + 2) * kCardStep, 49.5F);
    seat.cardArea().addAt<Sprite>({.position = place, .z = 2, .name = "handType"},
                                  "studioUi/gameMain/SH_card_type-hd.png", Rect({cell * kLabel.width, 0}, kLabel));
}

void GameLayer::showLimits()
{
    ui::get<AtlasLabel>(root(), "maxNum").setText(getScoreWithLength(m_limits.maxScore, 10));
}

void GameLayer::showTotal()
{
    ui::get(root(), "totalNumBg").setVisible(true);
    ui::setText(root(), "totalNum", std::to_string(totalStakes()));
}

// "addBg_2" holds what a seat has staked in this round, in contrast to "addBg" with its total for
// the game.
void GameLayer::hideRoundStakes()
{
    for (const Seat& seat : seats())
        seat.part("addBg_2").setVisible(false);
}

} // namespace gswz_game
