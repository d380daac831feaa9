// Every screen under a server that sends anything at any time. GAMEHALL_HOSTILE_PACKETS sets the packets for each
// case (1 to 1000000000, default 1000) and GAMEHALL_HOSTILE_SEED the seed (0 to 4294967295, default 1), for runs
// longer than the one in CI; a value that is not a whole number in its range stops the suite before its first case.
// Every case can pass at any count the suite takes; the lobby cases check which line their packets went to only from
// 500 packets on. Two cases keep their own settings: HostileCourse sends 300 packets whatever the count, and its car
// table (kind 601) always runs from seed 137, while its fishing table takes the suite's seed.
// What a case sends depends on its seed and on the client's moves, and the journey holds still what the sockets'
// threads would otherwise decide: before each pump of the client its connections are made and have queued what the
// servers sent, and a connection counts as closed once both ends have closed it. So a seed gives one course on the two
// lines, and a failure comes back with the seed and the packet count it had; `--gtest_output=json` records each case's
// seatings, packets by line and a digest of the servers' answers, to compare two runs by. Web replies and picture
// loads are awaited only before each frame, not before each pump, so where one of them lands amid a burst's handling
// (the hall's pages) a course may still depend on how fast it came.

#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "core/ModeLayer.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "hall/Regist.h"
#include "tests/hostile/Saboteur.h"
#include "tests/hostile/Settings.h"
#include "tests/support/Tour.h"

