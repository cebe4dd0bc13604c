/*
 * Reads airports out of binary scenery files and lists them as airport record lines. Two layouts
 * are handled: a chain of records found through a pointer, and a directory whose entries point to
 * detail records elsewhere in the file. The parsers readGenericScenery and readDirectoryScenery
 * work on bytes alone; the functions around them open the file the label names, add its lines to
 * the list and report failures. A record that runs past the end of the file stops the parsing, and
 * the airports read before it are kept.
 */
#include "airports/SceneryAirports.h"

#include "airports/AirportLists.h"
#include "airports/PositionText.h"
#include "airports/SceneryLayout.h"
#include "state/ProgramState.h"
#include "app/Notices.h"
#include "state/Services.h"
#include "platform/Binary.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace Airports {

namespace Layout = SceneryLayout;

namespace {

constexpr std::string_view kDalvorenMark = "(created with Dalvoren TOOL)";

bool endsWithIgnoreCase(const std::string& text, std::string_view ending)
{
    // No dot is looked for, so "xbgl" also ends in "bgl"; comparing sizes first turns down names
    // shorter than the ending.
    return text.size() >= ending.size() && Platform::equalsIgnoreCase(Platform::right(text, ending.size()), ending);
}

// Bounds-checked reads that answer "nothing" past the end of the file.
class SceneryBytes {
public:
    explicit SceneryBytes(std::span<const std::uint8_t> bytes) : m_reader(bytes, "scenery file") {}

    std::size_t size() const { return m_reader.size(); }
    std::optional<std::uint8_t> u8(std::size_t at) const { return take(m_reader.u8(at, "byte")); }
    std::optional<std::int16_t> i16(std::size_t at) const { return take(m_reader.i16(at, "value")); }
    std::optional<std::uint16_t> u16(std::size_t at) const { return take(m_reader.u16(at, "value")); }
    std::optional<std::int32_t> i32(std::size_t at) const { return take(m_reader.i32(at, "value")); }
    std::optional<std::uint32_t> u32(std::size_t at) const { return take(m_reader.u32(at, "value")); }
    std::optional<std::uint32_t> u24(std::size_t at) const
    {
        // The first two bytes form the low 16 bits and the third goes above them: 0x1234 and 0x01
        // give 0x011234.
        const auto low = u16(at);
        const auto high = u8(at + 2);
        if (!low || !high)
            return std::nullopt;
        return static_cast<std::uint32_t>(*low) | (static_cast<std::uint32_t>(*high) << 16);
    }
    // The bytes from `at` up to the next 0 byte; nothing when no 0 byte follows.
    std::optional<std::string> zeroEnded(std::size_t at) const
    {
        std::string text;
        for (std::size_t i = at; i < size(); ++i) {
            const std::uint8_t b = *u8(i);
            if (b == 0)
                return text;
            text += static_cast<char>(b);
        }
        return std::nullopt;
    }

private:
    template <typename T>
    static std::optional<T> take(const Platform::Result<T>& r)
    {
        return r.ok() ? std::optional<T>(r.value()) : std::nullopt;
    }

    Platform::ByteReader m_reader;
};

std::string withoutTrailingSpaces(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string beforeFirstComma(const std::string& text)
{
    // Without a comma find gives npos and the whole text is kept. A comma left in a name would
    // shift the later fields of the record line.
    return text.substr(0, text.find(','));
}

std::string hexDigits(unsigned value, int width)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", width, value);
    return buffer;
}

std::string recordLine(const std::string& name, const std::string& lat, const std::string& lon, long long elevation,
                       const std::string& atis)
{
    // The line ends in a comma, so the heading is an empty sixth field until a caller appends it.
    return name + "," + lat + "," + lon + "," + std::to_string(elevation) + "," + atis + ",";
}

} // namespace

bool isSceneryFileName(const std::string& fileName)
{
    return endsWithIgnoreCase(fileName, "bgl");
}

bool isAirportDirectoryName(const std::string& fileName)
{
    return endsWithIgnoreCase(fileName, "afd.bgl");
}

