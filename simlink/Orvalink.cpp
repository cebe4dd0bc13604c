// The exports. Every call is complete in itself: it opens and closes its own channel;
// between calls only the channel counter and the readers' answer buffers remain. No
// exception leaves the library: a failure inside gives the failure result of the export.
#include "simlink/Orvalink.h"

#include "platform/ipc/IpcSystem.h"
#include "simlink/ExportFrame.h"
#include "simlink/Readers.h"
#include "simlink/Writers.h"

#include <array>
#include <cstdint>

namespace {

using Simlink::CloudLayer;

// Each reader's own answer buffer, zero at load.
std::array<std::array<std::uint8_t, 8>, Simlink::kReaders.size()> g_answers{};

// Binds an export to one row of kReaders and to the answer buffer with the same index. The index
// is fixed at compile time, so each export has its own instance. The assertion checks the range of
// the index, not that the row's name matches the export.
template <std::size_t Index>
double reader() noexcept
{
    static_assert(Index < Simlink::kReaders.size());
    try {
        return Simlink::runReader(Platform::Ipc::systemIpc(), Simlink::kReaders[Index].variable, g_answers[Index]);
    } catch (...) {
        return Simlink::kFailedReading;
    }
}

// Takes a function rather than finished writes so that building them also happens inside the try.
// The temporary it returns lives until runWriter is done, which matters because runWriter receives
// a span. An exception gives 0, the same result as a request that was sent.
template <typename MakeWrites>
int writer(MakeWrites makeWrites) noexcept
{
    try {
        return Simlink::runWriter(Platform::Ipc::systemIpc(), makeWrites());
    } catch (...) {
        return 0;
    }
}

} // namespace

