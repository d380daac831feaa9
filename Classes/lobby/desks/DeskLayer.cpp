/*
 * Runs the desk list screen: builds the paged desks and the buttons, draws users as their messages
 * come in, and turns taps into requests for a seat. Once the screen has slid in, and again after
 * each page turn, it asks for the users of the current page. m_users remembers the seat where each
 * user is drawn, so that a later message can take the old picture away first.
 */
#include "lobby/desks/DeskLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "core/BackKey.h"
#include "core/GameEvents.h"
#include "engine/ui/Button.h"
#include "lobby/LobbyFrame.h"
#include "lobby/RoomRequests.h"
#include "lobby/desks/DeskPages.h"

using namespace engine;

namespace lobby {
namespace {

constexpr int kWaitZOrder = 15;
/// A page of empty desks is never answered.
constexpr float kLongestWaitForUsers = 1;
constexpr float kLevelCloseDelay = 0.05f;

void sitDown(TableId table, Chair chair, const std::string& password)
{
    showEnteringGame();
    NetworkMgr::getInstance().sendSitDown(table, chair, password);
}

} // namespace

// The pages must exist before a desk is looked up. Building them does not call userinfoUpdate, so
// the first request waits for onEnterTransitionDidFinish.
void DeskLayer::init()
{
    auto& data = HallDataMgr::getInstance();
    data.bankRoute = BankRoute::Room;
    if (m_traits.clearsGameOptionSent)
        data.gameOptionSent = false;

    auto& frame = add<LobbyFrame>();
    frame.hideUserInfo(true);
    Node& content = frame.content();
    m_pages = &content.add<DeskPages>(
        m_traits, [this](TableId table, Chair chair) { chooseSeat(table, chair); }, [this] { userinfoUpdate(); });
    addButton(content, kReturnButtonName, m_traits.returnButton, returnToRoomList);
    addButton(content, kQuickEnterButtonName, m_traits.quickEnterButton, [this] { quickEnter(); });
    frame.keepTitleLeftOf(addButton(content, kLockButtonName, m_traits.lockButton, [this] { encryptinit(); }));

    if (m_traits.followsDeskStatus)
        keep(events().listen(qvEvent_Desk_Status, [this](TableId table) { notifyRefreshStatus(table); }));
}

void DeskLayer::onEnterTransitionDidFinish()
{
    auto& network = NetworkMgr::getInstance();
    keepOnStage(network.setUserItemDelegate(*this));
    userinfoUpdate();
    if (m_traits.takesLevelInfo)
        keepOnStage(
            network.registeruserfunction(UserServiceSub::LevelInfo, [this](wire::Reader in) { levelInfo(in); }));
    if (m_traits.takesBackKey)
        keepOnStage(BackKey::getInstance().push(returnToRoomList));
}

void DeskLayer::userinfoUpdate()
{
    // After a page turn the cells are already cleared, so entries left here would name seats that
    // are drawn empty.
    m_users.clear();
    m_waitingForUsers.remove();
    m_waitingForUsers = addChild(ModeLayer::createBytype("", "请求数据中。。。", ModeType::WaitText), kWaitZOrder);
    m_waitingForUsers->runAction(act::sequence(act::delay(kLongestWaitForUsers), act::removeSelf()));
    requestUsersOfPage(m_pages->firstTableOfPage());
}

void DeskLayer::OnUserEnter(const UserPtr& user)
{
    // Any user's message ends the wait, even one about a user who is not drawn.
    m_waitingForUsers.remove();
    if (user->status != UserStatus::Free && m_pages->isOnCurrentPage(user->table))
        OnUserStatus(user);
}

void DeskLayer::OnUserStatus(const UserPtr& user)
{
    if (user->status == UserStatus::None)
        return;
    // Erasing first serves moves and departures alike: a user who changes chairs leaves the old
    // one, and one who is no longer at a table is simply not drawn again.
    eraseUser(user->userId);
    DeskCell* desk = m_pages->desk(user->table);
    if (!desk || !isAtTable(user->status))
        return;
    // Whoever was drawn there before must not take the newcomer's picture away when their own message comes.
    const DeskUserData seat{user->table, user->chair};
    // If user 7 was drawn here and user 9 takes the seat, 7's entry goes, and eraseUser(7) later
    // finds nothing to clear.
    std::erase_if(m_users, [seat](const auto& entry) { return entry.second == seat; });
    desk->userEnter(*user, user->chair);
    m_users[user->userId] = seat;
}

void DeskLayer::eraseUser(uint32_t userId)
{
    // The handle is empty for a user who is not drawn, and the desk is null when its page is now
    // far away.
    const auto drawn = m_users.extract(userId);
    if (DeskCell* desk = drawn ? m_pages->desk(drawn.mapped().table) : nullptr)
        desk->userLeave(drawn.mapped().chair);
}

void DeskLayer::chooseSeat(TableId table, Chair chair)
{
    if (HallDataMgr::getInstance().tableStatus(table).locked)
        add<PasswordPrompt>(m_traits.seatPrompt, kSeatPassword, std::bind_front(sitDown, table, chair));
    else
        sitDown(table, chair, {});
}

void DeskLayer::quickEnter()
{
    // Only RandomSeatWithGold gets as far as requireGold; RandomSeat ends the test before it.
    if (m_traits.quickEnter == QuickEnter::SitAnywhere)
        sitDown(kNoTable, kNoChair, {});
    else if (m_traits.quickEnter == QuickEnter::RandomSeat || requireGold())
        requestQuickSeat();
}

void DeskLayer::encryptinit()
{
    const std::string& saved = HallDataMgr::getInstance().tablePassword;
    add<PasswordPrompt>(m_traits.lockPrompt, saved.empty() ? kFirstTablePassword : kOwnTablePassword, setTablePassword,
                        saved);
}

void DeskLayer::levelInfo(wire::Reader in)
{
    // An answer that cannot be decoded leaves the stored level as it was, but the connection is
    // closed either way.
    if (const auto level = tagLevelInfo::decode(in))
        HallDataMgr::getInstance().levelInfo = *level;
    after(kLevelCloseDelay, [] { NetworkMgr::getInstance().Disconnect(Data_Load); });
}

void DeskLayer::notifyRefreshStatus(TableId table)
{
    if (DeskCell* desk = m_pages->desk(table))
        desk->updateStatus();
}

} // namespace lobby
