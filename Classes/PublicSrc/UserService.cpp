#include "PublicSrc/UserService.h"

#include "DataMgrSrc/HallDataMgr.h"

namespace hall {

LoginConnection LoginConnection::current()
{
    LoginConnection connection;
    connection.m_socket = NetworkMgr::getInstance().getSocketOnce();
    return connection;
}

bool LoginConnection::isOpen() const
{
    const auto socket = m_socket.lock();
    return socket && socket == NetworkMgr::getInstance().getSocketOnce();
}

void LoginConnection::close() const
{
    if (isOpen())
        NetworkMgr::getInstance().Disconnect(Data_Load);
}

void UserService::on(Command sub, NetworkMgr::SubHandler handler)
{
    claim(m_handlers.emplace_back(Handler{sub.number, std::move(handler), {}}));
}

void UserService::send(Command sub, wire::ByteView payload)
{
    Request request{sub.number, {payload.begin(), payload.end()}};
    if (m_unanswered == request && m_connection.isOpen())
        return;
    // Another screen may have taken these replies since: they belong to whoever asked last.
    for (Handler& handler : m_handlers)
        claim(handler);
    NetworkMgr::getInstance().sendUserService(sub, payload);
    m_connection = LoginConnection::current();
    m_unanswered = std::move(request);
}

void UserService::claim(Handler& handler)
{
    handler.registration = NetworkMgr::getInstance().registeruserfunction(
        handler.sub, [this, function = handler.function](wire::Reader in) {
            m_unanswered.reset();
            m_connection = LoginConnection::current();
            function(in);
        });
}

wire::Writer userRequest(size_t size, size_t offset)
{
    const auto& data = HallDataMgr::getInstance();
    return wire::Writer(size).u32(offset, data.userId).text(offset + 4, kPasswordUnits, data.password);
}

wire::Writer deviceRequest(size_t offset)
{
    return userRequest(offset + 136, offset).text(offset + 70, kMachineIdUnits, HallDataMgr::getInstance().machineId);
}

bool isRouteOpen()
{
    const BankRoute route = HallDataMgr::getInstance().bankRoute;
    return route == BankRoute::Hall || (route == BankRoute::Room && NetworkMgr::getInstance().getSocketData());
}

} // namespace hall
