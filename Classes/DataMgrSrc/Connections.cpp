/*
 * Keeps at most one socket per connection kind and drives the login and room sockets from a
 * per-frame pump. Packets and failures come back through the callbacks that `open` sets; a failure
 * ends in a pop-up, an event or a quiet close. A closed socket moves from `m_open` to `m_closed`
 * and stays there until `hasEnded` is true. `m_mutex` guards both containers and is not recursive,
 * so no method may call `find` or `close` while holding it.
 */
#include "DataMgrSrc/Connections.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/DnsParse.h"
#include "core/GameEvents.h"
#include "core/GameTable.h"
#include "core/Settings.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {

constexpr char kNetworkError[] = "网络异常，请重新登录";

} // namespace

Connections::Connections(Receiver receiver)
    : m_receiver(std::move(receiver)), m_codec(PacketCodec::fromHex(setting::kSendTable()).value_or(PacketCodec())),
      m_resolver(CDnsParse::getInstance()), m_inBackground(HallDataMgr::getInstance().inBackground),
      m_pumpedFrame(engine::director().frameCount()), m_pump(engine::scheduler().addPump([this] { pump(); }))
{
}

void Connections::open(_DataType kind, const std::string& host, uint16_t port)
{
    if (kind == Data_Default)
        return;
    close(kind);

    auto connection = std::make_shared<CTCPSocket>(m_codec, m_resolver, m_inBackground, setting::kPacketLog());
    connection->setSocketTarget({
        .onPacket = [this, kind](const RecvData& received) { m_receiver(kind, received); },
        .onFailure = [this, kind](CTCPSocket::Failure failure) { onFailure(kind, failure); },
    });
    connection->socketConnect(host, port);

    // Stored only after the callbacks are set and the connect has begun, so `find` cannot hand out
    // a half-prepared socket. The lock starts this late because `close` above takes the same
    // mutex.
    const std::scoped_lock lock(m_mutex);
    m_open[kind] = std::move(connection);
}

void Connections::close(_DataType kind)
{
    const std::scoped_lock lock(m_mutex);
    // `extract` takes the entry out at once, so closing a kind that is not open does nothing.
    // `Disconnettologin` relies on this when only one connection exists.
    if (auto entry = m_open.extract(kind)) {
        entry.mapped()->socketClose();
        m_closed.push_back(std::move(entry.mapped()));
    }
}

std::shared_ptr<CTCPSocket> Connections::find(_DataType kind) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_open.find(kind);
    return found == m_open.end() ? nullptr : found->second;
}

void Connections::pump()
{
    const uint64_t frame = engine::director().frameCount();
    // Time is counted in frames: going from frame 100 to 103 gives three times `kFrameSeconds`.
    // The exchange stores the new frame, so none is counted twice.
    const float seconds = static_cast<float>(frame - std::exchange(m_pumpedFrame, frame)) * engine::kFrameSeconds;
    for (const _DataType kind : {Data_Load, Data_Room}) {
        // The copied pointer keeps the socket alive through the call even if it is closed
        // meanwhile, and the mutex is free again by then.
        if (const auto connection = find(kind))
            connection->RecvDataUpdate(seconds);
    }

    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_closed, [](const auto& connection) { return connection->hasEnded(); });
}

void Connections::onFailure(_DataType kind, CTCPSocket::Failure failure)
{
    switch (failure) {
    case CTCPSocket::Failure::ConnectTimeout:
        Disconnettologin("网络连接超时，请重新登录");
        break;
    case CTCPSocket::Failure::ConnectFailed:
        Disconnettologin("无网络连接，请检查网络状况");
        break;
    case CTCPSocket::Failure::ReceiveError:
        Disconnettologin(kNetworkError);
        break;
    case CTCPSocket::Failure::Silence:
        // The hall opens a login connection for each exchange and does not always close it.
        if (kind == Data_Load)
            close(kind);
        else
            Disconnettologin(kNetworkError);
        break;
    case CTCPSocket::Failure::SendFailed:
        // During a game only the event is posted; neither connection is closed here.
        if (HallDataMgr::getInstance().inGame)
            engine::events().post(qvNd_Socket_Disconnect);
        else
            Disconnettologin(kNetworkError);
        break;
    }
}

void Connections::Disconnettologin(const std::string& text)
{
    // Both connections are closed and the event is posted without waiting for the player. Only the
    // change to the login scene waits for the confirmation, and it is skipped if the login is
    // already shown.
    HallDataMgr::getInstance().AddpopLayer("系统提示", text, ModeType::Message)->setEnsureCallback([] {
        if (const GameTable& games = GameTable::getInstance(); !games.isLoginShown())
            games.openLogin(SceneChange::Fade);
    });
    close(Data_Room);
    close(Data_Load);
    engine::events().post(qvNd_Socket_Connect_Failure);
}
