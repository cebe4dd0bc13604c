#pragma once
// The rules that the METAR and the SA decoding share: weather words, merging three cloud
// layers into two, clear sky and the conversion to metres, the visibility class and the
// wind direction units. Internal to the decoder.
#include "state/DecodedReport.h"
#include "state/PlaceWeather.h"
#include "state/Units.h"
#include "platform/Random.h"
#include "realweather/RealWeatherPorts.h"
#include "realweather/ReportText.h"

#include <string>
#include <string_view>

namespace RealWeather::Decoder {

// One decoding in progress: the line, where its values go, and the random source.
struct Decoding {
    std::string_view line;
    int reportKind;
    State::DecodedReport& report;
    State::PlaceWeather& place;
    ReportValuesPort& boxes;
    Platform::Random& random;

    void show(ReportBox box, const std::string& text) const { boxes.setText(box, text); }
    void showNumber(ReportBox box, double value) const { boxes.setText(box, shownNumber(value)); }
};

using State::kFeetPerMetre;
inline constexpr double kMetresPerStatuteMile = 1609.344;

// "RA ", "+RA ", "-RA ", "SN ", "+SN ", "FG ", "TS " searched from position 5, in that
// order; each find sets its value and its word in the precipitation box.
void applyWeatherWords(const Decoding& d);

// Layer 1 takes layer 2 when it is empty, else the two exchange when layer 2 lies lower.
void mergeLayers12(State::DecodedReport& r);
// The same for layers 2 and 3.
void mergeLayers23(State::DecodedReport& r);

// "CLR" searched from clrFrom fills the cloud boxes with "Clear"; the two layers are handed
// on in whole metres (feet / 3.28), or as 0 when "CLR" was found. True when it was found.
bool clearSkyAndMetres(const Decoding& d, Pos clrFrom);

enum class VisibilityScale { Metres, StatuteMiles };
// Class 1 (40 mi) to 18 (1/16 mi) of a visibility; above the table's top class 1 with
// unlimited visibility; a random class 14 to 17 with fog. Sets reportVisibilityClass.
void setVisibilityClass(const Decoding& d, double visibility, VisibilityScale scale);

// Direction units (65536ths of a circle) and their two bytes, and the handed-on speed.
void setWindUnits(State::DecodedReport& r);

// A random visibility of 10 to 39 (kilometres or miles).
double randomVisibility(Platform::Random& random);

void decodeMetar(const Decoding& d);
void decodeSa(const Decoding& d);

} // namespace RealWeather::Decoder
