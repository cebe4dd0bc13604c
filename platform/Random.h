#pragma once
// The one source of random draws. next() gives r in [0, 1); "a draw a..b" is
// floor(r * (b - a + 1) + a); reseed() is called where the system re-seeds from the
// time of day.
#include <cstdint>
#include <deque>
#include <vector>

namespace Platform {

class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
    virtual void reseed(double secondsSinceMidnight) = 0;

    // A whole number from a to b, both included (for a <= b).
    std::int64_t draw(std::int64_t a, std::int64_t b);
};

// The program's generator: 64-bit xorshift-multiply; a re-seed mixes the time into the state.
class SystemRandom final : public Random {
public:
    explicit SystemRandom(std::uint64_t seed = 0x5DEECE66DULL);
    double next() override;
    void reseed(double secondsSinceMidnight) override;

private:
    std::uint64_t m_state;
};

} // namespace Platform
