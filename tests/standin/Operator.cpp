/*
 * Plays the servers' side for a client: a login listener, room listeners and a web server around
 * one set of handlers, rooms and accepted connections. pump() moves the socket traffic and passes
 * each packet to dispatch(), which picks a registered handler or else the player's room. serve()
 * does the same for web requests by path. Time passes through advance(), which runs the timers on
 * the clock. These entry points take m_mutex, so handlers and timers run while it is held.
 */
#include "tests/standin/Operator.h"

#include <algorithm>
#include <iomanip>
#include <poll.h>
#include <sstream>

namespace standin {
namespace {

constexpr double kHeartbeatSeconds = 15;

std::vector<void (*)(Operator&)>& services()
{
    // Local to the function, so that the list exists whenever a Service adds to it, even one at
    // namespace scope in another file.
    static std::vector<void (*)(Operator&)> installers;
    return installers;
}

/// Stands in where a test scripts the game's messages itself.
class SilentDealer : public Dealer {
public:
    SilentDealer(Table& table, SceneRecord scene, int players)
        : Dealer(table), m_scene(std::move(scene)), m_players(players)
    {
    }

    void onSit(Player&) override { table().fillWithRobots(m_players); }
    // Each player gets the same record, also when asking again after a reconnection.
    SceneRecord scene(Player&) override { return m_scene; }

private:
    SceneRecord m_scene;
    int m_players;
};

} // namespace

Service::Service(void (*install)(Operator&))
{
    services().push_back(install);
}

Operator::Operator(Options options)
    : m_options(std::move(options)), m_random(m_options.seed), m_login(m_options.loginPort),
      m_web(m_options.webPort, [this](const WebRequest& request) { return serve(request); })
{
    // Holds back serve(), which takes the same lock, until the services have installed their
    // handlers.
    const std::lock_guard lock(m_mutex);
    // The default is the folder beside the running executable, whatever the working directory is.
    if (m_options.packages.empty())
        m_options.packages = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Packages";
    for (const auto install : services())
        install(*this);
    sendHeartbeats();
}

Operator::~Operator() = default;

std::string Operator::webHost() const
{
    return "127.0.0.1:" + std::to_string(m_web.port());
}

// `moreMembers` is pasted in unchanged, so it must hold complete members without a comma at the
// end.
std::string Operator::settingsJson(const std::string& moreMembers) const
{
    std::ostringstream table;
    // Gives 512 digits, two for each byte. The width applies to one output only and is set anew
    // each time; the cast to int keeps a byte from being printed as a character.
    for (int plain = 0; plain < 256; ++plain)
        table << std::hex << std::setw(2) << std::setfill('0') << int(mappedByte(plain));

    std::ostringstream json;
    // Of two members with one name the client reads the first.
    json << "{\n  " << moreMembers << (moreMembers.empty() ? "" : ",\n  ");
    json << "\"login_host\": \"127.0.0.1\",\n  \"login_port\": " << loginPort()
         << ",\n  \"web_host\": " << std::quoted(webHost()) << ",\n  \"send_table\": " << std::quoted(table.str())
         << ",\n  \"auth_code\": " << std::quoted(kAuthCode)
         << ",\n  \"signature_text\": " << std::quoted(kSignatureText) << "\n}\n";
    return json.str();
}

size_t Operator::pump(std::chrono::milliseconds patience)
{
    // Waits before taking the lock, so that web requests can be served meanwhile.
    if (patience.count() > 0)
        waitForTraffic(patience);

    const std::lock_guard lock(m_mutex);
    // Accepting comes first, so a new connection's packets can be handled in the same call.
    acceptFrom(m_login, Line::Login);
    for (Listener& listener : m_roomListeners)
        acceptFrom(listener, Line::Room);

    size_t handled = 0;
    for (Connection& connection : m_connections) {
        connection.flush();
        // Ends when no whole packet is left, or when a handler has closed the connection. The
        // count includes authorizations and heartbeats.
        for (; const auto packet = connection.receive(); ++handled)
            dispatch(connection, *packet);
    }
    // Removal waits until the loop is over, because erasing the current connection inside it would
    // break the iteration.
    dropClosedConnections();
    return handled;
}

void Operator::advance(double seconds)
{
    const std::lock_guard lock(m_mutex);
    m_clock.advance(seconds);
}

void Operator::waitForTraffic(std::chrono::milliseconds patience) const
{
    std::vector<pollfd> sockets{{m_login.descriptor(), POLLIN}};
    for (const Listener& listener : m_roomListeners)
        sockets.push_back({listener.descriptor(), POLLIN});
    // A connection closed since the last pump() has descriptor -1, which poll() skips.
    for (const Connection& connection : m_connections)
        sockets.push_back({connection.descriptor(), POLLIN});
    poll(sockets.data(), sockets.size(), static_cast<int>(patience.count()));
}

void Operator::acceptFrom(Listener& listener, Line line)
{
    while (const auto socket = listener.accept()) {
        m_connections.emplace_back(*socket, line, listener.port()).transcript = m_options.record ? &m_sent : nullptr;
        ++m_accepted[size_t(line)];
    }
}

void Operator::dispatch(Connection& connection, const Packet& packet)
{
    // receive() has already counted this packet, so 1 means the connection's first. It must be the
    // authorization, with the code zero-padded to 128 bytes; anything else gets an answer and a
    // close. Neither case reaches the record or a handler.
    if (connection.packetsReceived() == 1) {
        if (packet.main != 0 || packet.sub != 2 || packet.body != Bytes(128).text(0, 64, kAuthCode)) {
            connection.send(1, 0);
            connection.close();
        }
        return;
    }
    // Heartbeats are dropped before the recording, so received() doesn't list them.
    if (packet.main == 0 && packet.sub == 1)
        return;
    if (m_options.record)
        m_received.push_back(packet);

    // A registered handler takes precedence over the room. Without a handler or a logged-on
    // player, the packet has no further effect.
    if (const auto found = m_handlers.find({packet.line, packet.main, packet.sub}); found != m_handlers.end()) {
        // A copy, because a handler may replace itself.
        const Handler handler = found->second;
        handler(connection, packet.body);
    } else if (connection.player) {
        connection.player->room.handle(*connection.player, packet);
    }
}

void Operator::dropClosedConnections()
{
    for (Connection& connection : m_connections) {
        // The room is told while the connection object still exists; it is destroyed just below.
        if (!connection.isOpen() && connection.player)
            connection.player->room.connectionLost(*connection.player);
    }
    m_connections.remove_if([](const Connection& connection) { return !connection.isOpen(); });
}

void Operator::sendHeartbeats()
{
    for (Connection& connection : m_connections) {
        if (m_heartbeats)
            connection.send(0, 1);
    }
    // Set again even while heartbeats are switched off, so they resume at the next 15-second mark
    // once switched on.
    m_clock.after(kHeartbeatSeconds, this, [this] { sendHeartbeats(); });
}

WebReply Operator::serve(const WebRequest& request)
{
    const std::lock_guard lock(m_mutex);
    if (m_options.record)
        m_webRequests.push_back(request);
    // In reverse order a path comes before the folders that hold it.
    for (const auto& [path, handler] : m_webHandlers | std::views::reverse) {
        // A path ending in a slash also answers for what lies below it: "/a/" serves "/a/b", while
        // "/a" serves just itself.
        if (request.path == path || (path.ends_with('/') && request.path.starts_with(path)))
            return handler(request);
    }
    return {"not found", "text/plain", 404};
}

RoomInfo& Operator::roomInfo(int kind, int index)
{
    for (RoomInfo& info : m_serverList) {
        // The index counts within the kind, as it goes down only on a match. In a list of kinds 7,
        // 9, 7, index 1 of kind 7 is the third entry.
        if (info.kind == kind && index-- == 0)
            return info;
    }
    throw std::out_of_range("no such room of kind " + std::to_string(kind));
}

Room& Operator::room(int kind, int index)
{
    // The room is built on the first request and kept, so later calls find its state again. An
    // unknown room throws in roomInfo() before anything is added.
    return m_rooms.try_emplace({kind, index}, *this, roomInfo(kind, index)).first->second;
}

uint16_t Operator::roomPort(int index)
{
    // Opens listeners up to the index on demand. Rooms of different kinds with the same index
    // share a port, which is why roomAt() also needs the kind.
    while (std::ssize(m_roomListeners) <= index)
        m_roomListeners.emplace_back(0);
    return m_roomListeners[index].port();
}

Room* Operator::roomAt(uint16_t port, int kind)
{
    const auto index = std::ranges::find(m_roomListeners, port, &Listener::port) - m_roomListeners.begin();
    return index < std::ranges::count(m_serverList, kind, &RoomInfo::kind) ? &room(kind, int(index)) : nullptr;
}

void Operator::on(Line line, uint16_t main, uint16_t sub, Handler handler)
{
    m_handlers[{line, main, sub}] = std::move(handler);
}

void Operator::ignore(Line line, uint16_t main, uint16_t sub)
{
    // An empty handler still counts as one, so the packet doesn't go on to the room.
    on(line, main, sub, [](Connection&, const Bytes&) {});
}

void Operator::onWeb(const std::string& path, WebHandler handler)
{
    const std::lock_guard lock(m_mutex);
    m_webHandlers[path] = std::move(handler);
}

void Operator::setDealer(int kind, DealerFactory factory)
{
    m_dealers[kind] = std::move(factory);
}

void Operator::silenceDealer(int kind, SceneRecord scene, int players)
{
    // Captured by value, because the factory outlives this call and may run for several tables.
    setDealer(kind, [=](Table& table) { return std::make_unique<SilentDealer>(table, scene, players); });
}

std::unique_ptr<Dealer> Operator::makeDealer(Table& table) const
{
    const auto found = m_dealers.find(table.info().kind);
    // A kind without a factory gets the base Dealer, whose hooks do nothing.
    return found != m_dealers.end() ? found->second(table) : std::make_unique<Dealer>(table);
}

void Operator::refuseLogons(Line line, const std::string& reason, int code)
{
    // The refusal goes out under main 100 on the login line and main 1 on a room line. Its body is
    // the 4-byte code followed by the zero-terminated reason.
    const uint16_t main = line == Line::Login ? 100 : 1;
    const auto refuse = [=](Connection& client, const Bytes&) {
        client.send(main, 101, Bytes(4).i32(0, code).appendText(reason));
    };
    for (const uint16_t sub : {2, 3, 4, 5})
        on(line, main, sub, refuse);
}

Connection* Operator::connection(Line line)
{
    // New connections are appended, so going backwards finds the newest open one first.
    for (Connection& connection : m_connections | std::views::reverse) {
        if (connection.isOpen() && connection.line() == line)
            return &connection;
    }
    return nullptr;
}

Connection* Operator::connectionFrom(Line line, uint16_t clientPort)
{
    for (Connection& connection : m_connections | std::views::reverse) {
        if (connection.isOpen() && connection.line() == line && connection.clientPort() == clientPort)
            return &connection;
    }
    return nullptr;
}

Player& Operator::player()
{
    // Looks at the newest room connection alone, so this throws while nobody has logged on there,
    // even if an older one has a player.
    const Connection* newest = connection(Line::Room);
    if (!newest || !newest->player)
        throw std::logic_error("nobody is logged on to a room");
    return *newest->player;
}

Table& Operator::table()
{
    if (!player().seated())
        throw std::logic_error("the player has no seat");
    return player().room.table(player().table);
}

void Operator::send(Line line, uint16_t main, uint16_t sub, const Bytes& body)
{
    Connection* newest = connection(line);
    if (!newest)
        throw std::logic_error("the client has no such connection");
    newest->send(main, sub, body);
}

void Operator::cut(Line line)
{
    const std::lock_guard lock(m_mutex);
    // Ends because each cut closes the connection, and connection() passes over closed ones.
    while (Connection* newest = connection(line))
        newest->cut();
    // Tells the rooms of the loss at once instead of at the next pump().
    dropClosedConnections();
}

std::vector<Bytes> Operator::received(Line line, uint16_t main, uint16_t sub) const
{
    std::vector<Bytes> bodies;
    // In order of arrival, and empty unless recording is on.
    for (const Packet& packet : m_received) {
        if (packet.line == line && packet.main == main && packet.sub == sub)
            bodies.push_back(packet.body);
    }
    return bodies;
}

std::vector<WebRequest> Operator::webRequests() const
{
    // The copy is made under the lock, since serve() appends to the same list.
    const std::lock_guard lock(m_mutex);
    return m_webRequests;
}

} // namespace standin
