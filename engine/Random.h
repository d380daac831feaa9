#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// Randomness for looks and shuffles, not for secrets. It also serves as the generator of std::shuffle.
class Random {
public:
    using result_type = std::mt19937::result_type;

    /// Seeded from the runtime's options, or else by the system.
    Random();
    explicit Random(uint32_t seed) : m_generator(seed) {}

    /// 0 to count - 1; 0 when the count is below 1.
    int below(int count);
    /// Both ends included.
    int between(int low, int high) { return low + below(high - low + 1); }
    float real(float low = 0, float high = 1);

    static constexpr result_type min() { return std::mt19937::min(); }
    static constexpr result_type max() { return std::mt19937::max(); }
    result_type operator()() { return m_generator(); }

private:
    std::mt19937 m_generator;
};

/// The engine thread's generator.
Random& random();

} // namespace engine
