/*
 * Passes what the server sends on to the table layer. onGameMessage takes the events of a round,
 * and onGameScene takes the state of the table as a whole, from which a running round is restored
 * without a deal. Both decode through handle, so a handler runs only with a record that was read
 * in full. The handlers also set the layer's status, which it needs to tell whether leaving breaks
 * into a round.
 */
#include "TongBiNiuNiu/GameSceneUI/GameScene.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "TongBiNiuNiu/GameSceneUI/GameLayer.h"
#include "core/AudioMgr.h"
#include "engine/Log.h"

namespace tbnn_game {
namespace {

using Status = GameLayer::Status;

constexpr table::TableTraits kTraits{.leave = table::kCardTableLeave, .chairQuery = table::ChairQuery::EachChair};
enum EndSound { kDrawSound = 0, kWinSound = 1, kLossSound = 2 };

} // namespace

UIResourceList GameScene::uiAsynLoadResource()
{
    // The two pictures are those that CardsNode names for its cards and type glyphs.
    return {tagUIResourceParam::sheet("game/game"), tagUIResourceParam::picture("game/card.png"),
            tagUIResourceParam::picture("game/niuniu_tex2.png"), tagUIResourceParam::sheet("game/brow")};
}

GameScene::GameScene() : CardTableScene(kTraits, uiAsynLoadResource()), m_layer(add<GameLayer>(*this)) {}

void GameScene::onBackKey()
{
    m_layer.leave();
}

template <class Record>
void GameScene::handle(wire::Reader in, void (GameScene::*handler)(const Record&))
{
    // A record that does not decode is dropped, and the screen stays as it was.
    if (const auto record = Record::decode(in))
        (this->*handler)(*record);
}

void GameScene::onGameMessage(uint16_t sub, wire::Reader in)
{
    // There is no default, so a message with another number is ignored.
    switch (ServerSub{sub}) {
    case ServerSub::GameStart:
        return handle(in, &GameScene::onGetStartGame);
    case ServerSub::PlayerExit:
        // Only logged; the seat is cleared when the user's new status reaches updateUserStatus.
        return engine::logInfo(engine::format("退出用户:%d", in.u16(0)));
    case ServerSub::SendCard:
        return handle(in, &GameScene::onGetSendCard);
    case ServerSub::OpenCard:
        return handle(in, &GameScene::onGetOpenCard);
    case ServerSub::GameEnd:
        return handle(in, &GameScene::onGetGameOver);
    }
}

void GameScene::onGetStartGame(const CMD_S_GameStart& record)
{
    engine::logInfo(engine::format("游戏开始，庄家用户:%d", record.banker));
    AudioMgr::getInstance().playGameStartAudio();
    m_layer.setGameStatus(Status::Started);
    m_layer.updateGameBanker(record.banker);
    // The hands must be placed before updateCardsOver, which deals the sprites it finds at the
    // seats.
    m_layer.updateUserCards(record.hands);
    m_layer.updateCardsOver();
}

void GameScene::onGetSendCard(const CMD_S_SendCard& record)
{
    engine::logInfo("发牌");
    m_layer.setGameStatus(Status::Dealt);
    // Replaces the hands of the start record and deals anew. If the own cards are known now, the
    // end of this deal starts the clock for opening.
    m_layer.updateUserCards(record.hands);
    m_layer.updateCardsOver();
}

void GameScene::onGetOpenCard(const CMD_S_OpenCard& record)
{
    engine::logInfo(engine::format("用户 %d 摊牌", record.chair));
    m_layer.setGameStatus(Status::Dealt);
    m_layer.updateUserOpenCard(record.chair);
}

void GameScene::onGetGameOver(const CMD_S_GameEnd& record)
{
    engine::logInfo("游戏结束");
    m_layer.setGameStatus(Status::Over);
    // Must precede updateGameOver, which turns up what the seats hold. A chair with an empty hand
    // here keeps the cards it has.
    m_layer.updateUserCards(record.hands);
    for (Chair chair = 0; chair < kChairs; ++chair) {
        const int64_t score = record.scores[chair];
        m_layer.updateUserScore(chair, score);
        // The sound follows the own result alone: a score of -50 plays kLossSound, and 0 plays
        // kDrawSound.
        if (chair == HallDataMgr::getInstance().chair)
            AudioMgr::getInstance().playTBNN_GameEndAudio(score > 0 ? kWinSound : score < 0 ? kLossSound : kDrawSound);
    }
    m_layer.updateGameOver();
}

void GameScene::onGameScene(uint8_t status, wire::Reader in)
{
    if (SceneStatus{status} == SceneStatus::Playing) {
        handle(in, &GameScene::restorePlaying);
    } else if (SceneStatus{status} == SceneStatus::Free) {
        engine::logInfo("游戏空闲:" + std::to_string(in.i64(0)));
        m_layer.setGameStatus(Status::Free);
        m_layer.updateOnGameStateFree();
    }
}

void GameScene::restorePlaying(const CMD_S_StatusPlay& record)
{
    engine::logInfo(engine::format("游戏进行:是否动态加入---%d", record.dynamicJoin));
    m_layer.setGameStatus(Status::Dealt);
    // Holds until updateGameOver. Meanwhile the ready clock is left alone and leaving does not
    // count as breaking into the round.
    m_layer.setDynamicJoin(record.dynamicJoin);
    m_layer.updateGameBanker(record.banker);
    m_layer.reEnterUpdateUserCards(record.hands);
}

void GameScene::onGetUserStatus(const UserData& user)
{
    m_layer.updateUserStatus(user);
}

void GameScene::showChat(Chair chair, const tagChatRecord& line)
{
    m_layer.showChat(chair, line);
}

} // namespace tbnn_game
