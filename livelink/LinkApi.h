#pragma once
// The main program's view of the link library ORVALINK: one virtual per export that the
// live run calls, with the export's own name and argument order. The real binding loads
// the library at the first call (LinkLibrary.h); tests use a recording fake.
//
// Readers return what the simulator holds (1.0 when no simulator window exists, 9992.0
// after twelve failed exchanges); the main program takes the value as data. Writers return
// 1 without a simulator window, else 0; the live run never looks at it.
//
// When the library or one of its functions cannot be found at its first call, the call
// throws LinkUnavailable; the live run shows what() and ends as its Exit does.
#include <stdexcept>
#include <string>

namespace LiveLink {

struct LinkUnavailable final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class LinkApi {
public:
    virtual ~LinkApi() = default;

    // Aircraft latitude in degrees, north positive.
    virtual double get_curr_lat() = 0;
    // Aircraft longitude in degrees, east positive.
    virtual double get_curr_lon() = 0;
    // True airspeed in knots.
    virtual double get_TAS() = 0;

    // Blocks for the given seconds; touches no simulator state.
    virtual int sleep_secs(int seconds) = 0;

    // Altitudes in feet, temperatures in whole degrees Fahrenheit, pressure in millibars.
    virtual int upd_temps(int surfaceAltitude, int surfaceTemperature, int altitude1, int temperature1, int altitude2,
                          int temperature2, int altitude3, int temperature3, double pressure) = 0;
    // Base and top in feet, coverage in oktas.
    virtual int upd_cloud1(int base, int top, double coverage, int extra, int kind, int flag, double level) = 0;
    virtual int upd_cloud2(int base, int top, double coverage, int extra, int kind, int flag, double level) = 0;
    virtual int upd_Tstorm(int base, int top, double coverage, int extra, int kind, int flag, double level) = 0;
    // Visibility in statute miles.
    virtual int upd_visib(double visibility) = 0;
    // Surface wind: layer top in feet, speed in knots, direction in degrees.
    virtual int upd_wind0(int top, int speed, double direction, double turbulence, int gusts) = 0;
    // Upper winds: lower boundary and top in feet, speed in knots, direction in degrees.
    virtual int upd_wind1(int bottom, double top, int speed, double direction, double turbulence, int gusts) = 0;
    virtual int upd_wind2(int bottom, double top, int speed, double direction, double turbulence, int gusts) = 0;
    virtual int upd_wind3(int bottom, double top, int speed, double direction, double turbulence, int gusts) = 0;
};

} // namespace LiveLink
