/*
 * Routes packets between the game and its login and room connections. Outgoing requests pass
 * through sendData, which checks the size, finds the connection and builds the packet. Incoming
 * packets enter at SocketDelegateWithRecvData, which picks a handler map by connection and a slot
 * by main command. User service packets are then dispatched a second time, by sub command. A
 * connection must be opened before a request is sent on it, and doConnect queues the authorization
 * ahead of whatever follows.
 */
#include "DataMgrSrc/NetworkMgr.h"

#include "DataMgrSrc/Connections.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/RoomHandlers.h"
#include "core/Settings.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {

// The type_identity_t keeps the arguments out of deduction, so Args comes from the map alone and
// the arguments convert to it. A key without an entry is ignored.
template <class... Args>
void call(const std::map<uint16_t, engine::Slot<Args...>>& handlers, uint16_t key, std::type_identity_t<Args>... args)
{
    if (const auto found = handlers.find(key); found != handlers.end())
        found->second(args...);
}

} // namespace

// The handler maps are declared before m_room because the RoomHandlers constructor already
// registers in them. The connections are declared last, so they are destroyed first, while the
// handlers still exist.
NetworkMgr::NetworkMgr()
    : m_packetLog(setting::kPacketLog()), m_room(std::make_unique<RoomHandlers>(*this)),
      m_connections(std::make_unique<Connections>(std::bind_front(&NetworkMgr::SocketDelegateWithRecvData, this)))
{
    // The token must be kept, since the registration ends with it.
    m_ownHandlers.push_back(registerloadfunction(
        Load_CompilatioFalut, [this](uint16_t sub, wire::Reader) { networkszCompilatioFalut(sub); }));
    m_ownHandlers.push_back(
        registerloadfunction(Load_UserService, std::bind_front(&NetworkMgr::networkUserService, this)));
}

// Defined here because unique_ptr needs the complete RoomHandlers and Connections types to delete
// them.
NetworkMgr::~NetworkMgr() = default;

NetworkMgr& NetworkMgr::getInstance()
{
    return engine::service<NetworkMgr>();
}

void NetworkMgr::doConnect(const std::string& host, uint16_t port, _DataType kind)
{
    m_connections->open(kind, host, port);
    sendPacket_Compilatio(kind);
}

void NetworkMgr::connectLogin()
{
    const HallDataMgr& hall = HallDataMgr::getInstance();
    doConnect(hall.loginHost, hall.loginPort, Data_Load);
}

void NetworkMgr::Disconnect(_DataType kind)
{
    m_connections->close(kind);
}

std::shared_ptr<CTCPSocket> NetworkMgr::getSocketData() const
{
    return m_connections->find(Data_Room);
}

std::shared_ptr<CTCPSocket> NetworkMgr::getSocketOnce() const
{
    return m_connections->find(Data_Load);
}

void NetworkMgr::sendData(Command main, Command sub, wire::ByteView payload, _DataType to)
{
    if (payload.size() > kMaxPayloadSize) {
        engine::logWarning(engine::format("request %d/%d of %zu bytes does not fit a packet", main.number, sub.number,
                                          payload.size()));
    } else if (const auto connection = m_connections->find(to)) {
        logPacket("Send", main.number, sub.number);
        connection->socketSend(makePacket(main, sub, payload));
    }
}

// Reconnecting comes first because it closes the old login connection; a request sent before it
// could be dropped.
void NetworkMgr::sendUserService(Command sub, wire::ByteView payload)
{
    connectLogin();
    sendData(Load_UserService, sub, payload, Data_Load);
}

engine::Token NetworkMgr::registerloadfunction(Command main, MainHandler handler)
{
    return m_loadHandlers[main.number].set(std::move(handler));
}

engine::Token NetworkMgr::registerroomfunction(Command main, MainHandler handler)
{
    return m_roomHandlers[main.number].set(std::move(handler));
}

engine::Token NetworkMgr::registeruserfunction(Command sub, SubHandler handler)
{
    return m_userHandlers[sub.number].set(std::move(handler));
}

engine::Token NetworkMgr::setUserItemDelegate(UserItemDelegate& delegate)
{
    return m_room->setUserItemDelegate(delegate);
}

engine::Token NetworkMgr::setGameSceneCallback(SubHandler callback)
{
    return m_room->setGameSceneCallback(std::move(callback));
}

size_t NetworkMgr::handlerCount() const
{
    // An entry stays in its map after its token is gone, so the filled slots are counted instead
    // of the map sizes.
    const auto count = [](const auto& handlers) {
        return std::ranges::count_if(handlers, [](const auto& entry) { return bool(entry.second); });
    };
    return count(m_loadHandlers) + count(m_roomHandlers) + count(m_userHandlers);
}

void NetworkMgr::SocketDelegateWithRecvData(_DataType from, const RecvData& received)
{
    const auto head = tagPacketHead::read(received.packet);
    // The handler's offsets start at 0 behind the head. The packet must hold at least a whole
    // head, because subspan does not check.
    const wire::Reader payload(std::span(received.packet).subspan(tagPacketHead::kSize));
    logPacket("Recv", head.mainCommand, head.subCommand);
    if (m_packetLog)
        engine::logInfo(from == Data_Load ? "Recv  Data_Load" : "Recv  Data_Room");

    // A Room_Game packet is dropped only when it was received in the background and filterBackMsg
    // is set; other room commands still get through then.
    if (from == Data_Load)
        call(m_loadHandlers, head.mainCommand, head.subCommand, payload);
    else if (head.mainCommand != Room_Game || !received.isInBack || !HallDataMgr::getInstance().filterBackMsg)
        call(m_roomHandlers, head.mainCommand, head.subCommand, payload);
}

void NetworkMgr::networkszCompilatioFalut(uint16_t sub)
{
    engine::logWarning(engine::format("the login server refused this client's authorization (%d)", sub));
    Disconnect(Data_Load);
}

void NetworkMgr::networkUserService(uint16_t sub, wire::Reader in)
{
    call(m_userHandlers, sub, in);
}

void NetworkMgr::logPacket(const char* direction, uint16_t main, uint16_t sub) const
{
    if (m_packetLog)
        engine::logInfo(engine::format("%s  MainCmdID:%d,SubCmdID:%d", direction, main, sub));
}
