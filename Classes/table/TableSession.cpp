/*
 * Carries one stay at a table from entry to exit. init makes an older session let go, then
 * registers the network handlers and event listeners, most of which forward to the listener.
 * Leaving runs from requestLeave through leave, which sends the stand-up and may start a timer, to
 * notifyLeaveGame, which has the listener replace the scene. The leave timer, m_left and m_ended
 * keep these steps from repeating. end drops the registrations and resets shared hall and game
 * state; close adds the music and the room connection, unless another table has taken over.
 */
#include "table/TableSession.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "core/AudioMgr.h"
#include "core/BackKey.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"
#include "table/ChatReader.h"
#include "table/HornTicker.h"

namespace table {
namespace {

constexpr char kSystemTitle[] = "系统提示";
constexpr size_t kRefusalTextOffset = 4;
constexpr TableId kSharedTable = 0;
constexpr Chair kAnySharedChair = 100;

/// A new table can open while the old one is still on stage. The old one must then let go first, or its exit would
/// undo what the new one has set up.
struct TableOpening {
    engine::Signal<> signal;
};

bool holdsSeatInRound(UserStatus status)
{
    return status == UserStatus::Ready || status == UserStatus::Playing || status == UserStatus::Offline;
}

void playMusic(const char* file)
{
    if (file)
        AudioMgr::getInstance().playBackgroudAudio(true, file);
}

} // namespace

void TableListener::OnUserChat(FrameSub sub, wire::Reader in)
{
    // A line that readChat turns down gives no value and stops here.
    if (const auto line = readChat(sub, in, chatAreaBytes()))
        onChat(*line);
}

size_t TableListener::chatAreaBytes() const
{
    return kChatBytes;
}

TableSession::TableSession(TableListener& listener, const TableTraits& traits) : m_listener(listener), m_traits(traits)
{
}

TableSession::~TableSession()
{
    // onExit may have closed the session already; end lets only the first call through.
    close();
}

void TableSession::init()
{
    auto& opening = engine::service<TableOpening>().signal;
    // Sent before this session connects, so it reaches only older ones. The other way round, the
    // session would end itself.
    opening();
    hold(opening.connect([this] { end(); }));

    auto& hall = HallDataMgr::getInstance();
    hall.inGame = true;
    if (m_traits.usesRoomBank)
        hall.bankRoute = BankRoute::Room;
    if (m_traits.level)
        hall.beginLevel(m_traits.level);
    if (m_traits.takesBackKey)
        hold(BackKey::getInstance().push([this] { m_listener.onBackKey(); }));
    registerNetMessage();
    listenToEvents();
}

void TableSession::registerNetMessage()
{
    auto& network = NetworkMgr::getInstance();
    // The network handlers have their own list so that leaving can drop them early, while the
    // event listeners stay to receive qvNd_Room_LeaveGame.
    m_netMessages.push_back(network.setUserItemDelegate(m_listener));
    m_netMessages.push_back(network.registerroomfunction(
        Room_Game, [this](uint16_t sub, wire::Reader in) { m_listener.onGameMessage(sub, in); }));
    m_netMessages.push_back(network.setGameSceneCallback([this](wire::Reader in) {
        const uint8_t status = HallDataMgr::getInstance().sceneStatus;
        engine::logInfo(engine::format("GameScene State:%d", status));
        m_listener.onGameScene(status, in);
    }));
    if (m_traits.relogon != Relogon::Ignored) {
        m_netMessages.push_back(network.registerroomfunction(
            Room_Login, [this](uint16_t sub, wire::Reader in) { roomloginResult(sub, in); }));
    }
}

void TableSession::listenToEvents()
{
    auto& events = engine::events();
    hold(events.listen(qvNd_Room_LeaveGame, [this] { notifyLeaveGame(); }));
    hold(events.listen(qvEvent_User_Data_Change, [this](UserDataChange what) { m_listener.onUserDataChanged(what); }));
    hold(events.listen(qvNd_EnterForeground, [this] {
        // Coming back to the foreground reconnects only if no room socket is left.
        if (m_traits.reconnectsInForeground && !NetworkMgr::getInstance().getSocketData())
            gameConect();
        m_listener.onForeground();
    }));
    if (m_traits.reconnects)
        hold(events.listen(qvNd_Socket_Disconnect, [this] { gameConect(); }));
    if (m_traits.hornStripY) {
        hold(events.listen(qvNd_Horn_Message, [this](const TrumpetData& horn) {
            showHornStrip(*parent(), horn, *m_traits.hornStripY, m_traits.hornBacking);
        }));
    }
}

void TableSession::onEnterTransitionDidFinish()
{
    // This runs again when a scene pushed over the table goes away; the music and the chair query
    // must not start twice.
    if (std::exchange(m_entered, true) || m_ended)
        return;
    playMusic(m_traits.music);
    queryChairs();
}

void TableSession::queryChairs() const
{
    const auto& hall = HallDataMgr::getInstance();
    switch (m_traits.chairQuery) {
    case ChairQuery::None:
        break;
    case ChairQuery::EachChair:
        GameDataMgr::getInstance().queryChairInfo(hall.table, kNoChair);
        break;
    case ChairQuery::OtherChairs:
        GameDataMgr::getInstance().queryChairInfo(hall.table, hall.chair);
        break;
    case ChairQuery::WholeTable:
        NetworkMgr::getInstance().sendRequestChairUserInfo(hall.table, kNoChair);
        break;
    }
}

void TableSession::onExit()
{
    // A scene pushed on top also makes this one exit, but the stay goes on, so the session must
    // keep its handlers.
    const bool onlyCovered = engine::director().sceneCount() > 1;
    if (!onlyCovered)
        close();
}

bool TableSession::end()
{
    if (std::exchange(m_ended, true))
        return false;
    removeNetMessage();
    m_tokens.clear();
    m_leaveTimer.reset();
    // Pop-ups belong to the hall and can outlast the session. Renewing the lifetime disarms the
    // callbacks that were guarded with it.
    m_lifetime.renew();

    auto& hall = HallDataMgr::getInstance();
    hall.inGame = false;
    if (m_traits.level)
        hall.completeLevel(m_traits.level);
    GameDataMgr::getInstance().setAntiCheatJoin(false);
    GameDataMgr::getInstance().clearRecord();
    return true;
}

void TableSession::close()
{
    // A session that a new table has already ended stops here. Going on would change the new
    // table's music and could close the room connection it uses.
    if (!end())
        return;
    playMusic(m_traits.musicAfter);
    if (m_traits.closesRoomOnExit)
        NetworkMgr::getInstance().Disconnect(Data_Room);
}

void TableSession::requestLeave(bool inRound)
{
    if (isLeaving())
        return;
    if (!inRound) {
        leave();
        return;
    }
    HallDataMgr::getInstance()
        .AddpopLayer(kSystemTitle, m_traits.leave.question, ModeType::Question)
        ->setEnsureCallback(m_lifetime.guard([this] { leave(true); }));
}

void TableSession::leave(bool confirmed)
{
    // Without a timer isLeaving stays false until the player has left, so a second call sends the
    // request again.
    if (isLeaving() || m_ended)
        return;
    const LeaveTraits& rules = m_traits.leave;
    if (rules.marksExit) {
        GameDataMgr::getInstance().setIsExit(true);
        GameDataMgr::getInstance().setEnterAntiCheat(false);
    }
    if (rules.stopsListening)
        removeNetMessage();
    // The timer posts the same event that notifyLeaveGame listens for, so the player gets out even
    // if no answer comes. With 0 seconds there is no such fallback.
    if (const float seconds = confirmed ? rules.confirmedSeconds : rules.plainSeconds; seconds > 0) {
        m_leaveTimer = engine::scheduler().after(seconds, [] {
            engine::logInfo("delay leave");
            engine::events().post(qvNd_Room_LeaveGame);
        });
    }
    sendStandUp(confirmed);

    using WaitPopUp = LeaveTraits::WaitPopUp;
    if (rules.waitPopUp == WaitPopUp::Always || (rules.waitPopUp == WaitPopUp::WhenConfirmed && confirmed))
        HallDataMgr::getInstance().AddpopLayer("", "", ModeType::Wait);
}

void TableSession::sendStandUp(bool confirmed) const
{
    using Force = LeaveTraits::Force;
    const auto& hall = HallDataMgr::getInstance();
    const Force force = m_traits.leave.force;
    // A confirmed leave is always forced. With AlsoAfterPlain, a plain one goes out unforced and
    // is followed by a separate leave message.
    GameDataMgr::getInstance().leaveRoom(hall.table, hall.chair, confirmed || force == Force::Always);
    if (force == Force::AlsoAfterPlain && !confirmed)
        NetworkMgr::getInstance().sendLeaveGame();
}

void TableSession::notifyLeaveGame()
{
    // The flag is set before replaceScene, so the server's event and a late timer cannot bring on
    // the lobby twice.
    if (m_ended || std::exchange(m_left, true))
        return;
    removeNetMessage();
    m_listener.replaceScene();
}

void TableSession::gameConect()
{
    // A connection lost while leaving is not opened again.
    if (isLeaving())
        return;
    auto& hall = HallDataMgr::getInstance();
    auto& network = NetworkMgr::getInstance();
    hall.AddpopLayer("", "正在重新连接游戏", ModeType::WaitText);
    network.doConnect(hall.room.address, hall.room.port, Data_Room);
    network.sendRoomLogin(hall.room.password);
}

void TableSession::roomloginResult(uint16_t sub, wire::Reader in)
{
    // Other sub-codes are ignored.
    if (RoomLoginSub{sub} == RoomLoginSub::Failure)
        onLogonRefused(in.tailText(kRefusalTextOffset));
    else if (RoomLoginSub{sub} == RoomLoginSub::Finished)
        onLogonFinished();
}

void TableSession::onLogonRefused(const std::string& reason)
{
    ModeLayer* popUp = HallDataMgr::getInstance().AddpopLayer(kSystemTitle, reason, ModeType::Message);
    // Without this trait the pop-up only informs, and the player stays at the table with the room
    // disconnected.
    if (m_traits.leavesWhenRefused)
        popUp->setEnsureCallback(m_lifetime.guard([this] { notifyLeaveGame(); }));
    NetworkMgr::getInstance().Disconnect(Data_Room);
}

void TableSession::onLogonFinished()
{
    auto& hall = HallDataMgr::getInstance();
    auto& network = NetworkMgr::getInstance();
    // AskForScene never takes a seat. The other modes do so only for a player who has none, at the
    // shared table or at random.
    const bool sitsDown = !isAtTable(hall.userStatus) && m_traits.relogon != Relogon::AskForScene;
    if (sitsDown && m_traits.relogon == Relogon::SitAtSharedTable)
        network.sendSitDown(kSharedTable, kAnySharedChair, hall.password);
    else if (sitsDown)
        GameDataMgr::getInstance().randomSit();
    // A player who is Ready keeps the seat and just asks for the scene. One who sits at a table in
    // none of the three round states sends nothing.
    if (sitsDown || holdsSeatInRound(hall.userStatus)) {
        engine::logInfo("请求场景");
        network.sendGameOption();
    }
    hall.closePopLayer();
    m_listener.onRelogon();
}

void goToLobby(std::shared_ptr<engine::Scene> lobby, engine::Transition transition)
{
    engine::director().replaceAllScenes(std::move(lobby), transition);
}

} // namespace table