std::string sceneryLatitudeText(std::uint32_t units, double latitudeUnitsPerDegree)
{
    // Above the split the units count back from the full circle, so the southern magnitude is the
    // rest up to it. The rate is a parameter because the generic layout uses half the rate of the
    // directory layout.
    if (units > Layout::kHemisphereSplit)
        return positionText('S', (Layout::kFullCircleUnits - units) / latitudeUnitsPerDegree, 2,
                            SecondsRule::RoundHalfAwayFromZero);
    return positionText('N', units / latitudeUnitsPerDegree, 2, SecondsRule::RoundHalfAwayFromZero);
}

std::string sceneryLongitudeText(std::uint32_t units)
{
    if (units > Layout::kHemisphereSplit)
        return positionText('W', (Layout::kFullCircleUnits - units) / Layout::kLongitudeUnitsPerDegree, 3,
                            SecondsRule::RoundHalfAwayFromZero);
    return positionText('E', units / Layout::kLongitudeUnitsPerDegree, 3, SecondsRule::RoundHalfAwayFromZero);
}

SceneryAirports readGenericScenery(std::span<const std::uint8_t> bytes, const GenericReadRules& rules)
{
    SceneryAirports result;
    const SceneryBytes file(bytes);
    // A file too short to hold the pointer holds no airport information either.
    const std::uint32_t pointer = file.u32(Layout::kAirportPointerOffset).value_or(0);
    // A pointer of 0 has to leave here also because 1 is subtracted from it next, and an unsigned
    // 0 would wrap.
    if (pointer == 0) {
        result.hasAirportInformation = false;
        return result;
    }
    std::size_t at = pointer - 1;
    // The pointer does not have to hit the record exactly: the scan moves on to the first byte of
    // the expected type. If none is found the result has no lines, but is not marked as lacking
    // airport information.
    while (at < file.size() && *file.u8(at) != Layout::kFirstRecordType)
        ++at;
    if (at >= file.size())
        return result;

    for (int count = 0; count < rules.maxRecords; ++count) {
        const auto lat = file.u24(at + Layout::kRecordLatitude);
        const auto lon = file.u24(at + Layout::kRecordLongitude);
        const auto elevation = file.i32(at + Layout::kRecordElevation);
        const auto heading = file.i16(at + Layout::kRecordHeading);
        const auto atis = file.u16(at + Layout::kRecordAtis);
        auto name = file.zeroEnded(at + Layout::kRecordName);
        if (!lat || !lon || !elevation || !heading || !atis || !name)
            break;
        // The length in the file is kept before the name is shortened, because the step to the
        // next record needs it.
        const std::size_t nameLength = name->size();
        // The mark's length comes off the end of the name. "TOWN " with the mark behind it is left
        // as "TOWN ", and the space goes in the next step.
        if (rules.cutDalvorenMark && name->find(kDalvorenMark) != std::string::npos)
            name->resize(name->size() >= kDalvorenMark.size() ? name->size() - kDalvorenMark.size() : 0);
        const std::string cleanName = Platform::withoutControlCharacters(
            beforeFirstComma(withoutTrailingSpaces(*name)));

        const auto metres = Platform::intFloor(*elevation / Layout::kElevationUnitsPerMetre);
        // The heading is signed: -90 degrees becomes 270, and -0.5 is floored to -1 and becomes
        // 359.
        auto degrees = Platform::intFloor(*heading / Layout::kHeadingUnitsPerDegree);
        if (degrees < 0)
            degrees += 360;
        // Each hex digit is one decimal digit of the frequency, and the leading 1 is not stored:
        // 0x2850 gives "2850" and then "128.50".
        const std::string hex = hexDigits(*atis, 4);
        std::string line = recordLine(cleanName, sceneryLatitudeText(*lat, Layout::kLatitudeUnitsPerDegree / 2.0),
                                      sceneryLongitudeText(*lon), metres,
                                      "1" + hex.substr(0, 2) + "." + hex.substr(2, 2));
        if (!rules.noHeadingInfo)
            line += std::to_string(degrees);
        result.lines.push_back(std::move(line));

        // Records have no fixed length: the next one starts after the fixed part, the name and its
        // closing 0 byte. The end of the file or the end mark there finishes the chain.
        at += Layout::kRecordName + nameLength + 1;
        const auto next = file.u8(at);
        if (!next || *next == Layout::kChainEnd)
            break;
    }
    return result;
}

