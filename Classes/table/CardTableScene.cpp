/*
 * Runs the shared part of a card table: it passes room events on to the game's scene, filters chat
 * and carries out the leave request. Users come in through `OnUserStatus` and reach
 * `onGetUserStatus`; a chat line goes through `onChat`, which stores and voices it before
 * `showChat`. A `kMsgLeave` ends in the session's `requestLeave`.
 */
#include "table/CardTableScene.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "core/AudioMgr.h"
#include "core/GameTable.h"
#include "core/SceneMgr.h"
#include "engine/Caches.h"
#include "table/ChatReader.h"
#include "table/TableMessages.h"

namespace table {

bool sitsAtOwnTable(const UserData& user)
{
    const auto& hall = HallDataMgr::getInstance();
    return isAtTable(user.status) && user.table == hall.table && user.chair < hall.chairsPerTable;
}

CardTableScene::CardTableScene(const TableTraits& traits, UIResourceList resources)
    : m_resources(std::move(resources)), m_session(add<TableSession>(*this, traits))
{
    for (const tagUIResourceParam& resource : m_resources) {
        if (!resource.plist.empty())
            engine::frames().addSheet(resource.plist);
    }
    // The flags live in a singleton that outlasts the scene, so they are cleared for the new
    // table.
    GameDataMgr::getInstance().setIsExit(false);
    GameDataMgr::getInstance().setIsRoundOver(false);
}

CardTableScene::~CardTableScene()
{
    // After a change of desk the next table may be up already, with the same pictures.
    if (!HallDataMgr::getInstance().inGame)
        SceneMgr::getInstance().doUISceneResourceRelease(m_resources);
}

bool CardTableScene::uiMsg(UIMsgClass msgClass, int code, const std::any& data)
{
    // The pointer form of the cast gives null for a payload that is not a bool, so such a message
    // is refused without an exception.
    const bool* inRound = std::any_cast<bool>(&data);
    if (msgClass != UIMsgClass::Game || code != kMsgLeave || !inRound)
        return false;
    m_session.requestLeave(*inRound);
    return true;
}

void CardTableScene::replaceScene()
{
    SceneMgr::getInstance().transitionScene(sceneKey(HallDataMgr::getInstance().gameKind, kPlazaSceneTag));
}

void CardTableScene::OnUserStatus(const UserPtr& user)
{
    if (user->status != UserStatus::LookOn)
        onGetUserStatus(*user);
}

void CardTableScene::onChat(const tagChatRecord& line)
{
    const auto& hall = HallDataMgr::getInstance();
    const UserPtr sender = hall.getUserData(line.userId);
    // `GameChatLayer` records the own lines as it sends them, so taking them here too would double
    // them. A chair number beyond the table's chairs has no seat to show a bubble at.
    if (!sender || sender->chair == hall.chair || sender->chair >= hall.chairsPerTable)
        return;
    auto& game = GameDataMgr::getInstance();
    game.addRecord(line);
    if (const auto phrase = game.compareWithStaticText(line.text))
        AudioMgr::getInstance().playTextAudio(line.userId, static_cast<int>(*phrase));
    showChat(sender->chair, line);
}

size_t CardTableScene::chatAreaBytes() const
{
    return kCardTableChatBytes;
}

} // namespace table
