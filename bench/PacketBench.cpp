#include "DataMgrSrc/NetworkMgr.h"
#include "bench/Bench.h"
#include "tests/support/Journey.h"

namespace {

using standin::Bytes;
using standin::Line;

/// A main command that nothing else handles.
constexpr uint16_t kBurstCommand = 77;

/// Numbered packets in one burst, through the socket, the receiving thread and the dispatch.
class Burst : public support::Journey {
public:
    /// Throws unless every packet comes, and in order.
    double packetsPerSecond(uint32_t count)
    {
        moreSettings = R"("packet_log": false)";
        start();
        NetworkMgr& network = NetworkMgr::getInstance();
        network.connectLogin();
        settle();

        uint32_t delivered = 0;
        // Only the packet whose number equals the count so far raises it, which checks loss and
        // order at once: 0, 2, 1 leaves the count at 2, not 3.
        const auto handler = network.registerloadfunction(
            kBurstCommand, [&delivered](uint16_t, wire::Reader in) { delivered += in.u32(0) == delivered; });
        // The whole stream is put together before the clock starts.
        Bytes stream;
        for (uint32_t number = 0; number < count; ++number)
            stream.append(standin::frame(kBurstCommand, 1, Bytes(16).u32(0, number)));

        const double seconds = bench::secondsOf([&] {
            servers.connection(Line::Login)->sendRaw(stream);
            settle();
        });
        if (delivered != count)
            throw std::runtime_error("packet " + std::to_string(delivered) + " did not come in its turn");
        return count / seconds;
    }

private:
    void TestBody() override {}
};

double rateOf(uint32_t count)
{
    std::vector<double> rates(5);
    std::ranges::generate(rates, [count] { return Burst().packetsPerSecond(count); });
    return bench::percentile(rates, 0.5);
}

const bench::Figure kRate("packets_per_second", [] { return rateOf(100'000); }, {.atLeast = 100'000});
// Equal cost per packet gives 1; cost that grows with the length of the burst would give 4.
const bench::Figure kGrowth("packet_cost_400000_vs_100000", [] { return rateOf(100'000) / rateOf(400'000); },
                            {.atMost = 2});

} // namespace