namespace {

// " " when no ATIS sub-record lies in the detail record or its frequency is outside the band.
std::string directoryAtis(const SceneryBytes& file, std::size_t detail, std::uint16_t length)
{
    const std::size_t end = detail + length; // the sub-record starts before this offset
    for (std::size_t a = detail + Layout::kDetailCode; a < end; ++a) {
        const auto marker = file.u32(a);
        if (!marker)
            break;
        if (*marker != Layout::kAtisMarker)
            continue;
        const auto hundredths = file.u8(a + Layout::kAtisLowByte);
        const auto tens = file.u8(a + Layout::kAtisLowByte + 1);
        const auto hundreds = file.u8(a + Layout::kAtisLowByte + 2);
        if (!hundredths || !tens || !hundreds)
            break;
        // The digits lie lowest byte first: 0x50, 0x28, 0x01 give "1" + "28" and then ".50", so
        // "128.50". The band test uses the whole MHz alone.
        const std::string whole = hexDigits(*hundreds, 1) + hexDigits(*tens, 2);
        const double mhz = Platform::numberAtStart(whole);
        if (mhz < Layout::kAtisLowestMHz || mhz > Layout::kAtisHighestMHz)
            return " ";
        return whole + "." + hexDigits(*hundredths, 2);
    }
    return " ";
}

std::optional<std::size_t> firstDirectoryEntry(const SceneryBytes& file)
{
    // The first entry is looked for at multiples of 4; the condition keeps four bytes in reach, so
    // u32 has a value.
    for (std::size_t at = 0; at + 4 <= file.size(); at += 4) {
        if (*file.u32(at) == Layout::kEntryMarker)
            return at;
    }
    return std::nullopt;
}

std::optional<std::size_t> nextDirectoryEntry(const SceneryBytes& file, std::size_t entry)
{
    // Later entries may start at any byte and are found by a 1 with a 5 two bytes behind it.
    // kEntrySearchStart has to be above 2, or the search could find the same entry again.
    for (std::size_t k = entry + Layout::kEntrySearchStart; k < file.size(); ++k) {
        if (*file.u8(k) == 5 && *file.u8(k - 2) == 1)
            return k - 2;
    }
    return std::nullopt;
}

} // namespace

SceneryAirports readDirectoryScenery(std::span<const std::uint8_t> bytes)
{
    SceneryAirports result;
    const SceneryBytes file(bytes);
    if (file.u8(0) != Layout::kDirectoryFirstByte) {
        result.hasAirportInformation = false;
        return result;
    }
    auto entry = firstDirectoryEntry(file);
    while (entry && static_cast<int>(result.lines.size()) < Layout::kDirectoryEntries) {
        const std::size_t e = *entry;
        const auto name = file.zeroEnded(e + Layout::kEntryName);
        const auto pointer = file.u32(e + Layout::kEntryDetailOffset);
        if (!name || !pointer || name->empty())
            break;
        // If the byte at kEntryDetailHighByte is 0, the low 16 bits alone are the offset: a
        // pointer of 0x7F001234 then becomes 0x1234.
        const std::size_t detail = *file.u8(e + Layout::kEntryDetailHighByte) == 0 ? (*pointer & 0xFFFFu) : *pointer;
        const auto length = file.u16(detail + Layout::kDetailLength);
        const auto lat = file.u24(detail + Layout::kDetailLatitude);
        const auto lon = file.u24(detail + Layout::kDetailLongitude);
        const auto elevation = file.i32(detail + Layout::kDetailElevation);
        const auto code = file.u32(detail + Layout::kDetailCode);
        if (!length || !lat || !lon || !elevation || !code)
            break;
        // A northern magnitude is first rounded down to an even number.
        const std::uint32_t latUnits = *lat > Layout::kHemisphereSplit ? *lat : *lat & ~1u;
        std::string codeText;
        for (int i = 0; i < 4; ++i) {
            // The first character is in the lowest byte: 0x46444445 gives "EDDF". A 0 in the
            // fourth place is left out, so a three-letter code gives three characters.
            const auto c = static_cast<char>((*code >> (8 * i)) & 0xFFu);
            if (i == 3 && c == 0)
                break;
            codeText += c;
        }
        const std::string entryName = Platform::withoutControlCharacters(beforeFirstComma(*name));
        // The code stands in the name field too: a comma in it would split the line's fields.
        const std::string entryCode = Platform::withoutControlCharacters(beforeFirstComma(codeText));
        // The elevation goes in as read, without the division the generic layout needs, and the
        // heading stays empty. The name field reads like "FRANKFURT (EDDF) ", with a space at its
        // end.
        result.lines.push_back(recordLine(std::string(entryName).append(" (").append(entryCode).append(") "),
                                          sceneryLatitudeText(latUnits, Layout::kLatitudeUnitsPerDegree),
                                          sceneryLongitudeText(*lon), *elevation,
                                          directoryAtis(file, detail, *length)));
        entry = nextDirectoryEntry(file, e);
    }
    return result;
}

