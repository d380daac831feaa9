#pragma once

#include "tests/standin/Clock.h"
#include "tests/standin/Connection.h"
#include "tests/standin/Dealer.h"
#include "tests/standin/Room.h"
#include "tests/standin/WebServer.h"

#include <chrono>
#include <filesystem>
#include <list>
#include <mutex>
#include <utility>

namespace standin {

struct Options {
    /// 0 takes a free port. The rooms always take free ones.
    uint16_t loginPort = 0;
    uint16_t webPort = 0;
    uint32_t seed = 1;
    /// Where the package ZIPs lie; by default Packages/ beside the running program.
    std::filesystem::path packages;
    /// Whether the client's packets and web requests are kept for a test to read.
    bool record = true;
    /// Whether every room seats robots at some of its tables when it opens (`Room::seatIdleRobots`).
    bool idleRobots = false;
};

/// The operator's side on loopback: login server, room servers and web services.
///
/// The two TCP servers have no thread: they work inside pump() and advance(), so that a test decides when things
/// happen. Web handlers run on other threads, but never while one of those two does.
class Operator {
public:
    using Handler = std::function<void(Connection&, const Bytes&)>;

    explicit Operator(Options options = {});
    ~Operator();

    uint16_t loginPort() const { return m_login.port(); }
    /// "127.0.0.1:port"
    std::string webHost() const;
    /// A settings file that points the client here. `moreMembers` is JSON like `"account": "alice"`.
    std::string settingsJson(const std::string& moreMembers = {}) const;

    // Running

    /// Accepts connections and handles all that the client has sent, waiting at most `patience` for something to
    /// arrive. Returns the number of packets handled.
    size_t pump(std::chrono::milliseconds patience = {});
    /// Moves the servers' clock, which runs the dealers' timers and sends the heartbeats.
    void advance(double seconds);

    // What the operator has

    const Options& options() const { return m_options; }
    Clock& clock() { return m_clock; }
    Random& random() { return m_random; }
    Accounts& accounts() { return m_accounts; }
    /// The server list. A test may change it before the logon, and a room's record until the room is first used.
    std::vector<RoomInfo>& serverList() { return m_serverList; }
    RoomInfo& roomInfo(int kind, int index = kOpenRoom);
    Room& room(int kind, int index = kOpenRoom);
    /// The kinds share their ports: a port stands for an index among the rooms of whichever kind the logon names.
    uint16_t roomPort(int index);
    /// None when the port or the kind has no such room.
    Room* roomAt(uint16_t port, int kind);

    // Services, and a test's own answers

    /// Answers a request, in place of whatever answered it before.
    void on(Line line, uint16_t main, uint16_t sub, Handler handler);
    /// Leaves a request unanswered.
    void ignore(Line line, uint16_t main, uint16_t sub);
    /// Answers GET and POST on a path without its query; a path that ends in "/" stands for everything below it.
    void onWeb(const std::string& path, WebHandler handler);
    /// Replaces a kind's dealer for the tables that are opened from now on.
    void setDealer(int kind, DealerFactory factory);
    /// Replaces a kind's dealer by one that seats robots until `players` chairs are taken, answers the game option
    /// with `scene`, and says nothing else.
    void silenceDealer(int kind, SceneRecord scene = {}, int players = 1);
    std::unique_ptr<Dealer> makeDealer(Table& table) const;
    /// Refuses every logon on that line from now on.
    void refuseLogons(Line line, const std::string& reason, int code = 0);
    void setHeartbeats(bool enabled) { m_heartbeats = enabled; }

    // The client, as a test sees it

    /// The newest open connection of that line, or none. It is valid until the next pump().
    Connection* connection(Line line);
    /// The open connection of that line that comes from this local port of the client, or none. Everything in flight
    /// has been handled when the client's counts of bytes agree with its counts. The line matters: the system gives
    /// connections to different servers the same local port whenever it likes.
    Connection* connectionFrom(Line line, uint16_t clientPort);
    const std::list<Connection>& connections() const { return m_connections; }
    /// Connections accepted so far, open or not.
    size_t connectionsAccepted(Line line) const { return m_accepted[size_t(line)]; }
    /// Who is logged on through the newest room connection, and where they sit. Both throw when there is nobody.
    Player& player();
    Table& table();
    /// Sends on the newest connection of that line. Throws when there is none.
    void send(Line line, uint16_t main, uint16_t sub, const Bytes& body = {});
    /// Sends room main 200.
    void sendGame(uint16_t sub, const Bytes& body = {}) { send(Line::Room, 200, sub, body); }
    /// Resets the connections of that line.
    void cut(Line line);

    /// The client's packets in order of arrival, without authorizations and heartbeats.
    const std::vector<Packet>& received() const { return m_received; }
    /// The bodies of those with this command.
    std::vector<Bytes> received(Line line, uint16_t main, uint16_t sub) const;
    std::vector<Bytes> receivedGame(uint16_t sub) const { return received(Line::Room, 200, sub); }
    void clearReceived() { m_received.clear(); }
    std::vector<WebRequest> webRequests() const;
    /// The servers' own packets since the last call.
    std::vector<Packet> takeSent() { return std::exchange(m_sent, {}); }

private:
    void waitForTraffic(std::chrono::milliseconds patience) const;
    void acceptFrom(Listener& listener, Line line);
    void dispatch(Connection& connection, const Packet& packet);
    void dropClosedConnections();
    void sendHeartbeats();
    WebReply serve(const WebRequest& request);

    Options m_options;
    mutable std::recursive_mutex m_mutex;
    Clock m_clock;
    Random m_random;
    Accounts m_accounts;
    std::vector<RoomInfo> m_serverList = defaultRooms();
    std::map<std::pair<int, int>, Room> m_rooms;
    std::map<int, DealerFactory> m_dealers = registeredDealers();
    std::map<std::tuple<Line, uint16_t, uint16_t>, Handler> m_handlers;
    std::map<std::string, WebHandler> m_webHandlers;
    bool m_heartbeats = true;

    Listener m_login;
    std::deque<Listener> m_roomListeners;
    std::list<Connection> m_connections;
    std::array<size_t, 2> m_accepted{};
    std::vector<Packet> m_received;
    std::vector<Packet> m_sent;
    std::vector<WebRequest> m_webRequests;
    WebServer m_web;
};

/// At namespace scope in a file of services/: `const Service kBank([](Operator& servers) { servers.on(...); });`
/// The function runs once for every Operator.
struct Service {
    explicit Service(void (*install)(Operator&));
};

} // namespace standin
