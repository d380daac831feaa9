/*
 * Turns the raw messages of the table into typed records and hands each to the game layer. The sub
 * command or the game status picks three things at once: the decoder, the phase that the table
 * enters, and the method that takes the record. Running messages go through `deliver`, and the
 * state sent to a client that joins or returns goes through `restore`. The handlers here log the
 * chairs and then call the layer, which does the showing.
 */
#include "RivOrIdi/GameSceneUI/GameScene.h"

#include "engine/Files.h"

namespace ddz_game {
namespace {

using namespace landlord;
using engine::format;
using engine::logInfo;

constexpr table::TableTraits kTable{.level = "RivOrIdi",
                                    .leave = table::kCardTableLeave,
                                    .chairQuery = table::ChairQuery::EachChair,
                                    .hornStripY = 535};

} // namespace

// The resource list is made while the base's arguments are evaluated, so the search paths are in
// place before the base is constructed. No object exists at that point, which is why
// `uiAsynLoadResource` has to stay static.
GameScene::GameScene() : TableScene(kTable, uiAsynLoadResource()) {}

UIResourceList GameScene::uiAsynLoadResource()
{
    // The order matters: each folder goes in front of those before it, so the HD folder, added
    // last, is searched before the plain one.
    for (const char* folder : {"RXRivOrIdi/", "RXRivOrIdi/HD/"})
        engine::files().addSearchPath(engine::files().writablePath() + folder, true);
    using Resource = tagUIResourceParam;
    return {Resource::sheet("game/game"),
            Resource::picture("game/card.png"),
            Resource::sheet("game/brow"),
            Resource::picture("game/addnum.png"),
            Resource::picture("game/jiaof.png"),
            Resource::picture("game/subnum.png"),
            Resource::picture("game/game_timenum.png"),
            Resource::sheet("game/prize/Prize"),
            Resource::sheet("animation/animation")};
}

void GameScene::onHandleGameMsg(uint16_t sub, wire::Reader in)
{
    // The bids still belong to `Choosing`; the table turns to `Playing` only with `GameBanker`,
    // which names the landlord. A sub command without a case, such as the client's own 1 to 3, is
    // ignored.
    switch (Sub{sub}) {
    case Sub::StartGame:
        return deliver(CMD_S_StartGame::decode(in), Phase::Choosing, &GameScene::onGetStartGame);
    case Sub::UserCallScore:
        return deliver(CMD_S_CallScore::decode(in), Phase::Choosing, &GameScene::onGetCallScore);
    case Sub::GameBanker:
        return deliver(CMD_S_GameBanker::decode(in), Phase::Playing, &GameScene::onGetGameBanker);
    case Sub::UserOutCards:
        return deliver(CMD_S_UserOutCards::decode(in), Phase::Playing, &GameScene::onGetUserOutCards);
    case Sub::UserPass:
        return deliver(CMD_S_UserPass::decode(in), Phase::Playing, &GameScene::onGetUserPass);
    case Sub::GameOver:
        return deliver(CMD_S_GameOver::decode(in, kGameOverLayout), Phase::Ended, &GameScene::onGetGameOver);
    default:
        return;
    }
}

void GameScene::onGetStartGame(const CMD_S_StartGame& start)
{
    logInfo(format("游戏开始:叫分--%d,实际椅子--%d;当前玩家--%d,实际椅子--%d,", seatNumber(start.firstCaller),
                   start.firstCaller, seatNumber(start.current), start.current));
    layer().startGame(start);
}

void GameScene::onGetCallScore(const CMD_S_CallScore& call)
{
    logInfo(format("叫分:已叫分玩家--%d,实际椅子--%d;叫分--%d,当前玩家--%d,实际椅子--%d;", seatNumber(call.caller),
                   call.caller, call.bid, seatNumber(call.current), call.current));
    layer().updateCallBanker(call);
}

void GameScene::onGetGameBanker(const CMD_S_GameBanker& banker)
{
    logInfo(format("庄家--%d,实际椅子--%d;分数--%d,当前玩家--%d,实际椅子--%d", seatNumber(banker.banker), banker.banker,
                   banker.bid, seatNumber(banker.current), banker.current));
    layer().updateGameBanker(banker);
}

void GameScene::onGameScene(uint8_t status, wire::Reader in)
{
    // A status outside the four matches no case and changes nothing. `Ended` decodes no record, it
    // only sets the phase. `Playing` needs the own chair, because that decides which hand is read
    // with faces.
    switch (GameStatus{status}) {
    case GameStatus::Free:
        return restore(CMD_S_SceneFree::decode(in), Phase::Free, &GameLayer::updateOnGameStateFree);
    case GameStatus::Calling:
        return restore(CMD_S_SceneCallScore::decode(in), Phase::Choosing, &GameLayer::restoreCalling);
    case GameStatus::Playing:
        return restore(CMD_S_ScenePlaying::decode(in, ownChair()), Phase::Playing, &GameLayer::restorePlaying);
    case GameStatus::Ended:
        return layer().beginRestore(Phase::Ended);
    }
}

} // namespace ddz_game