namespace {

// Reads the file named by the file label; nothing when it cannot be read.
std::optional<Platform::Bytes> labelledFile(const State::Services& services, const AirportListControls& controls)
{
    return Platform::readFileBytes(services.resolve(controls.fileLabel.text()));
}

void addReading(const SceneryAirports& reading, AirportListControls& controls, bool quiet)
{
    // The notice is a line of the list itself, so selection is switched off until the next filling
    // switches it on. With the box ticked it is left out, as it would land among airports listed
    // before.
    if (!reading.hasAirportInformation && !quiet && !controls.addToList.ticked()) {
        controls.list.addLine(kNoAirportInformation);
        controls.list.setSelectable(false);
    }
    for (const std::string& line : reading.lines)
        controls.list.addLine(line);
}

} // namespace

void readGenericSceneryFile(State::ProgramState&, const State::Services& services, AirportListControls& controls)
{
    const auto bytes = labelledFile(services, controls);
    if (!bytes) {
        reportUnreadableFile(services, controls.fileLabel.text());
        return;
    }
    GenericReadRules rules;
    rules.maxRecords = Layout::kRecordsOfOneFile;
    rules.noHeadingInfo = controls.noHeadingInfo.ticked();
    addReading(readGenericScenery(*bytes, rules), controls, false);
}

void readAirportDirectory(State::ProgramState&, const State::Services& services, AirportListControls& controls,
                          State::WaitNoticePort& waitNotice, bool duringScan)
{
    // During a scan the caller has the wait notice open, so it is neither shown nor closed here,
    // and an unreadable file or one without airports stays silent.
    if (!duringScan)
        App::showWaitNotice(waitNotice);
    const auto bytes = labelledFile(services, controls);
    if (bytes)
        addReading(readDirectoryScenery(*bytes), controls, duringScan);
    if (!duringScan) {
        App::closeWaitNotice(waitNotice);
        if (!bytes)
            reportUnreadableFile(services, controls.fileLabel.text());
    }
}

void listAllSceneryAirports(State::ProgramState& state, const State::Services& services, AirportListControls& controls,
                            State::WaitNoticePort& waitNotice)
{
    state.flightPlanLeg.airportSelectMode = kListFromFiles;
    App::showWaitNotice(waitNotice);
    startAirportListFilling(state, controls.list, controls.addToList, kListFromFiles);
    GenericReadRules rules;
    rules.maxRecords = Layout::kRecordsPerScannedFile;
    rules.noHeadingInfo = controls.noHeadingInfo.ticked();
    rules.cutDalvorenMark = true;
    // The scan ends at the first empty entry, which marks the end of the file list, or after
    // kScannedFileEntries entries, with other file types counted too.
    for (std::size_t i = 0; i < static_cast<std::size_t>(Layout::kScannedFileEntries); ++i) {
        const std::string name = controls.files.entry(i);
        if (name.empty())
            break;
        if (!isSceneryFileName(name))
            continue;
        // Each reading opens its file through the label, so the label is moved along. Afterwards
        // it names the last scenery file met, and saveAirportListFile would write beside that one.
        controls.fileLabel.setText(fileLabelFor(controls.files.folderPath(), name));
        if (isAirportDirectoryName(name)) {
            readAirportDirectory(state, services, controls, waitNotice, true);
            continue;
        }
        // A file that cannot be read is skipped like one without airports.
        if (const auto bytes = labelledFile(services, controls))
            addReading(readGenericScenery(*bytes, rules), controls, true);
    }
    App::closeWaitNotice(waitNotice);
}

} // namespace Airports
