/*
 * Turns the room server's packets into changes of the shared hall data, the table list and the
 * running game. The constructor registers one handler for each main command; these branch on the
 * sub command, decode the record and store it before the delegate or the events tell others.
 * Status records of the own user also drive the scenes: taking a seat leads through enterTable to
 * a game option request, and the game status that follows opens the table. Standing up leads to
 * leaveTable. The hall's inGame flag separates the two directions.
 */
#include "DataMgrSrc/RoomHandlers.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "DataMgrSrc/TableMgr.h"
#include "core/AudioMgr.h"
#include "core/GameEvents.h"
#include "core/GameTable.h"
#include "core/SceneMgr.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace {

// The type bits of a system message.
constexpr uint16_t kMessagePopsUp = 0x0002;
// This covers three bits, and one of them is enough. Type 0x0100 shows the text and then returns
// to the login, 0x0002 only shows it, and 0x0001 is ignored.
constexpr uint16_t kMessageEndsStay = 0x0700;

const GameRow& currentGame()
{
    return GameTable::getInstance().rowOf(HallDataMgr::getInstance().gameKind);
}

/// Whether the gold in the room's user records is the player's own, and not points that the room counts. Lobbies that
/// keep no index of the entered room still know the room they are in: its settings say.
bool roomPlaysForGold()
{
    const RoomPtr room = GameDataMgr::getInstance().enteredRoom();
    return room ? room->playsForGold() : HallDataMgr::getInstance().room.playsForGold();
}

// Passes the seat on to the table list, but only for lobbies that keep one.
void updateSeat(const UserData& user)
{
    if (TableMgr& tables = TableMgr::getInstance(); tables.haveTableList())
        tables.updateTableItem(tagTableUserInfo{user.userId, user.table, user.chair, user.status});
}

// Runs when the player confirms a message that ends the stay. If the login is already shown,
// nothing is touched, so the connection and the music stay as they are.
void returnToLogin()
{
    const GameTable& games = GameTable::getInstance();
    if (games.isLoginShown())
        return;
    games.openLogin(SceneChange::Fade);
    NetworkMgr::getInstance().Disconnect(Data_Room);
    AudioMgr::getInstance().playGeneralBackgroudAudio(true);
}

} // namespace

RoomHandlers::RoomHandlers(NetworkMgr& network) : m_network(network), m_hall(HallDataMgr::getInstance())
{
    handle(Room_Config, &RoomHandlers::roomconfigResult);
    handle(Room_User, &RoomHandlers::networkGRUser);
    handle(Room_Status, &RoomHandlers::networkGRStatus);
    handle(Room_Frame, &RoomHandlers::networkGRFrame);
    handle(Room_System, &RoomHandlers::networkGRSystem);
}

template <class Sub>
void RoomHandlers::handle(enRoomMainCmd main, void (RoomHandlers::*handler)(Sub, wire::Reader))
{
    // The tokens live as long as this object, and so do the registrations whose lambdas capture
    // it.
    m_handlers.push_back(m_network.registerroomfunction(
        main, [this, handler](uint16_t sub, wire::Reader in) { (this->*handler)(Sub{sub}, in); }));
}

engine::Token RoomHandlers::setUserItemDelegate(UserItemDelegate& delegate)
{
    // The token holds the only lasting reference to this pointer, and the member just watches it.
    // Releasing an old token after a new delegate was set therefore clears the old pointer and
    // leaves the new one in place. The delegate object itself is not owned.
    auto owner = std::make_shared<UserItemDelegate*>(&delegate);
    m_userItemDelegate = owner;
    return engine::Token([owner]() mutable { owner.reset(); });
}

engine::Token RoomHandlers::setGameSceneCallback(std::function<void(wire::Reader)> callback)
{
    return m_gameSceneCallback.set(std::move(callback));
}

// Null once the token is released. Callers ask again at each use instead of keeping the result.
UserItemDelegate* RoomHandlers::delegate() const
{
    const auto owner = m_userItemDelegate.lock();
    return owner ? *owner : nullptr;
}

void RoomHandlers::roomconfigResult(RoomConfigSub sub, wire::Reader in)
{
    // The fields take 2 + 2 + 2 + 4 = 10 bytes; a shorter record leaves the old settings
    // untouched. The chair count read here also limits which seats the table list accepts.
    if (sub != RoomConfigSub::Server || !in.requireSize(10))
        return;
    m_hall.room.tableCount = std::min<int>(in.u16(0), kMaxTables);
    m_hall.room.chairsPerTable = in.u16(2);
    m_hall.room.serverType = in.u16(4);
    m_hall.room.serverRule = in.u32(6);
}

