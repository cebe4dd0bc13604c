/*
 * Turns decimal degrees into fixed-width position texts, and degree, minute and second texts back
 * into decimal degrees. The station functions choose the hemisphere letter and the magnitude, then
 * leave the digits to positionText. In the decimal form south is negative and west lies above 180,
 * and both directions keep to that.
 */
#include "airports/PositionText.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace Airports {

namespace {

// `value` (never negative here) with leading zeros up to `width` digits, more if it has them.
void appendDigits(std::string& text, std::int64_t value, int width)
{
    char digits[24];
    char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const std::ptrdiff_t length = end - digits;
    if (length < width)
        text.append(static_cast<std::size_t>(width - length), '0');
    text.append(digits, end);
}

} // namespace

std::string positionText(char letter, double magnitude, int degreeDigits, SecondsRule rule)
{
    // A magnitude that is no number or does not fit the digits would make no position
    // text: it is held to 0 up to the largest whole degrees the digits can show.
    const double largest = degreeDigits >= 3 ? 999.0 : 99.0;
    // Written as a negated test so that NaN, for which >= is false, is caught too.
    if (!(magnitude >= 0.0))
        magnitude = 0.0;
    magnitude = std::min(magnitude, largest);
    const double whole = std::floor(magnitude);
    const double fraction = magnitude - whole;
    const double minutes = std::floor(60.0 * fraction);
    // Rounded seconds are not carried into the minutes: 10.99999 degrees has 59 minutes and 59.964
    // seconds, so a northern latitude shows "N105959" with WholePart and "N105960" with rounding.
    const double seconds = 60.0 * (60.0 * fraction - minutes);
    const std::int64_t secondsShown = rule == SecondsRule::WholePart ? Platform::intFloor(seconds)
                                                                     : Platform::roundHalfAwayFromZero(seconds);
    std::string text(1, letter);
    appendDigits(text, static_cast<std::int64_t>(whole), degreeDigits);
    appendDigits(text, static_cast<std::int64_t>(minutes), 2);
    appendDigits(text, secondsShown, 2);
    return text;
}

std::string stationLatitudeText(float latitude, SecondsRule rule)
{
    const double value = static_cast<double>(latitude);
    return value < 0.0 ? positionText('S', -value, 2, rule) : positionText('N', value, 2, rule);
}

std::string stationLongitudeText(float longitude, SecondsRule rule)
{
    const double value = static_cast<double>(longitude);
    // 350.5 becomes 9.5 degrees west, "W0093000"; exactly 180 stays east.
    return value > 180.0 ? positionText('W', 360.0 - value, 3, rule) : positionText('E', value, 3, rule);
}

namespace {

double degreesOf(std::string_view degrees, std::string_view minutes, std::string_view seconds)
{
    return Platform::numberAtStart(degrees) + Platform::numberAtStart(minutes) / 60.0 +
           Platform::numberAtStart(seconds) / 3600.0;
}

} // namespace

float decimalLatitude(std::string_view degrees, std::string_view minutes, std::string_view seconds,
                      std::string_view hemisphereText)
{
    const double value = degreesOf(degrees, minutes, seconds);
    // 47 degrees 30 minutes sum to 47.5, and the sign is applied to the whole sum, so south gives
    // -47.5.
    return static_cast<float>(!hemisphereText.empty() && hemisphereText[0] == 'S' ? -value : value);
}

float decimalLongitude(std::string_view degrees, std::string_view minutes, std::string_view seconds,
                       std::string_view hemisphereText)
{
    const double value = degreesOf(degrees, minutes, seconds);
    // West 9 degrees 30 minutes gives 360 - 9.5 = 350.5, the form stationLongitudeText takes back.
    return static_cast<float>(!hemisphereText.empty() && hemisphereText[0] == 'W' ? 360.0 - value : value);
}

} // namespace Airports
