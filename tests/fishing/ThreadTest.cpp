#include "fishing/framing/TcpSocketClient.h"
#include "fishing/threads/TraceWorker.h"
#include "tests/support/EngineTest.h"

#include <arpa/inet.h>
#include <unistd.h>

namespace lkpy_game {
namespace {

using testing::ElementsAre;
using wire::Bytes;

constexpr char kKey[] = "gamehall-framing";

/// Runs until it is told to end.
struct Waiting : ThreadBase {
    void run() override
    {
        while (!released.GetVal())
            std::this_thread::yield();
        ++runs;
    }
    void OnShutdown() override { released.SetVal(true); }

    AtomicBoolean released;
    AtomicCounter runs;
};

TEST(ThreadPool, ReusesIdleThreadsAndEndsOnlyThose)
{
    CThreadPool pool;
    Waiting busy;
    Waiting quick;
    quick.OnShutdown();
    EXPECT_EQ(pool.StartThread(&busy), 1);
    pool.Startup();
    EXPECT_EQ(pool.ExecuteTask(quick), 2);
    pool.WaitForTask(quick);
    EXPECT_EQ(quick.runs, 1);

    pool.KillFreeThreads(3);
    EXPECT_EQ(pool.freeThreadCount(), 7);
    pool.IntegrityCheck();
    EXPECT_EQ(pool.freeThreadCount(), 10);
    pool.Startup();
    pool.IntegrityCheck();
    EXPECT_EQ(pool.freeThreadCount(), 10);
    pool.KillFreeThreads(99);
    EXPECT_EQ(pool.activeThreadCount(), 1);

    pool.Shutdown();
    EXPECT_EQ(busy.runs, 1);
    EXPECT_EQ(pool.activeThreadCount() + pool.freeThreadCount(), 0);
}

using TraceThread = support::EngineTest;

TEST_F(TraceThread, BuildsTheNewestFirstAndDropsWhatCannotSwim)
{
    const auto request = [](uint64_t serial, int count, float x) {
        return FishTraceInfo{serial, {.controls = {{{0, 0}, {x, 0}}}, .count = count}, 3};
    };
    TraceWorker worker(ThreadPool());
    worker.request({request(1, 2, 30), request(2, 6, 30), request(3, 1, 30), request(4, 2, 1e30F), request(5, 2, 9)});
    std::vector<std::pair<uint64_t, size_t>> built;
    ASSERT_TRUE(screen.pumpUntil([&] {
        for (const auto& result : worker.takeResults())
            built.emplace_back(result.serial, result.trace.size());
        return built.size() == 5;
    }));
    EXPECT_THAT(built,
                ElementsAre(std::pair{5, 4}, std::pair{4, 0}, std::pair{3, 0}, std::pair{2, 0}, std::pair{1, 11}));
    EXPECT_EQ(logs.count("init count error"), 2);
    EXPECT_EQ(logs.count("size() < 2"), 1);
}

TEST(Framing, UsesThePublishedCipherAndChecksum)
{
    Bytes text{'P', 'l', 'a', 'i', 'n'};
    encipher(text, "Key");
    EXPECT_THAT(text, ElementsAre(0xBB, 0xF3, 0x16, 0xE8, 0xD9));
    EXPECT_EQ(frameChecksum(Bytes{0xFF, 0xFF, 0x02, 0x00, 0x05}), 0xFFF8);
    EXPECT_EQ(makeFrame(Bytes(10'227), kKey)->size(), 10'239);
    EXPECT_FALSE(makeFrame(Bytes(10'228), kKey));
}

TEST(Framing, BodiesAreReadAsWrittenAndStayPastTheirEnd)
{
    CMessageOut out(7);
    out.writeString("ab", 4);
    out.writeString("xyz");
    out.write16(-2);
    out.writeString("cut", 1);
    EXPECT_THAT(out.bytes(), ElementsAre(7, 0, 'a', 'b', 0, 0, 3, 0, 'x', 'y', 'z', 0xFE, 0xFF, 'c'));

    CMessageIn in(out.bytes());
    EXPECT_EQ(in.type(), 7);
    EXPECT_EQ(in.readString(4), "ab");
    EXPECT_EQ(in.readString(), "xyz");
    EXPECT_EQ(in.read32(), -1);
    for (int read = 0; read < 10'000; ++read)
        ASSERT_EQ(in.read64(), -1);
    EXPECT_EQ(in.readString(), "");

    NetMessage batch(1);
    EXPECT_TRUE(batch.AddMessage({}));
    EXPECT_FALSE(batch.AddMessage({}));
}

TEST(Framing, TheBufferKeepsItsOrderAcrossTheWrap)
{
    CircularBuffer buffer(8);
    EXPECT_FALSE(buffer.Write(Bytes(10)));
    ASSERT_TRUE(buffer.Write(Bytes{0, 0, 0, 1, 2, 3}));
    buffer.Remove(3);
    ASSERT_TRUE(buffer.Write(Bytes{4, 5, 6}));
    ASSERT_TRUE(buffer.Write(Bytes{7, 8}));
    Bytes all(8);
    ASSERT_TRUE(buffer.Read(all));
    EXPECT_THAT(all, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_FALSE(buffer.Read(all));
}

/// A client of the manager's, and a peer on loopback.
class FramingThread : public support::EngineTest {
protected:
    FramingThread()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(m_listener, generic, size) == 0 && listen(m_listener, 1) == 0);
        getsockname(m_listener, generic, &size);
        m_port = ntohs(address.sin_port);

        auto made = std::make_unique<CTcpSocketClient>();
        client = made.get();
        CTcpSocketClientManager::getInstance().addTcpSocketClient(std::move(made));
    }
    ~FramingThread() override
    {
        close(m_peer);
        close(m_listener);
    }

    void connect()
    {
        ASSERT_TRUE(client->Connect("localhost", m_port));
        close(std::exchange(m_peer, accept(m_listener, nullptr, nullptr)));
    }

    void peerSends(std::initializer_list<Bytes> parts) const
    {
        Bytes stream;
        for (const Bytes& part : parts)
            stream.insert(stream.end(), part.begin(), part.end());
        EXPECT_EQ(send(m_peer, stream.data(), stream.size(), MSG_NOSIGNAL), std::ssize(stream));
    }

    Bytes peerReceives(size_t count) const
    {
        Bytes bytes(count);
        EXPECT_EQ(recv(m_peer, bytes.data(), count, MSG_WAITALL), std::ssize(bytes));
        return bytes;
    }

    /// The types of the next entries, and -1 for a close.
    std::vector<int> collect(size_t count)
    {
        std::vector<int> types;
        NetMessage batch(1);
        screen.pumpUntil([&] {
            if (client->GetNetMessage(batch) > 0)
                types.push_back(batch.GetMesById(0)->message ? batch.GetMesById(0)->message->type() : -1);
            return types.size() == count;
        });
        return types;
    }

    static Bytes frame(uint8_t type) { return *makeFrame({type, 0}, kKey); }
    static Bytes header(uint16_t tag, uint32_t length) { return wire::Writer(12).u16(0, tag).u32(2, length).bytes(); }

    CTcpSocketClient* client = nullptr;

private:
    int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    int m_peer = -1;
    uint16_t m_port = 0;
};

TEST_F(FramingThread, TalksToAPeerAndKeepsTheLineAlive)
{
    EXPECT_EQ(client->Send(CMessageOut(5)), -1);
    connect();
    EXPECT_EQ(client->Send(CMessageOut(5)), 14);
    EXPECT_THAT(peerReceives(12), ElementsAre(100, 0, 2, 0, 0, 0, 0, 0, 0xFA, 0xFF, 0, 0));
    Bytes body = peerReceives(2);
    encipher(body, kKey);
    EXPECT_THAT(body, ElementsAre(5, 0));

    peerSends({frame(1), frame(2), header(100, 0), header(100, 30'000), Bytes(30'000), frame(3)});
    EXPECT_THAT(collect(3), ElementsAre(1, 2, 3));

    engine::clock().advance(std::chrono::seconds(6));
    EXPECT_EQ(peerReceives(14), frame(100));
    EXPECT_TRUE(CTcpSocketClientManager::getInstance().delTcpSocketClient(client));
    EXPECT_EQ(ThreadPool().activeThreadCount(), 0);
}

TEST_F(FramingThread, ClosesWithNoticeOnABrokenStream)
{
    Bytes damaged = frame(2);
    damaged.back() ^= 1;
    for (const Bytes& broken : {header(101, 2), header(100, 30'001), damaged}) {
        connect();
        peerSends({frame(1), broken});
        EXPECT_THAT(collect(2), ElementsAre(1, -1));
        EXPECT_EQ(client->state(), CTcpSocketClient::State::Closed);
    }
}

} // namespace
} // namespace lkpy_game
