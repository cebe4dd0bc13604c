#pragma once
// The simulator's weather-station list, read into memory once per operation or run, and
// the box scans over it. Positions are raw single-precision degrees of the list: latitude south
// negative, longitude 0 to 360 east (west w as 360 - w).
#include "platform/Result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace State {
struct Settings;
struct Services;
} // namespace State

namespace Airports {

// Title of the station lookup's messages.
inline constexpr const char* kStationLookupTitle = "TORMEL 2000";

struct StationRecord {
    std::string code;       // the four bytes of the identifier, as stored
    float latitude = 0.0f;  // degrees, south negative
    float longitude = 0.0f; // degrees east, 0 to 360
    float elevation = 0.0f; // metres
    int number = 0;         // record number, 1 to 5852: the station number of weather records

    // Latitude -90 to 90, longitude 0 to 360 and an elevation, all finite numbers. A record
    // without them is no station: no search or lookup ever takes it.
    bool hasPosition() const;
};

class StationList {
public:
    StationList() = default;
    explicit StationList(std::vector<StationRecord> records) : m_records(std::move(records)) {}

    // In record order; records()[i] is station number i + 1.
    const std::vector<StationRecord>& records() const { return m_records; }
    // Station `number` (1 to size()), or nothing outside that range.
    const StationRecord* station(int number) const;
    int size() const { return static_cast<int>(m_records.size()); }

    // The first station in record order with a position whose code is `code`, or nothing.
    const StationRecord* firstWithCode(const std::string& code) const;

    // The stations with a position that may lie between the latitudes `low` and `high`:
    // every one that does, and some near it; in no particular order, each once. The
    // searches of a run ask the list many times, so the list keeps its stations by whole
    // degree of latitude and its codes in a table, each made at its first need.
    struct Position {
        float latitude;
        float longitude;
        int number;
    };
    std::span<const Position> stationsNearLatitudes(float low, float high) const;

private:
    struct LatitudeBands {
        std::vector<Position> stations;  // by band, in record order within a band
        std::vector<std::size_t> starts; // band b (whole degree b - 90) from starts[b] to starts[b + 1]
    };
    std::vector<StationRecord> m_records;
    mutable std::optional<LatitudeBands> m_bands;
    // (code's four bytes << 32 | number) of every station with a position, ascending: the
    // first of a code is the first in record order.
    mutable std::optional<std::vector<std::uint64_t>> m_byCode;
};

// The 5852 records from the bytes of the whole file. A file too short for them is refused
// with the first record that does not fit ("station record 17: expected 16 bytes, found 7").
[[nodiscard]] Platform::Result<StationList> parseStationList(std::span<const std::uint8_t> bytes);

// The list of the settings' simulator folder; a missing or unreadable file is a ParseError
// at offset 0 naming the file.
[[nodiscard]] Platform::Result<StationList> readStationList(const State::Settings& settings,
                                                            const State::Services& services);

// The same from the file at a real path; `windowsText` names it in the error.
[[nodiscard]] Platform::Result<StationList> readStationListFile(const std::filesystem::path& file,
                                                                const std::string& windowsText);

// simulatorFolder + "\weather\ICAO POS.BIN", as Windows text.
std::string stationListPath(const State::Settings& settings);

// The one message for an operation that could not read the station list.
void reportStationListProblem(const State::Services& services, const State::Settings& settings,
                              const Platform::ParseError& error);

// Station numbers, in record order, of the stations strictly inside the square of
// half-width `halfWidth` degrees around the centre. The bounds are single precision; there
// is no wrap at 0/360 and no widening towards the poles.
std::vector<int> stationsInBox(const StationList& list, float centreLatitude, float centreLongitude, float halfWidth);

// The growing box search: half-widths 0.2, 0.3, ... 8.1 (a running double sum of 0.1 steps,
// at most 80 passes); the first station in record order inside the first box that holds
// any wins. `tolerance` is left at the half-width of the last pass made.
std::optional<int> findStationInGrowingBox(const StationList& list, float centreLatitude, float centreLongitude,
                                           double& tolerance);

} // namespace Airports