void RoomHandlers::networkGRUser(RoomUserSub sub, wire::Reader in)
{
    switch (sub) {
    case RoomUserSub::Enter:
        OnUserEnter(in);
        break;
    case RoomUserSub::Score:
        OnUserScore(in);
        break;
    case RoomUserSub::Status:
        OnUserStatus(in);
        break;
    case RoomUserSub::RequestFailure:
        // The two kinds of text record differ in where the text starts: at byte 4 here and at byte
        // 6 for a message.
        showText(in, 4);
        break;
    case RoomUserSub::Message:
        showText(in, 6);
        break;
    case RoomUserSub::Loudspeaker:
        if (const auto horn = TrumpetData::decode(in))
            engine::events().post(qvNd_Horn_Message, *horn);
        break;
    default:
        break;
    }
}

void RoomHandlers::networkGRStatus(RoomStatusSub sub, wire::Reader in)
{
    if (sub == RoomStatusSub::AllTables)
        onAllTables(in);
    else if (sub == RoomStatusSub::OneTable)
        onOneTable(in);
}

void RoomHandlers::networkGRFrame(FrameSub sub, wire::Reader in)
{
    if (sub == FrameSub::GameStatus)
        OnGameStatus(in);
    else if (sub == FrameSub::GameScene)
        m_gameSceneCallback(in);
    else if ((sub == FrameSub::TextChat || sub == FrameSub::BrowChat) && delegate())
        delegate()->OnUserChat(sub, in);
}

void RoomHandlers::networkGRSystem(SystemSub sub, wire::Reader in)
{
    // Both fields are read before ok() is asked, so one check covers them.
    const uint16_t type = in.u16(0);
    const std::string text = in.tailText(4);
    if (sub != SystemSub::Message || !in.ok() || (type & (kMessagePopsUp | kMessageEndsStay)) == 0)
        return;
    ModeLayer* popLayer = m_hall.AddpopLayer("系统提示", text, ModeType::Message);
    if (type & kMessageEndsStay)
        popLayer->setEnsureCallback(returnToLogin);
}

void RoomHandlers::OnUserEnter(wire::Reader in)
{
    // Onlookers are not recorded, so they never reach the table list or the delegate through here.
    const auto record = tagUserFixedInfo::decode(in);
    if (!record || record->status == UserStatus::LookOn)
        return;

    // A known user's object is updated in place, so that whoever shares the pointer sees the new
    // values.
    UserPtr user = m_hall.getUserData(record->userId);
    if (!user)
        user = m_hall.users[record->userId] = std::make_shared<UserData>();
    user->UpdateData(in);
    // The hall data and the table list are brought up to date before the delegate hears of the
    // user, since it may read them.
    if (user->userId == m_hall.userId)
        takeOverOwnUser(*user);
    updateSeat(*user);
    if (delegate())
        delegate()->OnUserEnter(user);
    engine::logInfo("用户进入" + user->nickName);
}

void RoomHandlers::OnUserScore(wire::Reader in)
{
    const auto score = UserScore::decode(in);
    if (!score)
        return;

    const bool isOwn = score->userId == m_hall.userId;
    // The own gold is stored before the user lookup, so it is updated even when the own record has
    // not arrived. In a room that counts points it stays unchanged.
    if (isOwn && roomPlaysForGold()) {
        m_hall.gold = score->gold;
        m_hall.bean = 0;
    }

    const UserPtr user = m_hall.getUserData(score->userId);
    if (!user)
        return;
    user->gold = score->gold;
    user->wins = score->wins;
    user->losses = score->losses;
    user->draws = score->draws;
    user->flees = score->flees;
    user->experience = score->experience;
    // Other users' scores are stored without telling the delegate.
    if (isOwn && delegate())
        delegate()->OnUserScore(user);
}

void RoomHandlers::OnUserStatus(wire::Reader in)
{
    const auto seat = tagTableUserInfo::decode(in);
    if (!seat)
        return;
    const UserPtr user = m_hall.getUserData(seat->userId);
    // Without a record there is nothing to update, so this change is skipped and the whole record
    // is requested.
    if (!user) {
        m_network.sendRequestUserInfo(seat->userId, seat->table);
        return;
    }

    user->table = seat->table;
    user->chair = seat->chair;
    user->status = seat->status;
    updateSeat(*user);
    if (user->userId == m_hall.userId) {
        takeOverOwnSeat(*user);
        // Only a change of direction acts: free while in a game leaves, and at a table while not
        // in one enters. A new status at the table during a game, for example, only updates the
        // data.
        if (user->status == UserStatus::Free && m_hall.inGame)
            leaveTable();
        else if (isAtTable(user->status) && !m_hall.inGame)
            enterTable();
    }
    if (delegate())
        delegate()->OnUserStatus(user);
    engine::logInfo("用户状态" + user->nickName);
}

void RoomHandlers::OnGameStatus(wire::Reader in)
{
    if (!in.requireSize(2))
        return;
    // During a game only sceneStatus follows the server. The rest, including opening the table, is
    // for a player who is not in a game yet.
    m_hall.sceneStatus = in.u8(0);
    if (m_hall.inGame)
        return;
    m_hall.gameStatus = in.u8(0);
    m_hall.gameStatusFlag = in.flag(1);
    engine::logInfo(engine::format("游戏场景状态%d", m_hall.gameStatus));
    GameTable::getInstance().openTable(m_hall.gameKind);
}

