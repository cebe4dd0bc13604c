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

    // Calls `visit` with each station with a position that may lie inside the latitudes
    // `latLow` to `latHigh` and the longitudes `lonLow` to `lonHigh`: every one that does,
    // and some near it; in no particular order, each once. The searches of a run ask the
    // list many times, so the list keeps its stations in cells of one degree of latitude by
    // ten of longitude and its codes in a table, each made at its first need.
    struct Position {
        float latitude;
        float longitude;
        int number;
    };
    template <typename Visit>
    void visitStationsNear(float latLow, float latHigh, float lonLow, float lonHigh, Visit&& visit) const
    {
        const CellRange range = cellsNear(latLow, latHigh, lonLow, lonHigh);
        const Cells& cells = positionCells();
        for (int band = range.firstBand; band <= range.lastBand; ++band) {
            const std::size_t row = static_cast<std::size_t>(band) * kLongitudeBins;
            const std::size_t first = cells.starts[row + static_cast<std::size_t>(range.firstBin)];
            const std::size_t last = cells.starts[row + static_cast<std::size_t>(range.lastBin) + 1];
            for (std::size_t i = first; i < last; ++i)
                visit(cells.stations[i]);
        }
    }

private:
    static constexpr int kLatitudeBands = 181; // whole degrees -90 to 90
    static constexpr int kLongitudeBins = 36;  // ten degrees each, 0 to 360
    struct Cells {
        // Cell (band b, bin k), band b the whole degree b - 90 of latitude and bin k the
        // longitudes 10k to 10k + 10, holds stations[starts[i]] up to stations[starts[i + 1]]
        // for i = b * kLongitudeBins + k, in record order within a cell.
        std::vector<Position> stations;
        std::vector<std::size_t> starts;
    };
    // The cells that can hold a station inside the bounds; none (first after last) when no
    // station can lie inside them.
    struct CellRange {
        int firstBand = 0;
        int lastBand = -1;
        int firstBin = 0;
        int lastBin = -1;
    };
    static CellRange cellsNear(float latLow, float latHigh, float lonLow, float lonHigh);
    const Cells& positionCells() const;

    std::vector<StationRecord> m_records;
    mutable std::optional<Cells> m_cells;
    // Hash slots of (code's four bytes << 32 | number), one for each code of a station with a
    // position, holding its first station in record order; 0 marks a free slot (numbers
    // start at 1).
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
