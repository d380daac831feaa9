#include "HLRivOrIdi/GameSceneUI/GameScene.h"

namespace hlland_game {
namespace {

using namespace landlord;

constexpr table::TableTraits kTable{.leave = table::kCardTableLeave,
                                    .chairQuery = table::ChairQuery::EachChair,
                                    .relogon = table::Relogon::AskForScene};

} // namespace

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

void GameScene::onGameMessage(uint16_t sub, wire::Reader in)
{
    switch (Sub{sub}) {
    case Sub::GameStart:
        return deliver(CMD_S_GameStart::decode(in), Phase::Choosing, &GameLayer::startGame);
    case Sub::UserCallBanker:
        return deliver(CMD_S_CallBanker::decode(in), Phase::Choosing, &GameLayer::updateCallBanker);
    case Sub::UserRodBanker:
        return deliver(CMD_S_RodBanker::decode(in), Phase::Choosing, &GameLayer::updateRodBanker);
    case Sub::BankerInfo:
        return deliver(CMD_S_BankerInfo::decode(in), Phase::Playing, &GameLayer::updateGameBanker);
    case Sub::UserDoubleScore:
        return deliver(CMD_S_DoubleScore::decode(in), Phase::Choosing, &GameLayer::updateDoubleScore);
    case Sub::ValidCard:
        // A hand may be shown in any phase, and leaves the phase as it is.
        if (const auto shown = CMD_S_ValidCard::decode(in); accepts(shown))
            layer().updateUserValidCards(*shown);
        return;
    case Sub::StartOutCard:
        return deliver(CMD_S_StartOutCard::decode(in), Phase::Playing, &GameLayer::updateStartOutCards);
    case Sub::OutCard:
        return deliver(CMD_S_OutCard::decode(in), Phase::Playing, &GameLayer::updateUserOutCards);
    case Sub::PassCard:
        return deliver(CMD_S_PassCard::decode(in), Phase::Playing, &GameLayer::updateUserPass);
    case Sub::GameConclude:
        return deliver(CMD_S_GameConclude::decode(in, kConcludeLayout), Phase::Ended, &GameLayer::updateGameOver);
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
        return restore(CMD_S_StatusCall(in, ownChair()), Phase::Choosing, &GameLayer::restoreCalling);
    case GameStatus::Robbing:
        return restore(CMD_S_StatusRod(in, ownChair()), Phase::Choosing, &GameLayer::restoreRobbing);
    case GameStatus::Doubling:
        return restore(CMD_S_StatusDouble(in, ownChair()), Phase::Choosing, &GameLayer::restoreDoubling);
    case GameStatus::Playing:
        return restore(CMD_S_StatusPlay(in, ownChair()), Phase::Playing, &GameLayer::restorePlaying);
    case GameStatus::Ended:
        return layer().beginRestore(Phase::Ended);
    }
}

} // namespace hlland_game
