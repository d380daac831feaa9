#include "tests/support/Journey.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "DownManager/DownManager.h"
#include "app/Client.h"
#include "core/TCPSocket.h"
#include "engine/Caches.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"
#include "engine/Store.h"
#include "engine/Text.h"
#include "fishing/screen/LkpyLevelMap.h"

#include <poll.h>

namespace support {
namespace {

/// Whether the server's end has bytes or the client's close still to read: the server counts a connection as open
/// until it has read its end, while the client's socket ends at once.
bool hasUnread(const standin::Connection& connection)
{
    pollfd socket{.fd = connection.descriptor(), .events = POLLIN | POLLRDHUP};
    return poll(&socket, 1, 0) > 0 && socket.revents != 0;
}

/// Shorter texts turn up in a log by chance.
constexpr size_t kShortestSecret = 8;
/// How long to leave the processor to the other threads while something is under way.
constexpr std::chrono::microseconds kPause{50};

/// A shared pointer that does not own, for an object that outlives the client.
template <class T>
std::shared_ptr<T> lend(T& object)
{
    return {std::shared_ptr<void>(), &object};
}

} // namespace

Journey::Journey()
{
    screen.setBeforeFrame([this](float seconds) {
        servers.advance(seconds);
        settle();
    });
}

Journey::~Journey()
{
    stop();
}

void Journey::start()
{
    m_client =
        std::make_unique<Client>(Settings::parse(servers.settingsJson(moreSettings)),
                                 engine::RuntimeOptions{.headless = true, .writablePath = folder.path(), .seed = 1});
    host::install(lend<host::Host>(host));
    host::install(lend<host::Analytics>(host));
    m_client->launch();
    screen.finishTransition();
    settle();
}

void Journey::stop()
{
    if (!m_client)
        return;
    expectNoSecretInLog();
    m_client.reset();
    servers.pump();
}

void Journey::restart()
{
    stop();
    start();
}

Client& Journey::client() const
{
    return *m_client;
}

void Journey::settle()
{
    const auto deadline = std::chrono::steady_clock::now() + Screen::kPatience;
    const auto checkTime = [&] {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the traffic between the client and the servers does not come to rest:" +
                                     describeTraffic(Line::Login) + describeTraffic(Line::Room));
        std::this_thread::sleep_for(kPause);
    };
    for (;;) {
        // Which packets one pump hands on, and whether a request still waits behind a connection that is being made,
        // would otherwise depend on how fast the receive threads run.
        for (servers.pump(); !hasArrived(Line::Login) || !hasArrived(Line::Room); servers.pump())
            checkTime();
        engine::director().pump();
        servers.pump();
        if (isQuiet())
            return;
        checkTime();
    }
}

/// The client's connection of that line is made, and has queued whatever its server has sent, or has ended. Only the
/// frames' pump delivers what is queued.
bool Journey::hasArrived(Line line)
{
    const NetworkMgr& network = NetworkMgr::getInstance();
    const auto socket = line == Line::Login ? network.getSocketOnce() : network.getSocketData();
    if (!engine::director().isAnimating() || !socket || socket->hasEnded())
        return true;
    if (socket->getConnectType() == CTCPSocket::ConnectType::Connecting)
        return false;
    const CTCPSocket::Traffic traffic = socket->traffic();
    // Once connected, the server has the connection to accept; if it has none, it has closed it, and the stream's end
    // is on its way.
    const standin::Connection* peer = servers.connectionFrom(line, traffic.localPort);
    return peer && peer->bytesSent() == traffic.bytesReceived;
}

