#pragma once
// A fresh program state with fake services and a recording real-weather window, for
// decoding report lines.
#include "state/ProgramState.h"
#include "realweather/RealWeatherPorts.h"
#include "realweather/ReportDecoder.h"
#include "tests/common/TestServices.h"
#include "tests/common/RealWeatherFakes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace RealWeatherTest {

// A record of the airport name database: code, name padded to character 23, then `extra`
// in characters 24-30.
inline std::string nameRecord(const std::string& code, const std::string& name, const std::string& extra = "")
{
    std::string r = code + name;
    r.resize(23, ' ');
    r += extra;
    r.resize(30, ' ');
    return r;
}

struct Decoded {
    TestSupport::TestServices t;
    State::ProgramState state;
    RealWeather::RecordingReportValues boxes;

    const State::DecodedReport& report() const { return state.decodedReport; }
    const std::string& box(RealWeather::ReportBox b) const { return boxes.text(b); }

    // Decodes one line; draws come from `draws` (the last one repeats).
    const State::DecodedReport& decode(std::string_view line, int kind, std::vector<double> draws = {})
    {
        for (double d : draws)
            t.random.push(d);
        RealWeather::decodeReportLine(state, t, boxes, line, kind);
        return state.decodedReport;
    }
};

// The values of a real report of a winter's day lie in ranges that no misread group gives.
inline void expectPlausible(const State::DecodedReport& r)
{
    EXPECT_GE(r.reportPressure16 / 16, 980);
    EXPECT_LE(r.reportPressure16 / 16, 1035);
    EXPECT_EQ(r.temperatureReported, 1);
    EXPECT_GE(r.reportTemperature, -10);
    EXPECT_LE(r.reportTemperature, 30);
    EXPECT_GT(r.reportVisibility, 0);
    EXPECT_GE(r.reportVisibilityClass, 1);
    EXPECT_LE(r.reportVisibilityClass, 17);
    EXPECT_GE(r.reportWindDirection, 0);
    EXPECT_LE(r.reportWindDirection, 360);
    EXPECT_GE(r.reportWindSpeed, 0);
    EXPECT_LT(r.reportWindSpeed, 40);
}

} // namespace RealWeatherTest
