#pragma once

#include "DataMgrSrc/UserItemDelegate.h"
#include "engine/Token.h"

#include <map>

namespace engine {
struct Image;
}

class CTCPSocket;
class Connections;
class RoomHandlers;
struct RecvData;

/// The switchboard of the protocol: opens and closes the two connections, sends on them, and hands each received packet
/// to the handler that is registered for it. Engine thread only, except that the background watchdog may send and
/// disconnect while the frame loop is stopped.
///
/// A registration replaces the one before it and lasts as long as its token. A handler may register, unregister,
/// connect and disconnect; the reader that it is given is valid only during the call.
class NetworkMgr {
public:
    using MainHandler = std::function<void(uint16_t sub, wire::Reader in)>;
    using SubHandler = std::function<void(wire::Reader in)>;

    NetworkMgr();
    ~NetworkMgr();
    static NetworkMgr& getInstance();

    /// Closes the old connection of that kind and opens a fresh one. Requests may follow at once: they wait behind the
    /// authorization until it is up.
    void doConnect(const std::string& host, uint16_t port, _DataType kind);
    /// `doConnect` to the login server.
    void connectLogin();
    /// Packets that the connection has not delivered yet are dropped.
    void Disconnect(_DataType kind);
    /// The room connection and the login connection; null when closed.
    std::shared_ptr<CTCPSocket> getSocketData() const;
    std::shared_ptr<CTCPSocket> getSocketOnce() const;

    /// Sends nothing when that connection is closed or the payload exceeds 16376 bytes.
    void sendData(Command main, Command sub, wire::ByteView payload = {}, _DataType to = Data_Room);
    /// A request to the login server's user service, on a fresh login connection.
    void sendUserService(Command sub, wire::ByteView payload);

    engine::Token registerloadfunction(Command main, MainHandler handler);
    engine::Token registerroomfunction(Command main, MainHandler handler);
    /// For one sub command of `Load_UserService`.
    engine::Token registeruserfunction(Command sub, SubHandler handler);
    engine::Token setUserItemDelegate(UserItemDelegate& delegate);
    /// Receives the record that restores a table.
    engine::Token setGameSceneCallback(SubHandler callback);

    /// How many commands have a handler.
    size_t handlerCount() const;

    /// Dispatches one packet as coming from that connection.
    void SocketDelegateWithRecvData(_DataType from, const RecvData& received);

    // The common requests, filled from the hall data manager.

    /// These two need an open login connection.
    void sendAccountLogin();
    void sendRegister();
    /// These two open one themselves.
    void sendMethodLogin(uint8_t method);
    /// False, with nothing sent, unless the picture has 48 x 48 pixels.
    bool sendCustomFaceInfo(const engine::Image& image);

    /// With the account's device type unless another is given.
    void sendRoomLogin(const std::string& roomPassword, std::optional<uint8_t> deviceType = std::nullopt,
                       uint32_t version = kClientVersion);
    /// Asks for the game status and the scene of the own table.
    void sendGameOption();
    void sendEncrypt(const std::string& tablePassword);
    void sendSitDown(TableId table, Chair chair, const std::string& password = {});
    void sendStandUp(TableId table, Chair chair, bool force);
    /// Stands up from the own seat, also in the middle of a round.
    void sendLeaveGame();
    void sendRequestUserInfo(uint32_t userId, TableId table);
    void sendRequestChairUserInfo(TableId table, Chair chair);

    static std::string GetSpreadName();

private:
    void sendPacket_Compilatio(_DataType to);
    void networkszCompilatioFalut(uint16_t sub);
    void logPacket(const char* direction, uint16_t main, uint16_t sub) const;
    void networkUserService(uint16_t sub, wire::Reader in);

    const bool m_packetLog;
    std::map<uint16_t, engine::Slot<uint16_t, wire::Reader>> m_loadHandlers;
    std::map<uint16_t, engine::Slot<uint16_t, wire::Reader>> m_roomHandlers;
    std::map<uint16_t, engine::Slot<wire::Reader>> m_userHandlers;
    std::vector<engine::Token> m_ownHandlers;
    std::unique_ptr<RoomHandlers> m_room;
    std::unique_ptr<Connections> m_connections;
};