/// For a failure: what either end of that line has.
std::string Journey::describeTraffic(Line line) const
{
    const NetworkMgr& network = NetworkMgr::getInstance();
    const auto socket = line == Line::Login ? network.getSocketOnce() : network.getSocketData();
    std::string text = line == Line::Login ? "\nlogin line: client " : "\nroom line: client ";
    if (socket) {
        const CTCPSocket::Traffic traffic = socket->traffic();
        text += engine::format("state %d%s, port %u, %llu bytes sent, %llu received", int(socket->getConnectType()),
                               socket->hasEnded() ? " ended" : "", traffic.localPort,
                               static_cast<unsigned long long>(traffic.bytesSent),
                               static_cast<unsigned long long>(traffic.bytesReceived));
    } else {
        text += "none";
    }
    for (const standin::Connection& connection : servers.connections()) {
        if (connection.line() == line)
            text += engine::format("; server %s, port %u, %zu bytes sent, %zu received%s",
                                   connection.isOpen() ? "open" : "closed", connection.clientPort(),
                                   connection.bytesSent(), connection.bytesReceived(),
                                   connection.isOpen() && hasUnread(connection) ? ", more to read" : "");
    }
    return text;
}

bool Journey::isQuiet()
{
    const engine::Director& director = engine::director();
    const bool engineBusy = engine::scheduler().hasPosted() || director.topScene() != director.runningScene() ||
                            engine::textures().pendingCount() > 0 || (settlesWeb && engine::http().pending() > 0);
    return !(director.isAnimating() && engineBusy) && !areThreadsAtWork() && isQuiet(Line::Login) &&
           isQuiet(Line::Room);
}

/// Work that the client's own threads do while the frames go on. Left to itself, it takes a different number of frames
/// from run to run, and so would what follows.
bool Journey::areThreadsAtWork() const
{
    const DownManager* downloads = engine::madeService<DownManager>();
    const auto* fishing = screen.top<lkpy_game::LkpyLevelMap>();
    return (downloads && downloads->isAtWork()) || (fishing && fishing->objects().worker.isAtWork());
}

/// Both ends agree on whether there is a connection and on how many bytes have passed.
bool Journey::isQuiet(Line line)
{
    const NetworkMgr& network = NetworkMgr::getInstance();
    const auto socket = line == Line::Login ? network.getSocketOnce() : network.getSocketData();
    // Asked first: once the thread has ended, the counts are final.
    const bool ended = socket && socket->hasEnded();
    const auto traffic = socket ? socket->traffic() : CTCPSocket::Traffic();
    if (traffic.hasWork && engine::director().isAnimating())
        return false;

    const standin::Connection* peer = nullptr;
    for (const standin::Connection& connection : servers.connections()) {
        if (connection.line() != line || !connection.isOpen())
            continue;
        if (connection.clientPort() != traffic.localPort || hasUnread(connection))
            return false;
        peer = &connection;
    }
    if (!peer)
        return !socket || ended;
    return peer->bytesReceived() == traffic.bytesSent && (ended || peer->bytesSent() == traffic.bytesReceived);
}

void Journey::send(Line line, uint16_t main, uint16_t sub, const Bytes& body)
{
    settle();
    servers.send(line, main, sub, body);
    settle();
}

std::vector<Bytes> Journey::sent(Line line, uint16_t main, uint16_t sub)
{
    settle();
    return servers.received(line, main, sub);
}

void Journey::stayInBackground(int seconds)
{
    m_client->enterBackground();
    engine::clock().advance(std::chrono::seconds(seconds));
    m_client->application().watchdog()->check();
    settle();
    m_client->enterForeground();
    settle();
}

std::optional<std::string> Journey::popUpText() const
{
    const auto* popUp = screen.top<ModeLayer>();
    return popUp ? std::optional(popUp->text()) : std::nullopt;
}

void Journey::changeGold(int chair, int64_t gold)
{
    standin::Player& robot = *servers.table().at(chair);
    robot.account.gold = gold;
    servers.table().standUp(robot);
    servers.table().seat(robot, static_cast<uint16_t>(chair), standin::Status::Ready);
    settle();
}

void Journey::expectNoSecretInLog() const
{
    const HallDataMgr& hall = HallDataMgr::getInstance();
    // The installation identifier proves a channel account.
    const std::string installation = engine::store().getString("installation_id");
    for (const std::string& secret :
         {host.password, hall.password, hall.bankPassword, hall.dynamicPassword, hall.tablePassword, installation,
          setting::kAuthCode(), setting::kSignatureText()}) {
        EXPECT_FALSE(secret.size() >= kShortestSecret && logs.contains(secret)) << "the log shows " << secret;
    }
}

} // namespace support
