/*
 * Tests the client's two connections, one to the login server and one to a room, over real sockets
 * on the loopback interface. It covers how a byte stream becomes packets, what ends a connection
 * (a minute of silence, thirty seconds of connecting, a refusal, a failed send) and how handlers
 * are registered and released. Packets that reach the room's game handler are collected in subs
 * and lastBody, and giveUps counts the failure event, so a test drives a connection and then
 * compares these.
 */
#include "app/Client.h"
#include "core/TCPSocket.h"
#include "tests/core/CoreJourney.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using standin::frame;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kNetworkError[] = "网络异常，请重新登录";

/// A port that neither accepts nor refuses, because its queue of connections is full.
class StuckPort {
public:
    // One connection that nobody accepts fills the queue of length 0, and the system then leaves
    // further attempts unanswered. The filler has to stay open for as long as the port is meant to
    // be stuck.
    StuckPort()
    {
        listen(m_listener.descriptor(), 0);
        const sockaddr_in address{AF_INET, htons(port()), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(m_filler, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~StuckPort() { close(m_filler); }

    uint16_t port() const { return m_listener.port(); }

private:
    standin::Listener m_listener{0};
    int m_filler = socket(AF_INET, SOCK_STREAM, 0);
};

/// Somebody else's connection to a server, from another loopback address but from the same port as one of the
/// client's, as the system gives a connection to another server whenever it likes.
class Stranger {
public:
    // Binding before connecting fixes the source port. The client already uses that port, but an
    // endpoint is an address together with a port, so another loopback address makes the pair
    // free.
    Stranger(uint16_t fromPort, uint16_t toPort)
    {
        const sockaddr_in from{AF_INET, htons(fromPort), {htonl(INADDR_LOOPBACK + 1)}};
        const sockaddr_in to{AF_INET, htons(toPort), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(bind(m_socket, reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
        EXPECT_EQ(connect(m_socket, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
    }
    ~Stranger() { close(m_socket); }

private:
    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
};

class Connection : public CoreJourney {
protected:
    void SetUp() override
    {
        CoreJourney::SetUp();
        count(qvNd_Socket_Connect_Failure, giveUps);
        tokens.push_back(network().registerroomfunction(Room_Game, [this](uint16_t sub, wire::Reader in) {
            subs.push_back(sub);
            lastBody = Bytes::of(in.bytes());
        }));
    }

    void sendRaw(const Bytes& bytes)
    {
        servers.connection(Line::Room)->sendRaw(bytes);
        settle();
    }

    /// Frames without settling, for a connection that never comes to rest.
    static void stepAlone(double seconds)
    {
        for (int frame = 0; frame < seconds * 60; ++frame)
            engine::director().step();
    }

    std::vector<uint16_t> subs;
    Bytes lastBody;
    int giveUps = 0;
};

TEST_F(Connection, DeliversPacketsHoweverTheStreamIsCut)
{
    connectRoom();
    const Bytes body = Bytes::of({1, 2, 3, 250});
    const Bytes stream = frame(200, 1).append(frame(200, 2, body));
    // The stream is a packet of 8 bytes without a body and one of 12 with four bytes of body, so
    // the cuts run from 1 to 19. A first part below 8 bytes delivers nothing; a longer one
    // delivers packet 1 and must keep its remaining bytes until the second part comes.
    for (size_t cut = 1; cut < stream.size(); ++cut) {
        SCOPED_TRACE(cut);
        subs.clear();
        sendRaw(stream.slice(0, cut));
        EXPECT_EQ(subs.size(), cut < 8 ? 0u : 1u);
        sendRaw(stream.slice(cut, stream.size()));
        EXPECT_THAT(subs, ElementsAre(1, 2));
        EXPECT_EQ(lastBody, body);
    }

    subs.clear();
    // A body of 16376 bytes and a header of 8 make 16384, the largest packet allowed. It follows a
    // header written out by hand, with the size 8 at offset 2, the main number 200 at 4 and the
    // sub number 3 at 6.
    const Bytes largest = Bytes(16376).u8(16375, 9);
    const Bytes unmapped = Bytes(8).u8(1, 0x55).u16(2, 8).u16(4, 200).u16(6, 3);
    sendRaw(Bytes(unmapped).append(frame(200, 4, largest)));
    EXPECT_THAT(subs, ElementsAre(3, 4));
    EXPECT_EQ(lastBody, largest);
}

TEST_F(Connection, AnswersHeartbeatsItselfAndLivesOnThem)
{
    servers.setHeartbeats(false);
    connectRoom();
    int passedOn = 0;
    tokens.push_back(network().registerroomfunction(Room_Socket, [&](uint16_t, wire::Reader) { ++passedOn; }));
    // Two beats 40 seconds apart carry the connection to 80 seconds, past the 60 of silence that
    // would end it. The server then has three packets: the authorization and one answer to each
    // beat. A beat with a body is passed on to the handler instead.
    for (int beat = 0; beat < 2; ++beat) {
        screen.advance(40);
        send(Line::Room, 0, 1);
    }
    EXPECT_EQ(servers.connection(Line::Room)->packetsReceived(), 3u);
    EXPECT_EQ(passedOn, 0);
    send(Line::Room, 0, 1, Bytes(1));
    EXPECT_EQ(passedOn, 1);
}

TEST_F(Connection, ABrokenOrClosedStreamShowsAfterSixtySecondsOfSilence)
{
    servers.setHeartbeats(false);
    const Bytes good = frame(200, 1);
    // The good packet after each broken one shows that nothing more is read once the stream has
    // gone wrong: subs must stay empty. The sizes 7 and 16385 lie just outside the range from 8 to
    // 16384.
    const std::map<std::string, std::function<void()>> faults{
        {"check code", [&] { sendRaw(Bytes(good).u8(1, good.u8(1) + 1).append(good)); }},
        {"size below the header's", [&] { sendRaw(Bytes(good).u16(2, 7).append(good)); }},
        {"size above the limit", [&] { sendRaw(Bytes(20000).u16(2, 16385).append(good)); }},
        {"closed by the server", [&] { servers.connection(Line::Room)->close(); }},
    };
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name);
        giveUps = 0;
        connectRoom();
        fault();
        stepAlone(59.9);
        EXPECT_EQ(giveUps, 0);
        stepAlone(0.2);
        EXPECT_EQ(giveUps, 1);
        EXPECT_EQ(popUpText(), kNetworkError);
        EXPECT_EQ(network().getSocketData(), nullptr);
        EXPECT_THAT(subs, IsEmpty());
    }
}

TEST_F(Connection, ASilentLoginConnectionClosesWithoutAWord)
{
    servers.setHeartbeats(false);
    connectLogin();
    stepAlone(60.1);
    EXPECT_EQ(network().getSocketOnce(), nullptr);
    EXPECT_EQ(popUpText(), std::nullopt);
    EXPECT_EQ(giveUps, 0);
}

TEST_F(Connection, ConnectingEndsAfterThirtySeconds)
{
    const StuckPort stuck;
    network().doConnect("127.0.0.1", stuck.port(), Data_Room);
    const auto connection = network().getSocketData();
    stepAlone(29.9);
    EXPECT_EQ(giveUps, 0);
    stepAlone(0.2);
    EXPECT_EQ(popUpText(), "网络连接超时，请重新登录");
    EXPECT_TRUE(screen.pumpUntil([&] { return connection->hasEnded(); }));
}

TEST_F(Connection, ARefusalClosesBothConnectionsAndOkLeadsToTheLogin)
{
    connectLogin();
    // Port 0 can have no listener.
    network().doConnect("127.0.0.1", 0, Data_Room);
    settle();
    EXPECT_EQ(popUpText(), "无网络连接，请检查网络状况");
    EXPECT_EQ(giveUps, 1);
    EXPECT_EQ(servers.connection(Line::Login), nullptr);

    screen.tap(ModeLayer::kTagEnsure);
    screen.finishTransition();
    ASSERT_EQ(sceneName(), "login");

    // Pressing OK with the login scene already on top must keep that very scene, so its address is
    // remembered and compared.
    const engine::Scene* login = screen.scene();
    connectRoom();
    servers.cut(Line::Room);
    settle();
    EXPECT_EQ(popUpText(), kNetworkError);
    screen.tap(ModeLayer::kTagEnsure);
    EXPECT_EQ(engine::director().topScene(), login);
}

TEST_F(Connection, AFailedSendGivesUpOnlyOutsideAGame)
{
    int disconnects = 0;
    count(qvNd_Socket_Disconnect, disconnects);
    connectRoom();
    servers.connection(Line::Room)->close();
    settle();

    hall().inGame = true;
    // A send to a peer that has just closed can still succeed and the error come with a later one,
    // so the request is repeated until the disconnect event fires.
    EXPECT_TRUE(screen.pumpUntil([&] {
        game().requestReady();
        return disconnects > 0;
    }));
    settle();
    EXPECT_NE(network().getSocketData(), nullptr);
    EXPECT_EQ(giveUps, 0);

    hall().inGame = false;
    game().requestReady();
    settle();
    EXPECT_EQ(popUpText(), kNetworkError);
}

TEST_F(Connection, RequestsLeaveInOrderBehindTheAuthorization)
{
    network().doConnect("127.0.0.1", servers.roomPort(0), Data_Room);
    network().sendData(200, 1);
    // Connecting ends on another thread, and no frame runs in this loop. Message 1 is therefore
    // given while connecting and message 2 right after it, and both must still wait for the
    // authorization.
    while (network().getSocketData()->getConnectType() == CTCPSocket::ConnectType::Connecting)
        std::this_thread::yield();
    network().sendData(200, 2);
    settle();
    // One byte above the largest body: this message is dropped, and the connection goes on to
    // carry the next one.
    network().sendData(200, 3, wire::Writer(16377));
    network().sendData(200, 4, wire::Writer(16376));
    settle();

    // The servers drop a connection whose first packet is not the authorization.
    using standin::Packet;
    using testing::Field;
    EXPECT_THAT(servers.received(),
                ElementsAre(Field(&Packet::sub, 1), Field(&Packet::sub, 2), Field(&Packet::sub, 4)));
}

// The journey waits for what a server has sent to reach the client's connection that comes from that port.
TEST_F(Connection, AConnectionFromTheSamePortToTheOtherServerIsToldApart)
{
    connectRoom();
    const uint16_t port = network().getSocketData()->traffic().localPort;
    const Stranger stranger(port, servers.loginPort());
    servers.pump();
    ASSERT_NE(servers.connection(Line::Login), nullptr);
    EXPECT_EQ(servers.connectionFrom(Line::Room, port), servers.connection(Line::Room));
    EXPECT_EQ(servers.connectionFrom(Line::Login, port), servers.connection(Line::Login));
}

TEST_F(Connection, ClosedAtOnceItSendsNothingAndItsThreadEnds)
{
    network().doConnect("127.0.0.1", servers.roomPort(0), Data_Room);
    const auto first = network().getSocketData();
    network().sendData(200, 1);
    network().doConnect("127.0.0.1", servers.roomPort(0), Data_Room);
    network().sendData(200, 2);
    EXPECT_TRUE(screen.pumpUntil([&] { return first->hasEnded(); }));
    EXPECT_EQ(first->getConnectType(), CTCPSocket::ConnectType::Closed);
    EXPECT_THAT(sentGame(1), IsEmpty());
    EXPECT_EQ(sentGame(2).size(), 1u);
}

TEST_F(Connection, AHandlerMayReplaceItsOwnConnection)
{
    connectRoom();
    tokens.push_back(network().registerroomfunction(Room_Login, [this](uint16_t, wire::Reader in) {
        network().doConnect("127.0.0.1", servers.roomPort(0), Data_Room);
        EXPECT_EQ(in.u8(0), 42);
    }));
    // All three packets arrive in one piece. The handler replaces the connection halfway, so
    // packet 2 of the old stream must be lost, while the body being read has to stay valid until
    // the handler returns.
    sendRaw(frame(200, 1).append(frame(1, 101, Bytes::of({42}))).append(frame(200, 2)));
    sendGame(3);
    EXPECT_THAT(subs, ElementsAre(1, 3));
}

TEST_F(Connection, ATokenEndsOnlyItsOwnRegistration)
{
    connectLogin();
    std::string calls;
    auto first = network().registeruserfunction(301, [&](wire::Reader) { calls += "first "; });
    auto second = network().registeruserfunction(301, [&](wire::Reader in) { calls += std::to_string(in.size()); });
    // Releasing the older token must leave the newer registration of the same number in place. The
    // 5 expected in calls is the size of the body that the newer one received.
    first.reset();
    send(Line::Login, 3, 301, Bytes(5));
    send(Line::Login, 3, 302, Bytes(6));
    send(Line::Login, 200, 1);
    second.reset();
    send(Line::Login, 3, 301, Bytes(7));
    EXPECT_EQ(calls, "5");
    EXPECT_THAT(subs, IsEmpty());
}

TEST_F(Connection, ARefusedAuthorizationClosesTheLoginConnection)
{
    connectLogin();
    send(Line::Login, 1, 0);
    EXPECT_EQ(network().getSocketOnce(), nullptr);
    EXPECT_TRUE(logs.contains("refused"));
}

TEST_F(Connection, TheFilterDropsOnlyGameMessagesThatCameInTheBackground)
{
    connectRoom();
    for (const bool filter : {false, true}) {
        hall().filterBackMsg = filter;
        client().enterBackground();
        sendGame(filter ? 2 : 1);
        // This is not a game message, so it gets through with the filter on: the table count
        // becomes 20, while game message 2 is lost.
        send(Line::Room, 2, 101, Bytes(10).u16(0, filter ? 20 : 10));
        client().enterForeground();
        settle();
    }
    sendGame(3);
    EXPECT_THAT(subs, ElementsAre(1, 3));
    EXPECT_EQ(hall().room.tableCount, 20);
}

} // namespace