void RoomHandlers::onAllTables(wire::Reader in)
{
    // The count is limited before it sizes the list, so a larger number in the packet is cut to
    // kMaxTables.
    const size_t count = std::min<size_t>(in.u16(0), kMaxTables);
    const auto tables =
        in.list(2, count, tagTableStatus::kSize, [&in](size_t at) { return tagTableStatus::read(in, at); });
    // The old tables are replaced only when the whole list could be read.
    if (!in.ok())
        return;

    m_hall.tables = tables;
    for (TableId id = 0; id < count; ++id) {
        if (tables[id].locked)
            engine::events().post(qvEvent_Desk_Status, id);
    }

    TableMgr& list = TableMgr::getInstance();
    // The list is emptied even if this lobby shows none, so that no tables of an earlier room
    // remain.
    list.resetList();
    if (!list.haveTableList())
        return;
    for (TableId id = 0; id < count; ++id)
        list.addTableItem(tables[id], id);
    // Adding tables reports nothing; this cuts the pages and sends one notification for the whole
    // list.
    list.grouping();
}

void RoomHandlers::onOneTable(wire::Reader in)
{
    const auto id = static_cast<TableId>(in.index<TableId>(0, kMaxTables));
    const auto status = tagTableStatus::read(in, 2);
    if (!in.ok())
        return;

    // A single table may arrive before the full list. With 5 tables known, id 7 grows the list to
    // 8, and ids 5 and 6 hold default values.
    if (id >= m_hall.tables.size())
        m_hall.tables.resize(id + 1);
    m_hall.tables[id] = status;
    engine::events().post(qvEvent_Desk_Status, id);
    if (TableMgr& list = TableMgr::getInstance(); list.haveTableList())
        list.updateTableItem(status, id);
}

void RoomHandlers::takeOverOwnUser(const UserData& user)
{
    takeOverOwnSeat(user);
    m_hall.faceId = user.faceId;
    m_hall.customFaceId = static_cast<uint16_t>(user.customFaceId);
    m_hall.ingot = user.ingot;
    // The own gold is taken when the room plays for it, or when no entered room is known and the
    // game's row allows it. An entered room that plays for points leaves it alone.
    const bool knowsRoom = GameDataMgr::getInstance().enteredRoom() != nullptr;
    if (roomPlaysForGold() || (!knowsRoom && currentGame().takesGoldWithoutRoom))
        m_hall.gold = user.gold;
}

void RoomHandlers::takeOverOwnSeat(const UserData& user)
{
    m_hall.table = user.table;
    m_hall.chair = user.chair;
    m_hall.userStatus = user.status;
}

/// The own user has stood up during a game: on to the waiting scene when another table follows, else out of the game.
void RoomHandlers::leaveTable()
{
    m_hall.inGame = false;
    GameDataMgr& game = GameDataMgr::getInstance();
    // The flag is read and cleared at once, so that a desk change counts for one departure only.
    const bool changesDesk = game.getIsChangeDesk();
    game.setIsChangeDesk(false);

    SceneMgr& scenes = SceneMgr::getInstance();
    const int kind = m_hall.gameKind;
    const bool canWait = !currentGame().alwaysLeavesOnStandUp && scenes.isSceneMgrControl(kind, kTempSceneTag);
    if (canWait && changesDesk) {
        // If no waiting scene is found, the current scene stays and no leave event is posted.
        if (auto waiting = scenes.seekScene(sceneKey(kind, kTempSceneTag)))
            engine::director().replaceScene(std::move(waiting));
    } else if (canWait && game.getEnterAntiCheat()) {
        engine::logInfo("防作弊房间");
        scenes.transitionScene(kind, kTempSceneTag);
    } else {
        engine::events().post(qvNd_Room_LeaveGame);
    }
}

/// The own user has a seat and no game runs: the game option makes the server send what opens the table scene.
void RoomHandlers::enterTable()
{
    SceneMgr& scenes = SceneMgr::getInstance();
    if (currentGame().asksForGameOnce) {
        // Several status records can arrive before the game runs. The exchange returns the old
        // value, so only the first of them sends the request while the flag stays set.
        if (!std::exchange(m_hall.gameOptionSent, true))
            m_network.sendGameOption();
    } else if (scenes.isSceneMgrControl(m_hall.gameKind, kGameSceneTag)) {
        m_hall.closePopLayer();
        // The request goes out from the callback, not at once, because its answer opens the table
        // scene that is being prepared here.
        scenes.preloaderScene(m_hall.gameKind, kGameSceneTag, [this] { m_network.sendGameOption(); });
    } else {
        m_network.sendGameOption();
    }
}

void RoomHandlers::showText(wire::Reader in, size_t offset)
{
    const std::string text = in.tailText(offset);
    if (in.ok())
        m_hall.AddpopLayer("提示", text, ModeType::Message);
}
