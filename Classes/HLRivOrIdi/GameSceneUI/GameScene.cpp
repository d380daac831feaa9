/*
 * Turns the raw messages of the variant's server into calls on the table layer. A message is
 * decoded by its number, handed on together with the phase that it belongs to, logged, and passed
 * to the layer's update method. When the player comes back to a table, `onGameScene` takes the
 * record for the current status instead and picks the matching restore method. The scene holds no
 * round state of its own here; that lies in the layer.
 */
#include "HLRivOrIdi/GameSceneUI/GameScene.h"

namespace hlland_game {
namespace {

using namespace landlord;
using engine::format;
using engine::logInfo;

constexpr table::TableTraits kTable{.leave = table::kCardTableLeave,
                                    .chairQuery = table::ChairQuery::EachChair,
                                    .relogon = table::Relogon::AskForScene};

/// Nobody bids points in this game.
constexpr int kCalledScore = 1;

/// The seconds used of calling and of robbing, which head the records of both phases.
void logPhaseTimes(wire::Reader in)
{
    // Reads by offset from its own copy of the reader, so the record can still be decoded from its
    // first byte afterwards.
    logInfo(format("叫分时间:%d，抢分时间:%d", in.u8(0), in.u8(1)));
}

} // namespace

// The list is made before the base class is constructed, so `uiAsynLoadResource` must not use any
// member.
GameScene::GameScene() : TableScene(kTable, uiAsynLoadResource()) {}

UIResourceList GameScene::uiAsynLoadResource()
{
    using Resource = tagUIResourceParam;
    return {Resource::sheet("game/game"),
            Resource::picture("game/card.png"),
            Resource::picture("game/card_small.png"),
            Resource::picture("game/card_mini.png"),
            Resource::sheet("game/brow"),
            Resource::picture("game/game_timenum.png"),
            Resource::sheet("animation/animation")};
}

void GameScene::onHandleGameMsg(uint16_t sub, wire::Reader in)
{
    // A number that the variant does not know falls through to the default and is ignored. A new
    // message needs its decoder, its phase and its handler here.
    switch (Sub{sub}) {
    case Sub::GameStart:
        return deliver(CMD_S_GameStart::decode(in), Phase::Choosing, &GameScene::onGetStartGame);
    case Sub::UserCallBanker:
        return deliver(CMD_S_CallBanker::decode(in), Phase::Choosing, &GameScene::onGetCallBanker);
    case Sub::UserRodBanker:
        return deliver(CMD_S_RodBanker::decode(in), Phase::Choosing, &GameScene::onGetRodBanker);
    case Sub::BankerInfo:
        return deliver(CMD_S_BankerInfo::decode(in), Phase::Playing, &GameScene::onGetGameBanker);
    case Sub::UserDoubleScore:
        return deliver(CMD_S_DoubleScore::decode(in), Phase::Choosing, &GameScene::onGetDoubleScore);
    case Sub::ValidCard:
        // A hand may be shown in any phase, and leaves the phase as it is.
        if (const auto shown = CMD_S_ValidCard::decode(in); accepts(shown))
            onGetValidCard(*shown);
        return;
    case Sub::StartOutCard:
        return deliver(CMD_S_StartOutCard::decode(in), Phase::Playing, &GameScene::onGetStartOutCards);
    case Sub::OutCard:
        return deliver(CMD_S_OutCard::decode(in), Phase::Playing, &GameScene::onGetUserOutCards);
    case Sub::PassCard:
        return deliver(CMD_S_PassCard::decode(in), Phase::Playing, &GameScene::onGetUserPass);
    case Sub::GameConclude:
        // The conclusion's decoder is told this variant's layout, as the record type is not the
        // variant's own.
        return deliver(CMD_S_GameConclude::decode(in, kConcludeLayout), Phase::Ended, &GameScene::onGetGameOver);
    default:
        return;
    }
}

void GameScene::onGetStartGame(const CMD_S_GameStart& start)
{
    // Logs the seat number beside the raw chair, so that a line can be matched both with the
    // screen and with the messages.
    logInfo(format("游戏开始:叫分--%d,实际椅子--%d;当前玩家--%d,实际椅子--%d,", seatNumber(start.firstCaller),
                   start.firstCaller, seatNumber(start.current), start.current));
    layer().startGame(start);
}

void GameScene::onGetCallBanker(const CMD_S_CallBanker& call)
{
    logInfo(format("叫地主:已叫玩家--%d,实际椅子--%d;是否叫地主--%d,当前玩家--%d,实际椅子--%d;",
                   seatNumber(call.player), call.player, static_cast<int>(call.answer), seatNumber(call.current),
                   call.current));
    layer().updateCallBanker(call);
}

void GameScene::onGetRodBanker(const CMD_S_RodBanker& rob)
{
    logInfo(format("抢地主:庄家--%d,当前玩家--%d,抢地主玩家--%d,是否抢--%d", rob.banker, rob.current, rob.player,
                   static_cast<int>(rob.answer)));
    // The layer gets the message whole, because it needs the answer, the robber and the present
    // landlord together to tell who leads the robbing.
    layer().updateRodBanker(rob);
}

void GameScene::onGetGameBanker(const CMD_S_BankerInfo& banker)
{
    logInfo(format("庄家--%d,实际椅子--%d;分数--%d,当前玩家--%d,实际椅子--%d", seatNumber(banker.banker), banker.banker,
                   kCalledScore, seatNumber(banker.current), banker.current));
    // Logs the server's type beside the one worked out from the cards, so a difference between the
    // two shows up. The layer displays the server's.
    logInfo(format("底牌类型%d,loigc:%d,倍数:%d", banker.bottomType,
                   static_cast<int>(GetBackCardType(banker.bottomCards)), banker.bottomTimes));
    layer().updateGameBanker(banker);
}

void GameScene::onGetDoubleScore(const CMD_S_DoubleScore& doubling)
{
    logInfo(format("加倍:当前玩家--%d,是否加倍--%d", doubling.player, static_cast<int>(doubling.answer)));
    layer().updateDoubleScore(doubling);
}

void GameScene::onGetValidCard(const CMD_S_ValidCard& shown)
{
    logInfo(format("明牌:用户--%d, 倍数:%d", shown.player, shown.shownTimes));
    layer().updateUserValidCards(shown);
}

void GameScene::onGetStartOutCards(const CMD_S_StartOutCard& start)
{
    logInfo(format("开始出牌:庄家--%d,当前玩家--%d", start.banker, start.current));
    layer().updateStartOutCards(start);
}

void GameScene::onGameScene(uint8_t status, wire::Reader in)
{
    // There is no default: a status that is not listed restores nothing.
    switch (GameStatus{status}) {
    case GameStatus::Free:
        return restore(CMD_S_StatusFree::decode(in), Phase::Free, &GameLayer::updateOnGameStateFree);
    case GameStatus::Calling:
        // The two times are logged apart from the decoding, before the record is read as a whole.
        logPhaseTimes(in);
        // The records of calling, robbing, doubling and playing are read by types of their own,
        // but the layer takes each of them as a `RestoredGame`. The own chair is handed to them
        // for the decoding.
        return restore(CMD_S_StatusCall(in, ownChair()), Phase::Choosing, &GameLayer::restoreCalling);
    case GameStatus::Robbing:
        logPhaseTimes(in);
        return restore(CMD_S_StatusRod(in, ownChair()), Phase::Choosing, &GameLayer::restoreRobbing);
    case GameStatus::Doubling:
        return restore(CMD_S_StatusDouble(in, ownChair()), Phase::Choosing, &GameLayer::restoreDoubling);
    case GameStatus::Playing:
        return restore(CMD_S_StatusPlay(in, ownChair()), Phase::Playing, &GameLayer::restorePlaying);
    case GameStatus::Ended:
        // No record is read for a finished round; the layer is just put into that phase.
        return layer().beginRestore(Phase::Ended);
    }
}

} // namespace hlland_game
