/*
 * Joins the shared banker scene to the two-player screen. The constants go to BankerScene at
 * construction and settle how the table is left, how chairs are queried and how records are laid
 * out. The scene then drives the GameLayer through screen(), and the layer sends the player's
 * moves back through the scene it was given.
 */
#include "errenniuniu/GameSrc/GameScene.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "errenniuniu/GameSrc/GameLayer.h"
#include "errenniuniu/GameSrc/Lobby.h"

namespace ernn_game {
namespace {

constexpr table::LeaveTraits leaveTraits()
{
    table::LeaveTraits leave = table::kCardTableLeave;
    leave.force = table::LeaveTraits::Force::AlsoAfterPlain;
    leave.plainSeconds = 3;
    return leave;
}

constexpr table::TableTraits kTraits{.level = "niu2",
                                     .leave = leaveTraits(),
                                     .chairQuery = table::ChairQuery::EachChair,
                                     .relogon = table::Relogon::AskForScene,
                                     .hornStripY = 535};
constexpr bull::RecordLayout kRecords{
    .chairs = 2, .bet = 8, .scores = 16, .dynamicJoin = 2, .maximum = 8, .bets = 16, .banker = 32, .hands = 34};

UIResourceList resources()
{
    return {tagUIResourceParam::picture("game_res/image/card.png"),
            tagUIResourceParam::picture("game_res/image/game_cardtype.png")};
}

} // namespace

// BankerScene is complete before add runs, so the layer can take the scene as its message
// interface.
GameScene::GameScene() : BankerScene(kTraits, resources(), kRecords), m_layer(add<GameLayer>(*this)) {}

void GameScene::OnUserScore(const UserPtr& user)
{
    HallDataMgr::getInstance().gold = user->gold;
}

void GameScene::replaceScene()
{
    table::goToLobby(DeskLayer::createScene());
}

} // namespace ernn_game
