#include "Clock.h"

#include <chrono>
#include <ctime>

namespace Platform {

int LocalDateTime::dayOfYear() const
{
    static constexpr int kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int m = month < 1 ? 1 : (month > 12 ? 12 : month);
    return kBefore[m - 1] + day + ((leap && m > 2) ? 1 : 0);
}

LocalDateTime SystemClock::now() const
{
    using namespace std::chrono;
    const auto stamp = system_clock::now();
    const std::time_t t = system_clock::to_time_t(stamp);
    // The local time of the last second asked for: the generator asks several times a
    // record, and the offset from universal time never changes within one second.
    thread_local std::time_t cachedSecond = -1;
    thread_local std::tm cachedLocal{};
    if (t != cachedSecond) {
#ifdef _WIN32
        localtime_s(&cachedLocal, &t);
#else
        localtime_r(&t, &cachedLocal);
#endif
        cachedSecond = t;
    }
    const std::tm& local = cachedLocal;
    const auto sinceSecond = duration_cast<microseconds>(stamp.time_since_epoch()) % seconds(1);
    LocalDateTime out;
    out.year = local.tm_year + 1900;
    out.month = local.tm_mon + 1;
    out.day = local.tm_mday;
    out.hour = local.tm_hour;
    out.minute = local.tm_min;
    out.second = local.tm_sec;
    out.secondsSinceMidnight = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                               static_cast<double>(sinceSecond.count()) / 1e6;
    return out;
}

} // namespace Platform
