/*
 * Steps a 64-bit state to make fractions in [0, 1) and scales them to whole-number ranges; seeds
 * go through splitmix so that close seeds give unlike states.
 */
#include "Random.h"

#include <bit>
#include <cmath>

namespace Platform {

std::int64_t Random::draw(std::int64_t a, std::int64_t b)
{
    const double r = next();
    // For a = 1, b = 6 and r = 0.5: floor(0.5 * 6 + 1) = 4.
    return static_cast<std::int64_t>(std::floor(r * static_cast<double>(b - a + 1) + static_cast<double>(a)));
}

namespace {
std::uint64_t splitmix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}
} // namespace

SystemRandom::SystemRandom(std::uint64_t seed) : m_state(splitmix(seed)) {}

double SystemRandom::next()
{
    m_state ^= m_state >> 12;
    m_state ^= m_state << 25;
    m_state ^= m_state >> 27;
    const std::uint64_t out = m_state * 0x2545F4914F6CDD1DULL;
    // The top 53 bits fit a double exactly, so the result stays below 1.
    return static_cast<double>(out >> 11) * 0x1.0p-53;
}

void SystemRandom::reseed(double secondsSinceMidnight)
{
    m_state = splitmix(m_state ^ std::bit_cast<std::uint64_t>(secondsSinceMidnight));
    // A zero state would stay zero through the shifts, making every draw 0.
    if (m_state == 0)
        m_state = 0x9E3779B97F4A7C15ULL;
}

} // namespace Platform
