// The fishing table under its heaviest load, and over a long stay.

#include "bench/Bench.h"
#include "engine/Director.h"
#include "fishing/screen/LkpyLevelMap.h"
#include "tests/standin/dealers/fishing/FishingRecords.h"
#include "tests/support/Tour.h"

#include <sys/resource.h>

namespace {

namespace server = standin::fishing;

constexpr int kTitle = 2010;
constexpr int kChair = 5;
constexpr size_t kFish = 300;
constexpr size_t kBullets = 160;
constexpr size_t kNets = 20;
constexpr size_t kCoins = 320;
// Frames in which the load builds up; they are run like the others and then dropped.
constexpr int kWarmUpFrames = 120;
constexpr int kFrames = 600;
constexpr int kTicksPerNet = 11;

// Loads the fishing table in two ways. The frame figure hands messages straight to the table and
// tops up its fish, shots and coins before each step; the memory figure plays through the screen
// with automatic fire and compares two halves of the stay.
class FishingBench : public support::Tour {
public:
    /// Every frame begins with at least the full load. A frame's work is its messages, its step and its drawing.
    double frameMilliseconds()
    {
        servers.silenceDealer(kTitle, {}, 8);
        sitDown(kTitle, standin::kOpenRoom, kChair);
        sendGame(100, server::config(kTitle, 10, 1000));
        std::vector<double> frames;
        for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
            const double start = bench::threadSeconds();
            topUp();
            engine::director().step();
            // The step's time is closed here because drawStage returns a time of its own, without
            // the share of the graphics library.
            const double stepped = bench::threadSeconds() - start;
            frames.push_back(1000 * (stepped + bench::drawStage()));
            // Outside the timed part, so waiting for the servers does not count towards a frame.
            settle();
        }
        frames.erase(frames.begin(), frames.begin() + kWarmUpFrames);
        return bench::percentile(frames, 0.99);
    }

    /// From the first five minutes of steady fire to the next five, each at its lowest. Throws when nodes pile up or
    /// the process grows too large.
    double memoryGrowthPercent()
    {
        constexpr size_t kMostNodes = 4000;
        constexpr long kMostKilobytes = 600 * 1024;
        sitDown(kTitle, standin::kOpenRoom, kChair);
        for (int purchase = 0; purchase < 20; ++purchase)
            screen.tap("buyScore");
        screen.tap("autoShoot");

        // Infinity gives way to the first sample of each half.
        std::array<double, 2> leastMemory{INFINITY, INFINITY};
        // 120 rounds of five seconds. The division by 300 below puts seconds 0 to 295 into the
        // first half and 300 to 595 into the second.
        for (int second = 0; second < 600; second += 5) {
            screen.advance(5);
            // What the test itself records is emptied in each round, or its growth would pass for
            // the client's.
            logs.clear();
            servers.clearReceived();
            servers.takeSent();
            if (!isInGame() || engine::Node::liveCount() > kMostNodes)
                throw std::runtime_error("the stay ended, or nodes pile up");
            double& least = leastMemory[second / 300];
            least = std::min(least, static_cast<double>(memoryInUse()));
        }
        // The peak of the whole process since its start, so figures that ran earlier in it count
        // too. Linux gives it in kilobytes.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        if (usage.ru_maxrss > kMostKilobytes)
            throw std::runtime_error("the process grew to " + std::to_string(usage.ru_maxrss) + " KB");
        // Comparing the lowest values leaves passing peaks out: a low of 200 followed by one of
        // 210 gives 5 percent.
        return 100 * (leastMemory[1] / leastMemory[0] - 1);
    }

private:
    void TestBody() override {}

    // Looked up once and then kept, so it holds only while the same level map stays in place.
    const lkpy_game::TableObjects& table()
    {
        if (!m_table)
            m_table = &screen.top<lkpy_game::LkpyLevelMap>()->objects();
        return *m_table;
    }

    static void deliver(uint16_t sub, const standin::Bytes& body)
    {
        // Goes past the socket and the dispatch. The first child of the running scene has to be
        // the table, or the cast throws std::bad_cast.
        auto& map = *engine::director().runningScene()->children().front();
        dynamic_cast<table::TableListener&>(map).onGameMessage(sub, wire::Reader(body.data()));
    }

    void addFish(int kind, server::Point from, server::Point to)
    {
        // Numbers rise by one with each fish; topUp counts back from the last one to find recent
        // fish.
        deliver(101, server::fish(++m_lastFish, kind, {from, to}));
    }

    void topUp()
    {
        // Ends only when the table counts enough fish, so a delivered fish has to show in the
        // count at once.
        while (table().fish.count() < kFish) {
            const float y = dice.real(100, 660);
            addFish(dice.below(15), {dice.real(0, 900), y}, {1366, y});
        }
        const auto& bullets = table().bullets.bullets();
        // Nets and flying bullets share one list. Both numbers are taken before the first shot,
        // since each shot adds to that list.
        const size_t nets = std::ranges::count_if(bullets, &lkpy_game::Bullet::isNet);
        // A bullet locked on a fish that is not there is tested against all the others until its first rebound.
        for (size_t flying = bullets.size() - nets; flying < kBullets; ++flying)
            deliver(103, server::fire({.chair = 4, .angle = dice.real(-1.2F, 0), .lock = INT32_MAX}));
        // 20 / 11 is 1 in whole numbers, so one shot goes out in each frame that finds fewer than
        // 21 nets.
        if (nets < kNets + kNets / kTicksPerNet)
            deliver(103, server::fire({.chair = kChair, .angle = dice.real(-1, 1)}));
        // Picks among the last 300 numbers. Such a fish may be gone already and then yield no
        // coins, so the tries are limited to keep the loop from running on.
        for (int tries = 0; table().coins.count() < kCoins && tries < 20; ++tries)
            deliver(104, server::caught(dice.below(8), m_lastFish - dice.below(kFish), 0, 250'000));
    }

    const lkpy_game::TableObjects* m_table = nullptr;
    int m_lastFish = 0;
};

const bench::Figure kFrame("fishing_frame_ms", [] { return FishingBench().frameMilliseconds(); }, {.atMost = 4});
const bench::Figure kGrowth("fishing_memory_growth_percent", [] { return FishingBench().memoryGrowthPercent(); },
                            {.atMost = 5});

} // namespace
