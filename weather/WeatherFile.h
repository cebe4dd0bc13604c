#pragma once
// The weather file (records back to back, the world record first), the scratch record
// "\pilots\wtemp.tmp" in which later records are built, and the one writer of a run that
// appends to them.
//
// Each run (a button press that writes weather) opens one WeatherFileWriter and closes it
// when it returns: the paths are resolved once, the weather file is kept open and its
// length known, the scratch record and the station list are held in memory, so that a
// record costs about what its bytes cost. Nothing is trusted from one run to the next: the
// next run opens the files anew and sees what another program did to them in between.
//
// A method gives false when the run must stop: the scratch record, the weather file or the
// station list could not be used. It has then shown one message and appended nothing. The
// size guard ends the program through AppExit (Platform::ProgramEnded).
#include "airports/StationList.h"
#include "platform/Result.h"
#include "weather/WeatherRecord.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace State {
struct ProgramState;
struct Services;
struct Settings;
} // namespace State

namespace Weather {

// A guarded append refuses a weather file longer than this; exactly this many bytes pass.
inline constexpr std::uintmax_t kWeatherFileSizeLimit = 2'000'000;
// Half-widths in degrees of the boxes of the nearby-station copies.
inline constexpr float kDepartureBoxHalfWidth = 0.6f;
inline constexpr float kDestinationBoxHalfWidth = 0.9f;

// The settings' weather file and the simulator folder's scratch record, as Windows text.
std::string weatherFileText(const State::Settings& settings);
std::string scratchRecordText(const State::Settings& settings);

// The station number that a field holds: a whole number 1 to 5852, else nothing.
std::optional<int> stationNumberOf(double field);

class WeatherFileWriter {
public:
    // Opens the run's files for the settings of `state`; nothing is read or written yet.
    WeatherFileWriter(State::ProgramState& state, const State::Services& services);
    // Closes the files (see close()).
    ~WeatherFileWriter();
    WeatherFileWriter(const WeatherFileWriter&) = delete;
    WeatherFileWriter& operator=(const WeatherFileWriter&) = delete;

    // Deletes the weather file as the weather file is deleted everywhere: a file or a link
    // goes, a folder at its path never. Nothing there is no error. False when it stays.
    [[nodiscard]] bool deleteWeatherFile();

    // A run that starts a new weather file deletes it first; false after the message
    // "TORMEL cannot delete the weather file ... TORMEL has stopped writing weather." when
    // it stays.
    [[nodiscard]] bool startNewWeatherFile();

    // A new weather file that holds the world record, in place of the old one.
    [[nodiscard]] bool writeWorldRecord(const WeatherRecord& record);

    // Copies the first record of the weather file (the world record) to the scratch record,
    // stamps departureStationIndex into it and appends it, without the size guard.
    [[nodiscard]] bool duplicateRecordForFirstStation();

    // A record just built goes into the scratch record, is stamped and appended under the
    // size guard:
    // - for the first station: stamped with departureStationIndex, followed by the copies
    //   for the stations within 0.6 degree of the departure (departureStationIndex is left
    //   at the last station copied);
    // - for the second station: stamped with destinationStationIndex, then the copies within
    //   0.9 degree of the destination with the airport setting "c" (destinationStationIndex
    //   left at the last), otherwise, while spreadToNearbyStations is 1, within 0.6 degree of
    //   the route point (departureStationIndex left at the last);
    // - for its own station: stamped with destinationStationIndex, no copies (world-weather
    //   and flight-plan runs).
    // A field that holds no station number leaves that record out. The scratch record is
    // left holding the record with the last station stamped into it.
    [[nodiscard]] bool appendNewRecordForFirstStation(const WeatherRecord& record);
    [[nodiscard]] bool appendNewRecordForSecondStation(const WeatherRecord& record);
    [[nodiscard]] bool appendNewRecordForOwnStation(const WeatherRecord& record);

    // The station list of the simulator folder, read once for the run at the first need;
    // the reader's error when it cannot be read.
    const Platform::Result<Airports::StationList>& stationList();

    // Writes what the run holds (the weather file's last bytes, the scratch record) and
    // closes the files; false after the message of the file that could not be written. With
    // nothing held, nothing happens; after the size guard ended the program, nothing either.
    bool close();

private:
    struct Copies;
    bool appendRecord(const Platform::Bytes& record, double stationField, const std::optional<Copies>& copies);
    std::optional<Copies> secondStationCopies() const;
    bool writeScratch(const Platform::Bytes& bytes);
    bool flushScratch();
    std::optional<std::uintmax_t> openWeather();
    bool startWeatherFile(const Platform::Bytes& world);
    bool appendWeather(const Platform::Bytes& bytes);
    bool flushWeather();
    void closeWeather();
    void applySizeGuard();
    void reportStop(const std::string& text) const;

    const std::filesystem::path& weatherPath();
    const std::filesystem::path& scratchPath();

    State::ProgramState& m_state;
    const State::Services& m_services;
    const std::string m_weatherText;
    const std::string m_scratchText;

    std::optional<std::filesystem::path> m_weatherPath;
    std::optional<std::filesystem::path> m_scratchPath;

    std::ofstream m_weather;
    bool m_weatherOpen = false;
    std::uintmax_t m_weatherSize = 0;             // length with the bytes held
    Platform::Bytes m_weatherHeld;                // appended, not yet written
    std::optional<Platform::Bytes> m_worldRecord; // the world record this run wrote

    bool m_scratchWritten = false;                // written once in this run: it can be written
    std::optional<Platform::Bytes> m_scratchHeld; // its content, when not yet written

    std::optional<Platform::Result<Airports::StationList>> m_stations;
    bool m_ended = false; // the size guard ended the program: nothing more is written
};

} // namespace Weather
