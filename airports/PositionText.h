#pragma once
// Position texts: a latitude "N"/"S" + 2 digits of degrees + 2 of minutes + 2 of seconds
// ("N473000"), a longitude "E"/"W" + 3 digits of degrees + 2 + 2 ("E0083000").
#include <string>
#include <string_view>

namespace Airports {

// What happens to the seconds, 60 * (60 * fraction - minutes): the whole part (0 to 59),
// or the nearest whole number with halves away from zero, which may read "60".
enum class SecondsRule { WholePart, RoundHalfAwayFromZero };

// `letter` then the magnitude (degrees, not negative) in degrees, minutes and seconds;
// `degreeDigits` is 2 for a latitude, 3 for a longitude.
std::string positionText(char letter, double magnitude, int degreeDigits, SecondsRule rule);

// From the station list's convention: "N" above 0, "S" below (0 reads "N"); "E" up to
// 180, "W" above it with the magnitude 360 - longitude.
std::string stationLatitudeText(float latitude, SecondsRule rule);
std::string stationLongitudeText(float longitude, SecondsRule rule);

// Signed decimal degrees in the station list's convention from degree, minute and second
// texts (each read by its leading number, empty as 0) and the text whose first letter is
// the hemisphere: "S" negates, "W" gives 360 minus the value.
float decimalLatitude(std::string_view degrees, std::string_view minutes, std::string_view seconds,
                      std::string_view hemisphereText);
float decimalLongitude(std::string_view degrees, std::string_view minutes, std::string_view seconds,
                       std::string_view hemisphereText);

} // namespace Airports