namespace {

using standin::Line;
using Commands = std::vector<Saboteur::Commands>;

constexpr int kPacketsPerBurst = 10;
/// The packets from which a lobby case's share of room packets tells where the case went.
constexpr int kShareSample = 500;

Commands operator+(Commands left, const Commands& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

const Commands kLoginServer{{Line::Login, 100, 100, 105}, {Line::Login, 101, 100, 105}, {Line::Login, 101, 200, 302},
                            {Line::Login, 3, 120, 170},   {Line::Login, 3, 220, 305},   {Line::Login, 3, 500, 501}};
const Commands kRoomServer{{Line::Room, 1, 100, 102}, {Line::Room, 2, 100, 102}, {Line::Room, 3, 100, 103},
                           {Line::Room, 3, 300, 305}, {Line::Room, 4, 100, 101}, {Line::Room, 5, 100, 105},
                           {Line::Room, 7, 100, 105}, {Line::Room, 100, 10, 11}, {Line::Room, 1000, 1, 2}};
const Commands kGame = Commands(10, {Line::Room, 200, 99, 125}) + Commands{{Line::Room, 200, 0, 60},
                                                                           {Line::Room, 200, 1000, 1020},
                                                                           {Line::Room, 100, 100, 101},
                                                                           {Line::Room, 100, 100, 101}};

/// Sums up a stream of packets, so that two runs can be compared.
class Digest {
public:
    void add(const standin::Packet& packet)
    {
        mix(static_cast<uint64_t>(packet.line) << 48 | uint64_t(packet.main) << 32 | uint64_t(packet.sub) << 16);
        const std::vector<uint8_t> body = packet.body.data();
        mix(body.size());
        // The server list names ports that the system chose.
        if (packet.line == Line::Login && packet.main == 101)
            return;
        for (const uint8_t byte : body)
            mix(byte);
    }
    std::string text() const { return std::to_string(m_value); }

private:
    void mix(uint64_t value)
    {
        constexpr uint64_t kPrime = 0x100000001b3;
        m_value = (m_value ^ value) * kPrime;
    }

    uint64_t m_value = 0xcbf29ce484222325;
};

class Hostile : public support::Tour {
protected:
    explicit Hostile(uint32_t seed = hostile::settings().seed) : m_seed(seed) { dice = engine::Random(m_seed); }

    /// Sends bursts with taps and time between them. Whenever the player is no longer where the test wants them,
    /// `comeBack` may bring them back as a player would; where it cannot, `arrive` does from a stopped client.
    void attack(
        const Commands& commands, const std::function<void()>& arrive, const std::function<bool()>& isThere,
        const std::function<bool()>& comeBack = [] { return false; })
    {
        Saboteur saboteur(m_seed, commands);
        for (int sent = 0; sent < m_packets;) {
            if (!isStarted() || (!isThere() && !comeBack())) {
                stop();
                arrive();
                ++arrivals;
            }
            const std::vector<standin::Packet> genuine = servers.takeSent();
            for (const standin::Packet& packet : genuine)
                course.add(packet);
            saboteur.learn(genuine);
            for (int i = 0; i < kPacketsPerBurst; ++i) {
                const standin::Packet packet = saboteur.next();
                if (deliver(packet)) {
                    ++sent;
                    ++delivered[packet.line];
                }
            }
            servers.takeSent();
            settle();
            tapAtRandom(false);
            screen.step(dice.below(10) == 0 ? dice.below(200) : dice.below(8));
            if (dice.below(50) == 0)
                engine::director().screenshot();
            logs.clear();
        }
    }

    /// The packets that reached the client, by line.
    std::map<Line, int> delivered;
    /// How often `attack` brought the player back from a stopped client.
    int arrivals = 0;
    /// What the servers said in earnest; it answers the client, so that it follows the client's course.
    Digest course;

    /// For comparing runs: `./hostile_tests --gtest_output=json` with the same seed twice.
    void recordCourse()
    {
        RecordProperty("arrivals", arrivals);
        RecordProperty("room_line", delivered[Line::Room]);
        RecordProperty("login_line", delivered[Line::Login]);
        RecordProperty("course", course.text());
    }

    /// Seats the player at a table of that kind, and again whenever they lose the seat or the connection.
    void attackTable(int kind)
    {
        bool hasWatched = false;
        const auto arrive = [&] {
            goToTable(kind);
            // A round or two teach the saboteur the game's messages.
            if (!std::exchange(hasWatched, true))
                play(45);
        };
        attack(kGame + kGame + kGame + kRoomServer, arrive,
               [this] { return isInGame() && servers.connection(Line::Room); });
    }

    void expectWayOut() { EXPECT_TRUE(findWayOut()) << "the player is trapped:\n" << screen.dump(); }

    /// What a player does in a room list whose room connection is gone: closes the message, if any, and taps the
    /// room again. False where the room list is out of reach.
    bool tapsTheRoomAgain()
    {
        if (isOnPlaza() || isOnLogin())
            return false;
        screen.finishTransition();
        if (const auto* popUp = screen.top<ModeLayer>()) {
            engine::Node* ok = popUp->find(ModeLayer::kTagEnsure);
            if (!ok || !screen.tapIfReachable(ok))
                return false;
            settle();
        }
        engine::Node* card = screen.find("room_" + std::to_string(standin::kOpenRoom));
        if (!card || !screen.reveal(card) || !screen.tapIfReachable(card))
            return false;
        // A table game's card first plays its press.
        screen.advance(0.25);
        settle();
        return servers.connection(Line::Room) != nullptr;
    }

private:
    /// False when the client has closed that connection.
    bool deliver(standin::Packet packet)
    {
        if (packet.line == Line::Login && !servers.connection(Line::Login)) {
            NetworkMgr::getInstance().connectLogin();
            settle();
        }
        if (packet.line == Line::Login && packet.main == 101)
            keepRoomsOnLoopback(packet);
        standin::Connection* connection = servers.connection(packet.line);
        if (connection)
            connection->send(packet.main, packet.sub, packet.body);
        return connection != nullptr;
    }

    /// The client connects to whatever a server list names, and a test must not send it to anybody else's machine.
    void keepRoomsOnLoopback(standin::Packet& packet)
    {
        constexpr size_t kRoomSize = 176;
        for (size_t room = 0; packet.sub == 101 && room + kRoomSize <= packet.body.size(); room += kRoomSize)
            packet.body.u16(room + 14, servers.roomPort(standin::kOpenRoom))
                .raw(room + 48, standin::Bytes(128).text(0, 64, "127.0.0.1").data());
    }

    const uint32_t m_seed;

protected:
    int m_packets = hostile::settings().packets;
};

class HostileGame : public Hostile, public testing::WithParamInterface<int> {};

TEST_P(HostileGame, TableSurvivesAndCanBeLeft)
{
    attackTable(GetParam());
    recordCourse();
    expectWayOut();
}

TEST_P(HostileGame, LobbySurvivesAndCanBeLeft)
{
    servers.ignore(Line::Room, 3, 3);
    servers.ignore(Line::Room, 3, 10);
    servers.ignore(Line::Room, 100, 1);
    const auto arrive = [&] {
        openLobby(GetParam());
        tapRoom(standin::kOpenRoom);
    };
    // A refused logon closes the room connection, and so does much else that the servers send; the room line is
    // where this case belongs, so the player logs on to a room again.
    attack(
        kRoomServer + kLoginServer, arrive,
        [this] { return !isOnPlaza() && !isOnLogin() && servers.connection(Line::Room); },
        [this] { return tapsTheRoomAgain(); });
    const int onRoomLine = delivered[Line::Room];
    const int all = onRoomLine + delivered[Line::Login];
    recordCourse();
    // Three in five of the commands belong to the room line. Over a few bursts chance alone may give it less than
    // half; from kShareSample packets on, that would take more than four standard deviations.
    if (all >= kShareSample) {
        EXPECT_GE(2 * onRoomLine, all) << "the room line had " << onRoomLine << " of " << all << " packets";
    }
    // A server that never answers leaves the player waiting until the connection's time is up.
    servers.cut(Line::Room);
    expectWayOut();
}

TEST_P(HostileGame, CanBePlayedAgainAfterAbsencesAndACutConnection)
{
    goToTable(GetParam());
    play(8);
    ASSERT_TRUE(isInGame());
    stayInBackground(60);
    screen.advance(1);
    // The fishing table sends away whoever has not fired for a minute.
    const bool fishes = std::ranges::count(std::array{2010, 922, 2015}, GetParam()) > 0;
    ASSERT_EQ(isInGame(), !fishes);
    if (fishes)
        sitDown(GetParam());

    for (const int seconds : {100, 150}) {
        stayInBackground(seconds);
        ASSERT_TRUE(isOnLogin()) << "after " << seconds << " s";
        // Unless random taps have muted it, the hall music is back.
        if (!HallDataMgr::getInstance().mute) {
            EXPECT_EQ(engine::audio().currentMusic(), "sound_res/menuBGMMono.mp3");
        }
        EXPECT_FALSE(isInGame());
        goToTable(GetParam());
        play(4);
    }

    servers.cut(Line::Room);
    screen.advance(65);
    ASSERT_TRUE(findWayOut()) << screen.dump();
    goToTable(GetParam());
    play(2);
    EXPECT_TRUE(isInGame());
}

INSTANTIATE_TEST_SUITE_P(, HostileGame, testing::ValuesIn(support::kAllKinds),
                         [](const auto& test) { return "kind" + std::to_string(test.param); });

/// A table whose course the case's seed alone should decide.
struct Course {
    int kind;
    /// None takes the suite's seed.
    std::optional<uint32_t> seed;
    int packets;

    friend void PrintTo(const Course& course, std::ostream* out)
    {
        *out << "kind " << course.kind << " at " << course.packets << " packets";
        if (course.seed)
            *out << " from seed " << *course.seed;
    }
};

/// One run of a table's case, in a test of its own.
class TableCourse : public Hostile {
public:
    explicit TableCourse(const Course& course)
        : Hostile(course.seed.value_or(hostile::settings().seed)), m_kind(course.kind)
    {
        m_packets = course.packets;
    }

    /// The seatings, the packets by line and the digest of what the servers answered.
    std::string take()
    {
        attackTable(m_kind);
        return std::to_string(arrivals) + " seatings, " + std::to_string(delivered[Line::Room]) + " and " +
               std::to_string(delivered[Line::Login]) + " packets, course " + course.text();
    }

private:
    void TestBody() override {}

    const int m_kind;
};

class HostileCourse : public testing::TestWithParam<Course> {};

// The fishing table builds its fishes' traces, and the plaza its packages, on threads of their own, which take their
// time; the journey waits for both before each frame. The car table asks the login server for the bank on fresh
// connections between bursts, and at seed 137 the replies steer what comes next; the journey waits for connections to
// be made and for what is in flight to be queued before each pump of the client.
TEST_P(HostileCourse, RepeatsFromItsSeed)
{
    // Where timing still steered it, two runs out of three took the same course often enough to hide it.
    const std::string first = TableCourse(GetParam()).take();
    for (const int run : {2, 3})
        EXPECT_EQ(TableCourse(GetParam()).take(), first) << "run " << run;
}

INSTANTIATE_TEST_SUITE_P(, HostileCourse, testing::Values(Course{2010, std::nullopt, 300}, Course{601, 137, 300}),
                         [](const auto& test) { return "kind" + std::to_string(test.param.kind); });

/// The parameter is the plaza's control that opens the page.
class HostileHall : public Hostile, public testing::WithParamInterface<const char*> {};

TEST_P(HostileHall, PageSurvivesAndCanBeLeft)
{
    engine::Ref<> plaza;
    int bursts = 0;
    const auto arrive = [&] {
        logIn();
        plaza = screen.scene();
        screen.tap(GetParam());
        screen.advance(0.5);
    };
    // Random taps close a page before long.
    attack(kLoginServer, arrive, [&] { return ++bursts % 25 != 0 && plaza.get() == screen.scene(); });
    expectWayOut();
}

INSTANTIATE_TEST_SUITE_P(, HostileHall,
                         testing::Values("head_back_btn", "bank_btn", "shop_btn", "Signed_btn", "task_btn"),
                         [](const auto& test) { return std::string(test.param); });

TEST_F(Hostile, LoginSurvivesAndCanBeLeft)
{
    logIn();
    servers.ignore(Line::Login, 100, 2);
    stop();
    attack(
        kLoginServer, [this] { start(); }, [this] { return isOnLogin(); });
    expectWayOut();
}

TEST_F(Hostile, RegistrationSurvivesAndCanBeLeft)
{
    logIn();
    servers.ignore(Line::Login, 100, 2);
    stop();
    const auto arrive = [this] {
        start();
        engine::director().replaceScene(hall::Regist::createScene());
        screen.finishTransition();
    };
    attack(kLoginServer, arrive, [this] { return screen.top<hall::Regist>() != nullptr; });
    expectWayOut();
}

} // namespace
