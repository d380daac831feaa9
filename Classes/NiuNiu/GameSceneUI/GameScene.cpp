/*
 * Fits the shared banker table scene to this game. The two constant descriptions and the picture
 * list go to the base at construction, and the layer added there is the one the base reaches
 * through screen(). Chat lines go to that same layer, and leaving the table builds a new lobby
 * scene.
 */
#include "NiuNiu/GameSceneUI/GameScene.h"

#include "NiuNiu/GameSceneUI/GameLayer.h"
#include "NiuNiu/PlazaSceneUI/Lobby.h"

namespace nn_game {
namespace {

constexpr table::TableTraits kTraits{.level = "niu4",
                                     .leave = table::kCardTableLeave,
                                     .chairQuery = table::ChairQuery::EachChair,
                                     .relogon = table::Relogon::AskForScene,
                                     .hornStripY = 535};
// The later positions follow on without gaps: 5 + 8 = 13 for the bets, 13 + 4 * 8 = 45 for the
// banker, 45 + 2 = 47 for the hands. Another number of chairs would move whatever lies behind the
// bets.
constexpr bull::RecordLayout kRecords{
    .chairs = 4, .bet = 2, .scores = 32, .dynamicJoin = 4, .maximum = 5, .bets = 13, .banker = 45, .hands = 47};

UIResourceList resources()
{
    return {tagUIResourceParam::picture("game/card.png"), tagUIResourceParam::picture("game/game_cardtype.png"),
            tagUIResourceParam::sheet("game/brow")};
}

} // namespace

GameScene::GameScene() : BankerScene(kTraits, resources(), kRecords), m_layer(add<GameLayer>(*this)) {}

bull::BankerTable& GameScene::screen() const
{
    return m_layer;
}

void GameScene::showChat(Chair chair, const tagChatRecord& line)
{
    m_layer.showChat(chair, line);
}

void GameScene::replaceScene()
{
    table::goToLobby(PlazaScene::createScene(), {engine::Transition::Kind::ProgressInOut, 0.25F});
}

} // namespace nn_game
