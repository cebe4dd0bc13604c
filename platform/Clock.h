#pragma once
// The one source of the date and the time of day.
#include <cstdint>

namespace Platform {

struct LocalDateTime {
    int year = 2000;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;  // 0..23
    int minute = 0;
    int second = 0;
    double secondsSinceMidnight = 0.0; // with its fraction

    int dayOfYear() const; // 1..366
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
    double secondsSinceMidnight() const { return now().secondsSinceMidnight; }
};

class SystemClock final : public Clock {
public:
    LocalDateTime now() const override;
};

} // namespace Platform