extern "C" {

// The numbers in these eighteen readers are positions in kReaders. Reordering that table without
// changing them would make an export return another variable.
ORVALINK_API double ORVALINK_CALL get_MagVar(void) noexcept
{
    return reader<0>();
}
ORVALINK_API double ORVALINK_CALL get_TAS(void) noexcept
{
    return reader<1>();
}
// Row 2 reads eight bytes, which fill the whole answer buffer; the latitude and longitude rows do
// the same.
ORVALINK_API double ORVALINK_CALL get_alt(void) noexcept
{
    return reader<2>();
}
ORVALINK_API double ORVALINK_CALL get_curr_hdg(void) noexcept
{
    return reader<3>();
}
ORVALINK_API double ORVALINK_CALL get_curr_lat(void) noexcept
{
    return reader<4>();
}
ORVALINK_API double ORVALINK_CALL get_curr_lon(void) noexcept
{
    return reader<5>();
}
// Row 6 returns its 16-bit number without scaling.
ORVALINK_API double ORVALINK_CALL get_data(void) noexcept
{
    return reader<6>();
}
// The directions come back in degrees from 0 to just below 360, since the largest raw value is
// 65535 parts of 65536.
ORVALINK_API double ORVALINK_CALL get_wind0Dir(void) noexcept
{
    return reader<7>();
}
ORVALINK_API double ORVALINK_CALL get_wind0Spd(void) noexcept
{
    return reader<8>();
}
ORVALINK_API double ORVALINK_CALL get_wind1Dir(void) noexcept
{
    return reader<9>();
}
// The floors are scaled from a 16-bit number by 3.281, so a raw 1000 gives 3281 feet.
ORVALINK_API double ORVALINK_CALL get_wind1Floor(void) noexcept
{
    return reader<10>();
}
ORVALINK_API double ORVALINK_CALL get_wind1Spd(void) noexcept
{
    return reader<11>();
}
ORVALINK_API double ORVALINK_CALL get_wind2Dir(void) noexcept
{
    return reader<12>();
}
ORVALINK_API double ORVALINK_CALL get_wind2Floor(void) noexcept
{
    return reader<13>();
}
ORVALINK_API double ORVALINK_CALL get_wind2Spd(void) noexcept
{
    return reader<14>();
}
ORVALINK_API double ORVALINK_CALL get_wind3Dir(void) noexcept
{
    return reader<15>();
}
ORVALINK_API double ORVALINK_CALL get_wind3Floor(void) noexcept
{
    return reader<16>();
}
ORVALINK_API double ORVALINK_CALL get_wind3Spd(void) noexcept
{
    return reader<17>();
}

// Needs no simulator window. The call blocks its thread for the whole sleep and returns 0 even
// when the number of seconds leads to no sleep.
ORVALINK_API int ORVALINK_CALL sleep_secs(int seconds) noexcept
{
    try {
        return Simlink::sleepSeconds(Platform::Ipc::systemIpc(), seconds);
    } catch (...) {
        return 0;
    }
}

ORVALINK_API int ORVALINK_CALL upd_APAlt(double feet) noexcept
{
    try {
        // The writes are kept in a variable, unlike in the other writers, because the first value
        // is needed again after the call.
        const auto writes = Simlink::apAltWrites(feet);
        const int result = Simlink::runWriter(Platform::Ipc::systemIpc(), writes);
        // With a window the result is the value queued.
        return result == Simlink::kNoSimulatorResult ? result : static_cast<int>(writes.front().value);
    } catch (...) {
        return 0;
    }
}

// The lambda captures by reference, here and below. That holds because writer calls it before
// returning, while the arguments still exist.
ORVALINK_API int ORVALINK_CALL upd_APHead(double degrees) noexcept
{
    return writer([&] { return Simlink::apHeadWrites(degrees); });
}

// The three cloud exports pass their arguments on in the same order and differ only in the layer
// they name.
ORVALINK_API int ORVALINK_CALL upd_Tstorm(int a1, int a2, double a3, int a4, int a5, int a6, double a7) noexcept
{
    return writer([&] { return Simlink::cloudWrites(CloudLayer::Thunderstorm, a1, a2, a3, a4, a5, a6, a7); });
}

ORVALINK_API int ORVALINK_CALL upd_cloud1(int a1, int a2, double a3, int a4, int a5, int a6, double a7) noexcept
{
    return writer([&] { return Simlink::cloudWrites(CloudLayer::Lower, a1, a2, a3, a4, a5, a6, a7); });
}

ORVALINK_API int ORVALINK_CALL upd_cloud2(int a1, int a2, double a3, int a4, int a5, int a6, double a7) noexcept
{
    return writer([&] { return Simlink::cloudWrites(CloudLayer::Upper, a1, a2, a3, a4, a5, a6, a7); });
}

ORVALINK_API int ORVALINK_CALL upd_temps(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8,
                                         double a9) noexcept
{
    return writer([&] { return Simlink::tempsWrites(a1, a2, a3, a4, a5, a6, a7, a8, a9); });
}

ORVALINK_API int ORVALINK_CALL upd_test(int feet) noexcept
{
    return writer([&] { return Simlink::testWrites(feet); });
}

ORVALINK_API int ORVALINK_CALL upd_visib(double miles) noexcept
{
    return writer([&] { return Simlink::visibWrites(miles); });
}

// This wind has its own rule and five arguments; the three that follow share upperWindWrites and
// take six, in another order of types.
ORVALINK_API int ORVALINK_CALL upd_wind0(int a1, int a2, double a3, double a4, int a5) noexcept
{
    return writer([&] { return Simlink::wind0Writes(a1, a2, a3, a4, a5); });
}

// The first argument to upperWindWrites picks the wind, 1 to 3, and must agree with the export's
// name.
ORVALINK_API int ORVALINK_CALL upd_wind1(int a1, double a2, int a3, double a4, double a5, int a6) noexcept
{
    return writer([&] { return Simlink::upperWindWrites(1, a1, a2, a3, a4, a5, a6); });
}

ORVALINK_API int ORVALINK_CALL upd_wind2(int a1, double a2, int a3, double a4, double a5, int a6) noexcept
{
    return writer([&] { return Simlink::upperWindWrites(2, a1, a2, a3, a4, a5, a6); });
}

ORVALINK_API int ORVALINK_CALL upd_wind3(int a1, double a2, int a3, double a4, double a5, int a6) noexcept
{
    return writer([&] { return Simlink::upperWindWrites(3, a1, a2, a3, a4, a5, a6); });
}

} // extern "C"
