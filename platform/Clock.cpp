#include "Clock.h"

#include <chrono>
#include <ctime>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace Platform {

int LocalDateTime::dayOfYear() const
{
    static constexpr int kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int m = month < 1 ? 1 : (month > 12 ? 12 : month);
    return kBefore[m - 1] + day + ((leap && m > 2) ? 1 : 0);
}

#ifdef _WIN32
// Windows' own local time, as the simulator and the taskbar show it. The C runtime's local
// time follows a TZ variable instead where one is set, read in the runtime's own way (a
// zone name such as "Europe/Berlin" gives universal time).
LocalDateTime SystemClock::now() const
{
    SYSTEMTIME local{};
    ::GetLocalTime(&local);
    LocalDateTime out;
    out.year = local.wYear;
    out.month = local.wMonth;
    out.day = local.wDay;
    out.hour = local.wHour;
    out.minute = local.wMinute;
    out.second = local.wSecond;
    out.secondsSinceMidnight = local.wHour * 3600.0 + local.wMinute * 60.0 + local.wSecond +
                               local.wMilliseconds / 1000.0;
    return out;
}
#else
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
        localtime_r(&t, &cachedLocal);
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
#endif

} // namespace Platform
