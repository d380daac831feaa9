/*
 * Turns the records of a bull table into calls on its screen. Live messages enter by their sub
 * code and a snapshot of the table enters by its status; those that carry data pass through one
 * decoding step before a handler runs. The handlers map chairs to screen directions and keep no
 * state of their own, so the round's phase lives in the screen. A phase is set before the screen
 * is asked to draw it.
 */
#include "table/bull/BankerScene.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "engine/Log.h"

namespace bull {
namespace {

enGameRoleDir dirOf(size_t chair)
{
    return GameDataMgr::getInstance().getRoleDir(static_cast<Chair>(chair));
}

/// Not so once the own player has stood up, or where the configuration gives the game another number of chairs.
bool everyChairHasSeat(size_t chairs)
{
    for (size_t chair = 0; chair < chairs; ++chair) {
        if (dirOf(chair) == enGameRoleDir::None)
            return false;
    }
    return true;
}

} // namespace

BankerScene::BankerScene(const table::TableTraits& traits, UIResourceList resources, const RecordLayout& layout)
    : CardTableScene(traits, std::move(resources)), m_layout(layout)
{
}

template <class Record>
void BankerScene::handle(wire::Reader in, void (BankerScene::*handler)(const Record&))
{
    if (const auto record = Record::decode(in, m_layout); record && everyChairHasSeat(m_layout.chairs))
        (this->*handler)(*record);
}

void BankerScene::onGameMessage(uint16_t sub, wire::Reader in)
{
    engine::logInfo(engine::format("******GameScene msg:main:%d, sub:%d", Room_Game, sub));
    // There is no default: a sub code outside these cases is logged above and then ignored.
    switch (ServerSub{sub}) {
    case ServerSub::CallBanker:
        return handle(in, &BankerScene::onGetCallBanker);
    case ServerSub::GameStart:
        return handle(in, &BankerScene::onGetStartGame);
    case ServerSub::AddScore:
        return handle(in, &BankerScene::onGetAddScore);
    case ServerSub::SendCard:
        return handle(in, &BankerScene::onGetSendCard);
    case ServerSub::OpenCard:
        return handle(in, &BankerScene::onGetOpenCard);
    case ServerSub::GameEnd:
        return handle(in, &BankerScene::onGetGameOver);
    }
}

void BankerScene::onGetCallBanker(const CMD_S_CallBanker& record)
{
    screen().setGameStatus(GameStatus::Calling);
    screen().updateCallBanker(dirOf(record.chair));
}

void BankerScene::onGetStartGame(const CMD_S_GameStart& record)
{
    screen().setGameStatus(GameStatus::Betting);
    screen().updateGameBanker(dirOf(record.banker), record.maximum);
}

void BankerScene::onGetAddScore(const CMD_S_AddScore& record)
{
    screen().updateCallScoreResult(dirOf(record.chair), record.bet);
}

void BankerScene::onGetSendCard(const CMD_S_SendCard& record)
{
    // The index into `hands` is the chair number, so the direction has to be looked up for each
    // hand. The closing call comes after the loop, when the screen has been given the whole deal.
    for (size_t chair = 0; chair < record.hands.size(); ++chair)
        screen().updateUserCards(dirOf(chair), record.hands[chair], true);
    screen().updateCardsOver();
}

void BankerScene::onGetOpenCard(const CMD_S_OpenCard& record)
{
    screen().updateUserOpenCard(dirOf(record.chair), record.open);
}

void BankerScene::onGetGameOver(const CMD_S_GameEnd& record)
{
    // Status and join flag change before the results are shown, so `isPlaying()` is already false
    // while the screen handles the end. Clearing the flag lets a player who sat this round out
    // count as a participant once a new round sets a running status.
    screen().setGameStatus(GameStatus::Over);
    screen().setDynamicJoin(false);
    for (size_t chair = 0; chair < record.scores.size(); ++chair)
        screen().updateUserNiuNiuRes(dirOf(chair), record.scores[chair]);
    screen().updateGameOver();
    GameDataMgr::getInstance().setIsRoundOver(true);
}

void BankerScene::onGameScene(uint8_t status, wire::Reader in)
{
    switch (const GameStatus phase{status}) {
    case GameStatus::Calling:
        return handle(in, &BankerScene::restoreCalling);
    case GameStatus::Betting:
        return handle(in, &BankerScene::restoreBetting);
    case GameStatus::Playing:
        return handle(in, &BankerScene::restorePlaying);
    // These two phases read nothing from the record, so they skip decoding and the seat check and
    // work even when a chair has no direction.
    case GameStatus::Free:
    case GameStatus::Over:
        screen().setGameStatus(phase);
        screen().setDynamicJoin(false);
        return phase == GameStatus::Free ? screen().updateOnGameStateFree() : screen().updateOnGameStateOver();
    }
}

// Common start of the three running phases. Both values are stored before `updateOnGame`, because
// `isPlaying()` is derived from them: a late joiner gets a running round but `isPlaying()` false.
void BankerScene::resume(GameStatus status, bool dynamicJoin)
{
    screen().setGameStatus(status);
    screen().setDynamicJoin(dynamicJoin);
    screen().updateOnGame();
}

void BankerScene::restoreCalling(const CMD_S_StatusCall& record)
{
    engine::logInfo("游戏场景:叫庄");
    resume(GameStatus::Calling, record.dynamicJoin);
    screen().updateCallBanker(dirOf(record.chair));
}

void BankerScene::restoreBetting(const CMD_S_StatusScore& record)
{
    engine::logInfo("游戏场景:下注");
    resume(GameStatus::Betting, record.dynamicJoin);
    screen().updateGameBanker(dirOf(record.banker), record.maximum);
}

void BankerScene::restorePlaying(const CMD_S_StatusPlay& record)
{
    engine::logInfo("游戏场景:进行");
    resume(GameStatus::Playing, record.dynamicJoin);
    screen().reEnterShowGameBanker(dirOf(record.banker));
    // Cards are placed without animation, since the deal is already past. An empty hand means that
    // the chair gets no bet shown either; `bets` is read at the same chair index as `hands`.
    for (size_t chair = 0; chair < record.hands.size(); ++chair) {
        screen().updateUserCards(dirOf(chair), record.hands[chair], false);
        if (!record.hands[chair].empty())
            screen().updateCallScoreResult(dirOf(chair), record.bets[chair]);
    }
    screen().updateCardsOver();
}

} // namespace bull
