/*
 * Runs the table of a three-card game from the server's records. A start record or a scene record
 * of a running game resets everything through setUpGame; later records change stakes, looks and
 * players, and passTurn moves the clock and the controls on. A comparison carries two hands to the
 * middle, and its delayed steps break the loser's cards, send the hands home and resume the turn.
 * Those steps outlive the handler that started them, so a new game must cancel them and a game end
 * must stop the resuming one. Comparisons may overlap, which is why holds and places are kept per
 * chair.
 */
#include "duel/zjh/GameLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "duel/zjh/Lobby.h"
#include "engine/Log.h"
#include "table/Deliver.h"
#include "table/GameClockNode.h"

using namespace engine;
using namespace duel;

namespace zjh_game {

namespace {

constexpr DuelTraits kTable{
    .session = {.level = "zjh",
                .leave = table::kQuietLeave,
                .chairQuery = table::ChairQuery::OtherChairs,
                .musicAfter = "sound_res/LOAD_BACK.wav",
                .hornStripY = 430,
                // The strip passes over the upper seats; the plate of the table's tips keeps it readable there.
                .hornBacking = "game_res/clew_box.png"},
    .layout = "studioUi/gameLayer.json",
    .seat = {.headOffset = {2, 19}, .ownNameMargin = 38, .keepsUser = true},
    .card = {.sheet = "card2.png", .back = CardSprite::kLooseBack, .hasLooseFrames = true},
    .chip = {.picture = "studioUi/game/%dchip.png", .pile = {572, 322}},
    .dealSeconds = 0.12F,
    .chat = {.longestInput = 42, .longestLine = 42},
    .settings = {.background = "setting_res/setbak.png", .folder = "setting_res/", .z = 100},
};

constexpr float kCardWidth = 89;
constexpr float kDealInterval = 0.096F;
constexpr float kCompareMoveSeconds = 0.8F;
constexpr float kComparePauseSeconds = 2;
constexpr char kResumeKey[] = "resumePlay";
/// Where the hands of a comparison meet: the first two chairs' sides, and a third place for a chair that a second
/// comparison brings in while the first still holds both.
constexpr std::array<Vec2, 3> kDuelPlaces{{{368, 320}, {768, 320}, {568, 465}}};
/// The end of each comparison under way, on the layer; and the moves of the hands to and from the middle.
constexpr int kTagDuelEnds = 1;
// The area of a hand and each of its cards run their own action under this tag.
constexpr int kTagDuelMove = 2;

/// Each loser's cards break on their own timer, so that a comparison soon after another does not cancel the first.
std::string breakKey(Chair loser)
{
    return "breakLoser" + std::to_string(loser);
}

} // namespace

GameLayer::GameLayer()
    : DuelTable(kTable), m_countdown(add<table::Countdown>([this](int left) { secondSchedule(left); }))
{
}

void GameLayer::init()
{
    DuelTable::init();
    // The home places are taken before a comparison can move a hand; setUpGame and endDuel put the
    // hands back there.
    for (const Seat& seat : seats())
        m_cardPlaces[seat.index()] = seat.cardArea().position();
    uiLayerinit();
}

void GameLayer::replaceScene()
{
    const bool allocates = HallDataMgr::getInstance().room.isAntiCheat();
    table::goToLobby(allocates ? DistributeLayer::createScene() : DeskLayer::createScene());
}

void GameLayer::setUserInfo(Node& panel, const UserData& user)
{
    showIdentity(panel, user, {185, 248}, 210);
    // Any value but the woman's shows the man's picture, so that the file name is always one of
    // two.
    const int gender = user.gender == kGenderWoman ? kGenderWoman : kGenderMan;
    ui::get<Sprite>(panel, "genderImg").setPicture(format("player_gender_%d.png", gender));
    ui::setText(panel, "idNum", std::to_string(user.userId));
    // Widened first, since the sum of the counts and the product by 100 could overflow 32 bits.
    // The rate is cut off, not rounded: 3 wins in 7 games give 300 / 7 = 42. A player without
    // games gets 0.
    const int64_t games = int64_t{user.wins} + user.losses + user.draws;
    const auto rate = static_cast<int>(games == 0 ? 0 : 100 * int64_t{user.wins} / games);
    ui::setText(panel, "winContent", format("%d%% %u胜 %u负 %u平", rate, user.wins, user.losses, user.draws));
}

void GameLayer::onOwnReady(bool entering)
{
    if (entering)
        openScondCountByChairId(ownChair());
    else
        closeScondCount();
}

void GameLayer::onGameMessage(uint16_t sub, wire::Reader in)
{
    switch (ServerSub{sub}) {
    case ServerSub::GameStart:
        return table::deliver(in, *this, &GameLayer::onGameSceneStart);
    case ServerSub::AddScore:
        return table::deliver(in, *this, &GameLayer::onGameSceneAddScore);
    case ServerSub::GiveUp:
        return table::deliver(in, *this, &GameLayer::onGameSceneGiveUp);
    case ServerSub::GameEnd:
        return table::deliver(in, *this, &GameLayer::onGameSceneEnd);
    case ServerSub::CompareCard:
        return table::deliver(in, *this, &GameLayer::onGameSceneCompareCard);
    case ServerSub::LookCard:
        return table::deliver(in, *this, &GameLayer::onGameSceneLookCard);
    case ServerSub::PlayerExit:
        return table::deliver(in, *this, &GameLayer::onGameScenePlayerExit);
    // Taken without effect: the hands are dealt by setUpGame, and the faces come with the look and
    // end records.
    case ServerSub::SendCard:
        return;
    }
}

void GameLayer::onGameScene(uint8_t status, wire::Reader in)
{
    // Any other status leaves the table as it is. Playing and ending share one record.
    if (GameStatus{status} == GameStatus::Free)
        onGameSceneFree();
    else if (GameStatus{status} == GameStatus::Playing || GameStatus{status} == GameStatus::Ending)
        table::deliver(in, *this, &GameLayer::onGameScenePlay);
}

void GameLayer::onGameSceneFree()
{
    showStartButton(true);
    showTotal(0);
    openScondCountByChairId(ownChair());
}

void GameLayer::onGameScenePlay(const CMD_S_StatusPlay& status)
{
    // This must come first: it clears the table and deals the backs that the loop below marks as
    // looked at or broken.
    setUpGame(status.game, status.bets);
    // Only an own stake makes this the player's game; somebody who joined during the game is just
    // watching.
    m_gameRunning = m_stakes[ownChair()] > 0;
    for (Chair chair = 0; chair < kChairs; ++chair) {
        setLooked(chair, status.looked[chair]);
        if (!m_playing[chair])
            breakCards(chair);
    }
    showTotal(totalStakes());
    passTurn(status.game.current);
}

void GameLayer::onGameSceneStart(const CMD_S_GameStart& start)
{
    playSound("GAME_START");
    ByChair<int64_t> antes{};
    // The record names only the cell score, so the first stakes are built here: one cell for each
    // chair that plays, nothing for the others.
    for (Chair chair = 0; chair < kChairs; ++chair)
        antes[chair] = start.playing[chair] ? start.lCellScore : 0;
    setUpGame(start, antes);
    m_gameRunning = true;
    // Drawn once, so that the antes of all players look alike.
    const int chip = randomChip();
    for (Chair chair = 0; chair < kChairs; ++chair) {
        setLooked(chair, false);
        if (m_playing[chair])
            addChip(seatOf(chair).placeOf("addBg"), chip);
    }
    showTotal(totalStakes() * start.currentTimes);
    passTurn(start.current);
}

void GameLayer::setUpGame(const CMD_S_GameStart& game, const ByChair<int64_t>& bets)
{
    clearTable();
    // Steps left from the last game would otherwise break cards, move hands or pass the turn in
    // this one.
    cancelComparison();
    hideControls();
    m_game = game;
    m_playing = game.playing;
    m_turnedUp = {};
    m_stakes = bets;
    showAddAmounts();

    const auto players = static_cast<int>(std::ranges::count(m_playing, true));
    int order = 0;
    for (Chair chair = 0; chair < kChairs; ++chair) {
        const Seat& seat = seatOf(chair);
        // A hand may still be on its way to or from the middle. Without the stop, the running move
        // would carry it off again after it is set in its place.
        seat.cardArea().stopAllActions();
        seat.cardArea().setPosition(m_cardPlaces[seat.index()]);
        seat.part("bankImg").setVisible(chair == game.banker);
        // A chair that has given up keeps its stake on the table and so still gets a hand, which
        // onGameScenePlay then breaks.
        if (m_playing[chair] || bets[chair] != 0) {
            seat.showStake(std::to_string(bets[chair]));
            dealHand(chair, order++, players);
        }
    }
}

void GameLayer::dealHand(Chair chair, int order, int players)
{
    const Vec2 middle = seatOf(chair).cardArea().size().center();
    // The cards go round the table one by one. With three players, the second card of the third
    // one has order 2 and index 1 and waits 2 + 1 * 3 = 5 intervals, or 0.48 seconds. Neighbours
    // overlap by half a card: the first three lie at -44.5, 0 and 44.5 from the middle.
    for (int index = 0; index < static_cast<int>(kHandSize); ++index) {
        addCard(chair, {.place = middle + Vec2((index - 1) * kCardWidth / 2, 0),
                        .delay = kDealInterval * static_cast<float>(order + index * players),
                        .scale = cardScale(chair)});
    }
}

void GameLayer::passTurn(Chair chair)
{
    m_game.current = chair;
    openScondCountByChairId(chair);
    // While a comparison is marked the controls are held back; the resume timer clears the mark
    // and then calls this again.
    if (chair == ownChair() && !m_bIsCompare)
        presentButtomBtn();
}

void GameLayer::onGameSceneAddScore(const CMD_S_AddScore& stake)
{
    m_game.currentTimes = stake.currentTimes;
    // The record carries what was added, not the new total, so each one must be counted exactly
    // once.
    m_stakes[stake.chair] = bounded(m_stakes[stake.chair] + stake.amount);
    const Seat& seat = seatOf(stake.chair);
    seat.showStake(std::to_string(m_stakes[stake.chair]));
    addChip(seat.placeOf("addBg"), randomChip());
    showTotal(totalStakes());
    playSound("ADD_SCORE");
    passTurn(stake.current);
}

void GameLayer::onGameSceneGiveUp(const CMD_S_GiveUp& giveUp)
{
    // Giving up is leaving the game with a sound, and for the own chair without controls.
    onGameScenePlayerExit(giveUp);
    if (giveUp.chair == ownChair())
        hideControls();
    playSound("GIVE_UP");
}

void GameLayer::onGameScenePlayerExit(const CMD_S_PlayerExit& exit)
{
    m_playing[exit.chair] = false;
    setLooked(exit.chair, false);
    seatOf(exit.chair).part("arrowImg").setVisible(false);
    breakCards(exit.chair);
}

void GameLayer::onGameSceneLookCard(const CMD_S_LookCard& look)
{
    setLooked(look.chair, true);
    // The table learns that somebody has looked, but only the own cards are turned over.
    if (look.chair == ownChair())
        showFaces(look.chair, look.cards);
}

void GameLayer::onGameSceneCompareCard(const CMD_S_CompareCard& comparison)
{
    logInfo(format("CompareCard wCurUser %d", comparison.current));
    closeScondCount();
    hideChoiceMarks();
    playEffect("vs_animate", "vs_01.png", kCompareMoveSeconds);
    m_playing[comparison.loser] = false;
    // Only stored for now: the clock and the controls wait until the hands have met, and the
    // resume timer passes the turn to this chair.
    m_game.current = comparison.current;

    // Counts the comparisons that hold each hand, so that the end of one does not send home a hand
    // that another still needs. A hand already in the middle is counted too, although it does not
    // move.
    for (const Chair chair : comparison.chairs)
        ++m_duelHolds[chair];
    for (size_t side = 0; side < comparison.chairs.size(); ++side) {
        const Chair chair = comparison.chairs[side];
        // A hand that an earlier comparison still holds in the middle stays where it is.
        if (m_duelPlace[chair])
            continue;
        const size_t place = freeDuelPlace(side);
        m_duelPlace[chair] = place;
        // In the middle both hands have full size, whatever their seats use. The own one stands 22
        // lower.
        moveCards(chair, kDuelPlaces[place] - Vec2(0, chair == ownChair() ? 22 : 0), 1);
    }
    // Every comparison ends by its own action with its own pair of chairs, 0.8 + 2 = 2.8 seconds
    // after it began.
    runAction(act::sequence(act::delay(kCompareMoveSeconds + kComparePauseSeconds),
                            [this, chairs = comparison.chairs] { endDuel(chairs); }),
              kTagDuelEnds);
    // A game that the comparison ends may show the loser's hand first; the broken backs must not cover it.
    scheduleOnce(breakKey(comparison.loser), kCompareMoveSeconds, [this, loser = comparison.loser] {
        if (!m_turnedUp[loser])
            breakCards(loser);
    });
    // One key serves all comparisons, so a later one restarts the wait and the turn resumes after
    // the last of them.
    scheduleOnce(kResumeKey, kCompareMoveSeconds + kComparePauseSeconds, [this] {
        m_bIsCompare = false;
        passTurn(m_game.current);
    });
}

size_t GameLayer::freeDuelPlace(size_t side) const
{
    // A hand at home has no place set and matches none.
    const auto isFree = [this](size_t place) { return std::ranges::count(m_duelPlace, place) == 0; };
    if (isFree(side))
        return side;
    // With two hands on places 0 and 1, a new comparison of the first of them with a third chair
    // finds side 1 taken and gives the newcomer place 2.
    for (size_t place = 0; place < kDuelPlaces.size(); ++place) {
        if (isFree(place))
            return place;
    }
    // Two comparisons of four chairs under way at once: the fourth hand shares its side with another.
    return side;
}

void GameLayer::endDuel(const std::array<Chair, 2>& chairs)
{
    for (const Chair chair : chairs) {
        // The test for zero comes first, so that the count cannot run below it. With two holds,
        // the first end leaves one and the hand stays; the second takes it home.
        if (m_duelHolds[chair] == 0 || --m_duelHolds[chair] > 0)
            continue;
        m_duelPlace[chair].reset();
        moveCards(chair, m_cardPlaces[seatOf(chair).index()], cardScale(chair));
    }
}

void GameLayer::moveCards(Chair chair, Vec2 to, float scale)
{
    // The area travels while each card scales on its own. Both take the same time, so they arrive
    // together.
    const Seat& seat = seatOf(chair);
    // A hand on its way home that another comparison takes turns back to the middle.
    seat.cardArea().stopAction(kTagDuelMove);
    seat.cardArea().runAction(act::moveTo(kCompareMoveSeconds, to), kTagDuelMove);
    for (CardSprite* card : seat.cards()) {
        card->stopAction(kTagDuelMove);
        card->runAction(act::scaleTo(kCompareMoveSeconds, scale), kTagDuelMove);
    }
}

void GameLayer::cancelComparison()
{
    m_bIsCompare = false;
    stopAction(kTagDuelEnds);
    // Holds or places left over would make the next game take a hand for one already in the middle
    // and not move it. The hands themselves are not moved here; setUpGame puts them home.
    m_duelHolds = {};
    m_duelPlace = {};
    for (Chair chair = 0; chair < kChairs; ++chair)
        unschedule(breakKey(chair));
    unschedule(kResumeKey);
}

void GameLayer::onGameSceneEnd(const CMD_S_GameEnd& end)
{
    m_gameRunning = false;
    playSound("GAME_END");
    m_bIsCompare = false;
    // Otherwise the turn would pass on in a finished game. The comparison's own end is left to
    // run, so the hands still go home, and a pending break is kept off the open hands by
    // `m_turnedUp`.
    unschedule(kResumeKey);
    // The result is what the table shows now; a versus burst still playing would stand over it.
    stopEffect("vs_animate");
    hideControls();
    showStartButton(true);

    const auto& opponents = end.compared[ownChair()];
    for (Chair chair = 0; chair < kChairs; ++chair) {
        // Only the flag is cleared; the eye on the table stays as it is.
        m_looked[chair] = false;
        const int64_t score = end.scores[chair];
        // A chair without a result is passed over: no score, no faces, no gold to settle.
        if (score == 0)
            continue;
        if (score > 0)
            m_winner = chair;
        // The room has sent the new gold already.
        settleGold(chair, 0);
        showScore(chair, score);
        // The player sees the own hand and those listed as compared with it; other hands stay
        // covered.
        if (chair == ownChair() || std::ranges::count(opponents, chair) > 0) {
            m_turnedUp[chair] = true;
            showFaces(chair, end.cards[chair]);
            showCardType(chair, end.cards[chair]);
        }
    }
    playResultSound(m_winner == ownChair());
    flyChipsTo(m_winner);
    openScondCountByChairId(ownChair());
}

void GameLayer::setLooked(Chair chair, bool looked)
{
    m_looked[chair] = looked;
    seatOf(chair).part("eye").setVisible(looked);
}

void GameLayer::breakCards(Chair chair)
{
    for (CardSprite* card : seatOf(chair).cards())
        card->changeDisplay(CardSprite::kBroken);
}

void GameLayer::showFaces(Chair chair, const Hand& hand)
{
    size_t index = 0;
    // The cards are taken in the order dealt. The hand must hold a card for each of them, as the
    // index is not checked.
    for (CardSprite* card : seatOf(chair).cards())
        card->showFace(hand[index++]);
}

void GameLayer::showCardType(Chair chair, Hand hand)
{
    constexpr Size kLabel{70, 35};
    // Sorts a copy, so the faces on the table keep the order in which they were sent.
    CGameLogic::SortCardList(hand);
    // The picture is a row of labels that begins with the pair. A type two steps above it gives
    // cell 2 and a left edge at 2 * 70 = 140; a type below the pair comes out negative and gets no
    // label.
    const int cell = static_cast<int>(CGameLogic::GetCardType(hand)) - static_cast<int>(CardType::Pair);
    if (cell < 0 || !std::ranges::all_of(hand, isSuitCard))
        return;
    // The offset shrinks with the cards: at scale 0.6 it is (48, 33).
    seatOf(chair).cardArea().addAt<Sprite>({.position = Vec2(80, 55) * cardScale(chair), .z = 2, .name = "handType"},
                                           "studioUi/game/jinhua_cardtype.png", Rect({cell * kLabel.width, 0}, kLabel));
}

float GameLayer::cardScale(Chair chair) const
{
    // The size of a hand at its seat; endDuel scales back to it after a comparison.
    return chair == ownChair() ? 1 : 0.6F;
}

void GameLayer::showTotal(int64_t total)
{
    ui::setText(root(), "totalBet", std::to_string(total));
}

} // namespace zjh_game
