#include "RivOrIdi/GameSceneUI/GameScene.h"

#include "engine/Files.h"

namespace ddz_game {
namespace {

using namespace landlord;

constexpr table::TableTraits kTable{.level = "RivOrIdi",
                                    .leave = table::kCardTableLeave,
                                    .chairQuery = table::ChairQuery::EachChair,
                                    .hornStripY = 535};

} // namespace

GameScene::GameScene() : TableScene(kTable, uiAsynLoadResource()) {}

UIResourceList GameScene::uiAsynLoadResource()
{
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

void GameScene::onGameMessage(uint16_t sub, wire::Reader in)
{
    switch (Sub{sub}) {
    case Sub::StartGame:
        return deliver(CMD_S_StartGame::decode(in), Phase::Choosing, &GameLayer::startGame);
    case Sub::UserCallScore:
        return deliver(CMD_S_CallScore::decode(in), Phase::Choosing, &GameLayer::updateCallBanker);
    case Sub::GameBanker:
        return deliver(CMD_S_GameBanker::decode(in), Phase::Playing, &GameLayer::updateGameBanker);
    case Sub::UserOutCards:
        return deliver(CMD_S_OutCard::decode(in), Phase::Playing, &GameLayer::updateUserOutCards);
    case Sub::UserPass:
        return deliver(CMD_S_PassCard::decode(in), Phase::Playing, &GameLayer::updateUserPass);
    case Sub::GameOver:
        return deliver(CMD_S_GameConclude::decode(in, kGameOverLayout), Phase::Ended, &GameLayer::updateGameOver);
    default:
        return;
    }
}

void GameScene::onGameScene(uint8_t status, wire::Reader in)
{
    switch (GameStatus{status}) {
    case GameStatus::Free:
        return restore(CMD_S_StatusFree::decode(in), Phase::Free, &GameLayer::updateOnGameStateFree);
    case GameStatus::Calling:
        return restore(CMD_S_SceneCallScore::decode(in), Phase::Choosing, &GameLayer::restoreCalling);
    case GameStatus::Playing:
        return restore(CMD_S_ScenePlaying::decode(in, ownChair()), Phase::Playing, &GameLayer::restorePlaying);
    case GameStatus::Ended:
        return layer().beginRestore(Phase::Ended);
    }
}

} // namespace ddz_game
