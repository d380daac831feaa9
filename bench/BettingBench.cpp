#include "bench/Bench.h"
#include "engine/Director.h"
#include "tests/support/Journey.h"

namespace {

using standin::Bytes;

constexpr int kKind = 104;
constexpr int kPlayers = 100;
constexpr int kBets = 2'000;
constexpr int kBettingFrames = 15 * 60;
constexpr int kResultFrames = 14 * 60;

/// One round of hundred-player bull at a full table, under a player's bank.
class CrowdedRound : public support::Journey {
public:
    /// The time of a frame includes waiting for its packets and the stand-in's idle turn, so it errs on the slow side.
    double slowFrameMilliseconds()
    {
        servers.silenceDealer(kKind, {0, Bytes(46).u16(9, 1)}, kPlayers);
        sitDown(kKind);
        sendGame(100, Bytes(19).u16(0, 1).i64(2, 1'000'000'000).u8(18, 15));
        for (int frame = 1, bet = 0; frame <= kBettingFrames; ++frame) {
            for (; bet < frame * kBets / kBettingFrames; ++bet)
                servers.sendGame(101, Bytes(11).u16(0, 2 + bet % (kPlayers - 2)).u8(2, 1 + bet % 4).i64(3, 1'000));
            measureFrame();
        }
        servers.sendGame(102, Bytes(56).raw(1, std::span<const uint8_t>(servers.random().deck()).first(25)));
        for (int frame = 0; frame < kResultFrames; ++frame)
            measureFrame();
        return bench::percentile(m_milliseconds, 0.99);
    }

private:
    void TestBody() override {}

    void measureFrame()
    {
        const double start = bench::threadSeconds();
        settle();
        engine::director().step();
        const double work = bench::threadSeconds() - start;
        m_milliseconds.push_back(1000 * (work + bench::drawStage()));
    }

    std::vector<double> m_milliseconds;
};

const bench::Figure kFrame("betting_frame_ms", [] { return CrowdedRound().slowFrameMilliseconds(); }, {.atMost = 4});

} // namespace
