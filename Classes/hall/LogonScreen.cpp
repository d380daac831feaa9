/*
 * Takes a logon from the request to the plaza, with m_phase recording how far it has come.
 * loadLoading() sets Idle, a stored account leads to LoggedOn, the first room message to Listing
 * and the end of the list to Listed. The end of the list also lets the overlay's bar run out, and
 * its callback, loadFinish(), changes the scene. A refusal, or a list that ends without an
 * account, goes through giveUp(), which clears the way for another attempt.
 */
#include "hall/LogonScreen.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/FramList.h"
#include "PublicSrc/Prompts.h"
#include "PublicSrc/UserService.h"
#include "core/TimeText.h"
#include "engine/Log.h"
#include "hall/Loading.h"
#include "hall/Plazz.h"
#include "hall/Screens.h"

namespace hall {
namespace {

constexpr int kNickNameTaken = 30;
/// Long enough for the pop-up to show first.
constexpr float kCloseDelay = 0.1f;

/// False, with nothing changed, for a record that is too short.
bool storeAccount(wire::Reader in)
{
    auto& data = HallDataMgr::getInstance();
    // The record is read into a copy, so a short one leaves the hall data untouched. Starting from
    // the present data keeps the fields that the record does not carry.
    CAccountData account = data;
    account.faceId = in.u16(0);
    account.gender = in.u8(2);
    account.customFaceId = static_cast<uint16_t>(in.u32(3));
    account.userId = in.u32(7);
    account.gameId = in.u32(11);
    account.nickName = in.text(23, kNickNameUnits);
    account.dynamicPassword = in.text(87, kPasswordUnits);
    account.gold = in.i64(153);
    account.ingot = in.i64(161);
    account.bankGold = in.i64(169);
    account.bean = in.f64(177);
    const bool bankEnabled = in.flag(185);
    if (!in.ok())
        return false;
    // The cast limits the assignment to the account part; the rest of the hall data, such as the
    // rooms, keeps its values.
    static_cast<CAccountData&>(data) = account;
    data.bankEnabled = bankEnabled;
    return true;
}

} // namespace

void LogonScreen::onEnterTransitionDidFinish()
{
    auto& network = NetworkMgr::getInstance();
    keepOnStage(network.registerloadfunction(Load_Login, std::bind_front(&LogonScreen::loginResult, this)));
    keepOnStage(network.registerloadfunction(Load_RoomList, std::bind_front(&LogonScreen::roomlistResult, this)));
    // Uncovers the screen, so that the player can try again.
    keepOnStage(engine::events().listen(qvNd_Socket_Connect_Failure, [this] { removeChildByTag(kTagLoading); }));
}

void LogonScreen::loadLoading()
{
    m_phase = Phase::Idle;
    // A repeated request replaces the overlay; two with the same tag would leave one behind.
    removeChildByTag(kTagLoading);
    addAt<Loading>({.z = kScreenOrder, .tag = kTagLoading}).setFinishCallFunc(loadFinish);
}

void LogonScreen::loadFinish()
{
    // loadingGame() refuses to launch while a game kind is set, so the plaza has to start without
    // one.
    HallDataMgr::getInstance().gameKind = kNoGameKind;
    fadeTo(Plazz::createScene());
}

void LogonScreen::loginResult(uint16_t sub, wire::Reader in)
{
    switch (static_cast<LoginSub>(sub)) {
    case LoginSub::Success:
        return onSuccess(in);
    case LoginSub::Failure:
        return onFailure(in);
    case LoginSub::OldVersion:
        giveUp();
        return showMessage(kSystemTitle, "当前版本不是最新版本，请升级到最新版本");
    default:
        return;
    }
}

void LogonScreen::onSuccess(wire::Reader in)
{
    // The phase stays as it was. After a first attempt that is Idle, so the rooms that follow are
    // ignored and the end of the list leads to giveUp().
    if (!storeAccount(in))
        return;
    engine::logInfo(m_operation + "成功");
    m_phase = Phase::LoggedOn;
    onLoggedOn();
    auto& data = HallDataMgr::getInstance();
    // Channel and visitor logons do not enter the list of remembered accounts.
    if (data.loginType == LoginType::Account) {
        CFramList::getInstance().addAccountListWithString(data.account, data.password);
        data.saveConfig();
    }
    data.logonTime = getsystemtomillisecond();
}

void LogonScreen::onFailure(wire::Reader in)
{
    engine::logInfo(m_operation + "失败");
    // Comes before the check, so that even a refusal that can't be read uncovers the screen.
    giveUp();
    const int code = in.i32(0);
    if (!in.ok())
        return;
    if (code == kNickNameTaken)
        onNickNameTaken(in.tailText(4));
    else
        showMessage("", in.tailText(4));
}

void LogonScreen::onNickNameTaken(const std::string& message)
{
    showMessage("", message);
}

void LogonScreen::giveUp()
{
    m_phase = Phase::Idle;
    removeChildByTag(kTagLoading);
    // The handler keeps the connection that gave this answer. A new attempt within the delay may
    // open another, which must not be closed in its place.
    after(kCloseDelay, [answered = LoginConnection::current()] { answered.close(); });
}

void LogonScreen::roomlistResult(uint16_t sub, wire::Reader in)
{
    if (static_cast<RoomListSub>(sub) == RoomListSub::Rooms)
        onRooms(in);
    else if (static_cast<RoomListSub>(sub) == RoomListSub::Finished)
        onListComplete();
}

void LogonScreen::onRooms(wire::Reader in)
{
    if (m_phase == Phase::Idle)
        return;
    engine::logInfo("列表信息");
    auto& data = HallDataMgr::getInstance();
    // The list can come in several messages. The first one after the logon finds LoggedOn and
    // clears the old rooms; the next finds Listing and adds to the new ones.
    if (std::exchange(m_phase, Phase::Listing) != Phase::Listing)
        data.roomlistclear();
    // Takes whole records only: a message of two and a half records yields two, and the rest is
    // ignored.
    for (size_t at = 0; at + tagGameServer::kSize <= in.size(); at += tagGameServer::kSize) {
        if (const auto room = tagGameServer::decode(in.sub(at, tagGameServer::kSize))) {
            // A server that is sent again replaces its earlier entry, so each serverId is listed
            // once.
            std::erase_if(data.allRooms, [&](const RoomPtr& known) { return known->serverId == room->serverId; });
            data.allRooms.push_back(std::make_shared<tagGameServer>(*room));
        }
    }
    std::ranges::stable_sort(data.allRooms, {}, &tagGameServer::sortKey);
}

void LogonScreen::onListComplete()
{
    // Without an account there is no plaza to go to, but the player can try again.
    if (m_phase == Phase::Idle)
        return giveUp();
    engine::logInfo("列表完成");
    // A list without rooms leaves none of an earlier logon's.
    if (std::exchange(m_phase, Phase::Listed) == Phase::LoggedOn)
        HallDataMgr::getInstance().roomlistclear();
    if (auto* loading = child<Loading>(kTagLoading))
        loading->runFinish();
}

} // namespace hall
