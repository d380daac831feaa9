// Logging on to the login server and to the rooms, the server list, the online counts and the player's level.

#include "tests/standin/Operator.h"

namespace standin {
namespace {

constexpr int kNickTaken = 30;

Bytes failure(std::string_view reason, int code = 0)
{
    return Bytes(4).i32(0, code).appendText(reason);
}

Bytes serverList(Operator& servers)
{
    Bytes list;
    std::map<int, int> roomsOfKind;
    for (const RoomInfo& room : servers.serverList()) {
        Bytes record(176);
        record.u16(0, room.kind).u16(4, room.sortKey).u16(6, room.serverId).u16(8, room.password.empty() ? 0 : 2);
        record.u16(10, room.serverType).u16(12, room.grade).u16(14, servers.roomPort(roomsOfKind[room.kind]++));
        record.i64(16, room.cellScore).i64(24, room.minimumScore).u32(32, room.rule);
        list.append(record.u32(36, room.online).u32(40, room.secondOnline).text(48, 64, "127.0.0.1"));
    }
    return list;
}

void welcome(Operator& servers, Connection& client, const Account& account)
{
    Bytes record(186);
    record.u16(0, account.faceId).u8(2, account.gender).u32(3, account.customFaceId);
    record.u32(7, account.userId).u32(11, account.gameId).text(23, 32, account.nick);
    record.text(87, 33, account.dynamicPassword).i64(153, account.gold).i64(161, account.ingot);
    record.i64(169, account.bankGold).f64(177, account.beans).u8(185, account.bankEnabled);
    client.send(100, 100, record);
    client.send(101, 101, serverList(servers));
    client.send(101, 200);
}

/// An unknown account is opened with the password that it brings.
void accountLogon(Operator& servers, Connection& client, const Bytes& body)
{
    Account& account = servers.accounts().open(body.text(73, 32));
    if (account.password.empty())
        account.password = body.text(7, 33);
    if (account.password != body.text(7, 33))
        return client.send(100, 101, failure("您的帐号不存在或者密码输入有误"));
    welcome(servers, client, account);
}

void registration(Operator& servers, Connection& client, const Bytes& body)
{
    if (servers.accounts().byName(body.text(76, 32)))
        return client.send(100, 101, failure("此帐号已被注册，请换一个帐号"));
    Account& account = servers.accounts().open(body.text(76, 32), body.text(140, 32));
    account.password = body.text(7, 33);
    account.faceId = body.u16(73);
    account.gender = body.u8(75);
    welcome(servers, client, account);
}

void methodLogon(Operator& servers, Connection& client, const Bytes& body)
{
    const std::string name = body.text(9, 33);
    const std::string nick = body.text(75, 48);
    Accounts& accounts = servers.accounts();
    const Account* holder = accounts.byNick(nick);
    if (!accounts.byName(name) && holder && !holder->name.empty())
        return client.send(100, 101, failure("此昵称已被注册", kNickTaken));
    welcome(servers, client, accounts.open(name, nick));
}

void visitorLogon(Operator& servers, Connection& client, const Bytes& body)
{
    welcome(servers, client, servers.accounts().open("visitor-" + body.text(7, 33), "游客"));
}

void onlineCounts(Operator& servers, Connection& client, const Bytes& body)
{
    Bytes reply(2);
    for (size_t i = 0; i < body.u16(0); ++i) {
        for (const RoomInfo& room : servers.serverList()) {
            if (room.serverId == body.u16(2 + 2 * i))
                reply.append(Bytes(6).array(0, 2, {room.serverId, room.online, room.secondOnline}));
        }
    }
    client.send(101, 302, reply.u16(0, reply.size() / 6));
}

void levelQuery(Operator& servers, Connection& client, const Bytes& body)
{
    constexpr uint32_t kExperiencePerLevel = 100;
    const Account* account = servers.accounts().byUserId(body.u32(0));
    if (!account)
        return;
    const uint32_t level = account->experience / kExperiencePerLevel + 1;
    Bytes record = Bytes(26).u16(0, level).u32(2, account->experience).u32(6, level * kExperiencePerLevel);
    client.send(3, 301, record.i64(10, level * 1000).i64(18, level));
}

void roomLogon(Operator& servers, Connection& client, const Bytes& body)
{
    Room* room = servers.roomAt(client.serverPort(), body.u16(0));
    Account* account = servers.accounts().byUserId(body.u32(11));
    if (!room || !account || body.text(15, 33) != account->dynamicPassword)
        return client.send(1, 101, failure("登录信息无效，请重新登录"));
    if (body.text(81, 33) != room->info().password)
        return client.send(1, 101, failure("房间密码错误"));
    room->admit(client, *account);
}

const Service kLogon([](Operator& servers) {
    const auto answer = [&servers](Line line, uint16_t main, uint16_t sub, auto handler) {
        servers.on(line, main, sub, std::bind_front(handler, std::ref(servers)));
    };
    answer(Line::Login, 100, 2, accountLogon);
    answer(Line::Login, 100, 3, registration);
    answer(Line::Login, 100, 4, methodLogon);
    answer(Line::Login, 100, 5, visitorLogon);
    answer(Line::Login, 101, 300, onlineCounts);
    answer(Line::Login, 3, 300, levelQuery);
    answer(Line::Room, 1, 2, roomLogon);
});

} // namespace
} // namespace standin
