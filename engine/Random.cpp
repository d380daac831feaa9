/*
 * Wraps one Mersenne Twister whose state advances with every draw, so results repeat only for the
 * same seed and the same order of calls.
 */
#include "engine/Random.h"

#include "engine/Runtime.h"

namespace engine {

Random::Random() : Random(runtimeOptions().seed ? *runtimeOptions().seed : std::random_device()()) {}

int Random::below(int count)
{
    return count < 1 ? 0 : std::uniform_int_distribution(0, count - 1)(m_generator);
}

float Random::real(float low, float high)
{
    return low + (high - low) * std::uniform_real_distribution<float>()(m_generator);
}

Random& random()
{
    return service<Random>();
}

} // namespace engine
