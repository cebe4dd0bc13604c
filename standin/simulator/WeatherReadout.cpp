/*
 * Turns raw 16-bit simulator variables into one line of weather text. The window class picks an
 * offset table, Variables reads each entry through it from the simulator and scales it, and
 * weatherReadout puts the pieces together, with cloud giving the text of each layer.
 */
#include "standin/simulator/WeatherReadout.h"

#include "simlink/SimOffsetTable.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Standin {

namespace {

// Entries of the variables in the offset tables, as the link library's writers use them.
enum Entry : std::size_t {
    SurfaceTemperature = 6,
    SurfaceWindDirection = 15,
    SurfaceWindSpeed = 16,
    SurfaceWindTop = 18,
    Visibility = 37,
    LowerCoverage = 38,
    Pressure = 41,
    LowerBase = 50,
    LowerTop = 51,
    UpperBase = 55,
    UpperTop = 56,
    UpperCoverage = 59,
    StormBase = 64,
};

constexpr double kFeetPerMetre = 3.281;

class Variables {
public:
    // A class name other than the FS6 table's own falls back to the FS98 table.
    Variables(const Simulator& simulator, std::string_view windowClass)
        : m_simulator(simulator),
          m_table(windowClass == Simlink::fs6MainOffsets.className ? Simlink::fs6MainOffsets : Simlink::fs98MainOffsets)
    {
    }
    // The entry is an index into the table, which holds the memory offset, so the same entry
    // serves both window classes.
    std::uint16_t operator[](Entry entry) const { return m_simulator.u16At(m_table.offsets[entry]); }
    double feet(Entry entry) const { return std::round((*this)[entry] * kFeetPerMetre); }
    double oktas(Entry entry) const
    {
        // Coverage counts 8192 to an okta, so 16384 gives 2.0; the top value 65535 is taken as
        // exactly 8.
        const std::uint16_t value = (*this)[entry];
        return value == 0xFFFF ? 8.0 : value / 8192.0;
    }

private:
    const Simulator& m_simulator;
    const Simlink::SimOffsetTable& m_table;
};

std::string cloud(const Variables& v, Entry base, Entry top, Entry coverage)
{
    // A layer with base 0 is still shown if it has coverage.
    if (v[base] == 0 && v[coverage] == 0)
        return "none";
    char text[64];
    std::snprintf(text, sizeof text, "%.0f-%.0f ft %.1f/8", v.feet(base), v.feet(top), v.oktas(coverage));
    return text;
}

} // namespace

std::string weatherReadout(const Simulator& simulator, std::string_view windowClass)
{
    const Variables v(simulator, windowClass);
    // The high byte is whole degrees, signed: 0xFB00 gives 0xFB, which is -5. The low byte is
    // dropped.
    const auto celsius = static_cast<std::int8_t>(v[SurfaceTemperature] >> 8);
    char text[256];
    std::snprintf(text, sizeof text,
                  "visibility %.2f mi, lower cloud %s, upper cloud %s%s, surface wind %03.0f deg %u kt up to %.0f ft, "
                  "temperature %d C, pressure %.1f mb",
                  v[Visibility] / 100.0, cloud(v, LowerBase, LowerTop, LowerCoverage).c_str(),
                  cloud(v, UpperBase, UpperTop, UpperCoverage).c_str(), v[StormBase] != 0 ? ", thunderstorm" : "",
                  v[SurfaceWindDirection] * 360.0 / 65536.0, unsigned{v[SurfaceWindSpeed]}, v.feet(SurfaceWindTop),
                  int{celsius}, v[Pressure] / 16.0);
    return text;
}

} // namespace Standin
