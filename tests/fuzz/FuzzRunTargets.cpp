// Fuzz bodies of the runs that take outside data straight into their work: the user's own
// box of the world-weather window, the simulator's readings in a live run, setuptor's file
// check and installation, and the report picks up to "That's all...". Each drives its run
// through the run's own entry points and ports, as the windows do.
#include "tests/fuzz/FuzzSandbox.h"

#include "flightsetup/WorldWeather.h"
#include "live/GlideSteps.h"
#include "live/LiveWeatherRun.h"
#include "platform/AppExit.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "realweather/ReportFiles.h"
#include "realweather/ReportImport.h"
#include "realweather/SourceFileChoice.h"
#include "setup/SetupSteps.h"
#include "state/SettingsFile.h"
#include "tests/common/AirportPortFakes.h"
#include "tests/common/NoticeFakes.h"
#include "tests/common/RealWeatherFakes.h"
#include "tests/common/SetupFakes.h"
#include "weather/WeatherRecord.h"
#include "weather/WeatherRecordLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace Fuzz {

namespace {

// The input cut into pieces at each "\x1e\x1e": the first `count` pieces, the last taking
// the rest; pieces that are not there are empty.
std::vector<std::span<const std::uint8_t>> piecesOf(std::span<const std::uint8_t> input, std::size_t count)
{
    std::vector<std::span<const std::uint8_t>> pieces;
    std::size_t from = 0;
    while (pieces.size() + 1 < count) {
        std::size_t at = from;
        while (at + 1 < input.size() && !(input[at] == 0x1e && input[at + 1] == 0x1e))
            ++at;
        if (at + 1 >= input.size())
            break;
        pieces.push_back(input.subspan(from, at - from));
        from = at + 2;
    }
    pieces.push_back(input.subspan(std::min(from, input.size())));
    pieces.resize(count);
    return pieces;
}

std::int32_t int32At(const Platform::Bytes& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    return static_cast<std::int32_t>(v);
}

float floatAt(const Platform::Bytes& bytes, std::size_t at)
{
    const std::uint32_t v = static_cast<std::uint32_t>(int32At(bytes, at));
    float f = 0.0f;
    std::memcpy(&f, &v, sizeof f);
    return f;
}

// What the simulator relies on in one weather record: the fixed header, a length that
// matches its cloud-block count, numbers that are numbers, and the bytes of the small
// fields within their codes.
std::string checkWeatherRecord(const Platform::Bytes& r, std::size_t at)
{
    namespace L = Weather::RecordLayout;
    const std::string where = "record at byte " + std::to_string(at) + ": ";
    const int blocks = int32At(r, L::kCloudBlockCount);
    if (int32At(r, L::kHeaderFirst) != L::kHeaderFirstValue || int32At(r, L::kHeaderSecond) != L::kHeaderSecondValue ||
        int32At(r, L::kHeaderFourth) != L::kHeaderFourthValue || r[L::kHeaderMarker] != L::kHeaderMarkerBytes[0] ||
        r[L::kHeaderMarker + 1] != L::kHeaderMarkerBytes[1] || r[L::kHeaderMarker + 2] != L::kHeaderMarkerBytes[2] ||
        r[L::kHeaderMarker + 3] != 0)
        return where + "header";
    if ((blocks != 1 && blocks != 2) || r.size() != L::recordSize(blocks))
        return where + "cloud blocks " + std::to_string(blocks) + " in " + std::to_string(r.size()) + " bytes";
    for (std::size_t f = L::kWindBlocks; f + 4 <= r.size(); f += 4) {
        const float v = floatAt(r, f);
        if (std::isnan(v) || std::isinf(v))
            return where + "no number at byte " + std::to_string(f);
    }
    for (std::size_t layer = 0; layer < 4; ++layer)
        if (r[L::kWindBlocks + layer * L::kWindBlockSize + L::kWindTurbulence] > 3)
            return where + "turbulence code";
    for (int block = 0; block < blocks; ++block) {
        const std::size_t c = L::kLowerCloudBlock + static_cast<std::size_t>(block) * L::kCloudBlockSize;
        if (r[c + L::kCloudType] > static_cast<std::uint8_t>(Weather::CloudType::Thunderstorm) ||
            r[c + L::kCloudCover] > 8)
            return where + "cloud type or cover";
    }
    if (r[L::kLowerCloudBlock + L::kPrecipitationKind] > 2 || r[L::kLowerCloudBlock + L::kPrecipitationRate] > 4)
        return where + "precipitation";
    return {};
}

// The records of a weather file with their station fields; a broken rule as text.
std::string weatherFileStations(const Platform::Bytes& file, std::vector<std::int32_t>& stations)
{
    for (std::size_t at = 0; at < file.size();) {
        const Platform::Bytes rest(file.begin() + static_cast<std::ptrdiff_t>(at), file.end());
        const auto size = Weather::leadingRecordSize(rest);
        if (!size)
            return "no whole record at byte " + std::to_string(at);
        const Platform::Bytes record(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(*size));
        if (auto broken = checkWeatherRecord(record, at); !broken.empty())
            return broken;
        stations.push_back(int32At(record, Weather::RecordLayout::kStationField));
        at += *size;
    }
    return {};
}

} // namespace

// ---- the world-weather window's own box ----------------------------------------------------

// The input: the four texts of the display boxes, one a line, then after "\x1e\x1e" a byte
// whose bits untick "North" (1) and "East" (2), then positions (latitude, longitude as
// 32-bit floats) of the first stations of a list whose other stations lie nowhere.
std::string worldBox(std::span<const std::uint8_t> input)
{
    auto& box = Sandbox::fresh();
    const auto pieces = piecesOf(input, 2);
    std::array<std::string, 4> texts;
    {
        std::size_t n = 0;
        for (const char c : textOf(pieces[0])) {
            if (c == '\n' && n < 3)
                ++n;
            else
                texts[n] += c;
        }
    }
    const std::uint8_t letters = pieces[1].empty() ? 0 : pieces[1][0];
    const auto positions = pieces[1].empty() ? pieces[1] : pieces[1].subspan(1);

    // A station list of 5852 records, each in no box (not a number), the first ones placed.
    constexpr std::size_t kRecords = 5852;
    Platform::Bytes list(16 + kRecords * 16, 0);
    const float nowhere = std::numeric_limits<float>::quiet_NaN();
    std::vector<std::pair<float, float>> placed;
    for (std::size_t n = 0; n < kRecords; ++n) {
        float lat = nowhere;
        float lon = nowhere;
        if (8 * n + 8 <= positions.size()) {
            std::memcpy(&lat, positions.data() + 8 * n, 4);
            std::memcpy(&lon, positions.data() + 8 * n + 4, 4);
            placed.emplace_back(lat, lon);
        }
        std::uint8_t* record = list.data() + 16 + 16 * n;
        std::memcpy(record, "X", 1);
        std::memcpy(record + 4, &lat, 4);
        std::memcpy(record + 8, &lon, 4);
    }
    box.root.write("FS2000/weather/ICAO POS.BIN", list);

    FlightSetup::UserBox userBox{texts[0], texts[1], texts[2], texts[3], (letters & 1) == 0, (letters & 2) == 0};
    // The stations strictly inside the box, by the texts as numbers in single precision:
    // the southern box gives its larger number of degrees first.
    const auto bound = [](const std::string& text) { return static_cast<float>(Platform::numberAtStart(text)); };
    std::vector<std::int32_t> inside;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto [v, w] = placed[i];
        const bool latInside = userBox.north ? bound(texts[0]) < v && v < bound(texts[1])
                                             : -bound(texts[1]) < v && v < -bound(texts[0]);
        const float west = 360.0f - w;
        const bool lonInside = userBox.east ? bound(texts[2]) < w && w < bound(texts[3])
                                            : bound(texts[2]) < west && west < bound(texts[3]);
        if (latInside && lonInside)
            inside.push_back(static_cast<std::int32_t>(i) + 1);
    }

    auto state = freshState();
    State::RecordingProgressNotice notice;
    const bool complete = !texts[0].empty() && !texts[1].empty() && !texts[2].empty() && !texts[3].empty();
    const bool ran = FlightSetup::runUserBox(state, box.services, notice, userBox);
    if (ran != complete)
        return complete ? "a complete box was refused" : "a box with an empty bound was run";
    const auto weather = Platform::readFileBytes(box.root / "FS2000/pilots/tormel.wx");
    if (!complete || inside.empty())
        return weather ? "a weather file without a station in the box" : "";
    if (!weather)
        return "no weather file for " + std::to_string(inside.size()) + " stations";
    // The world record, the first station's copy and its own record, then one record for
    // every further station, in list order.
    std::vector<std::int32_t> expected = {-1, inside.front()};
    expected.insert(expected.end(), inside.begin(), inside.end());
    std::vector<std::int32_t> stations;
    if (auto broken = weatherFileStations(*weather, stations); !broken.empty())
        return broken;
    if (stations != expected)
        return std::to_string(stations.size()) + " records, not the " + std::to_string(expected.size()) +
               " of the stations inside the box";
    return {};
}

// ---- the simulator's readings in a live run -------------------------------------------------

namespace {

// One reading as the link library may give it: a value of the table, or the next eight
// bytes as a double.
class Readings {
public:
    explicit Readings(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    bool empty() const { return m_at >= m_bytes.size(); }
    std::uint8_t byte() { return empty() ? 0 : m_bytes[m_at++]; }
    double value()
    {
        static constexpr double kValues[] = {1.0,    9992.0, 0.0,    -0.0,   47.5,   -8.25,   90.0,  -90.0,
                                             180.0,  -180.0, 89.999, 179.99, 90.001, -180.01, 1e308, -1e308,
                                             1e-300, 359.9,  200.0,  199.9,  -1.0,   4.0e9,   -4.0e9};
        const std::uint8_t choice = byte();
        if (choice == 0xff && m_at + 8 <= m_bytes.size()) {
            double d = 0.0;
            std::memcpy(&d, m_bytes.data() + m_at, 8);
            m_at += 8;
            return d;
        }
        if (choice == 0xfe)
            return std::numeric_limits<double>::quiet_NaN();
        if (choice == 0xfd)
            return std::numeric_limits<double>::infinity();
        if (choice == 0xfc)
            return -std::numeric_limits<double>::infinity();
        return kValues[choice % std::size(kValues)];
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

bool onTheGlobe(double latitude, double longitude)
{
    return std::fabs(latitude) <= 90.0 && std::fabs(longitude) <= 180.0;
}

// The position texts of a reading on the globe: letter, whole degrees, minutes and seconds.
std::string positionText(double value, char positive, char negative, std::size_t degreeWidth)
{
    const char letter = value < 0 ? negative : positive;
    const double v = std::fabs(value);
    const double d = std::floor(v);
    const double m = std::floor(60.0 * (v - d));
    const double s = std::floor(60.0 * (60.0 * (v - d) - m));
    const auto pad = [](double n, std::size_t width) {
        std::string t = std::to_string(static_cast<long long>(n));
        return std::string(t.size() < width ? width - t.size() : 0, '0') + t;
    };
    return letter + pad(d, degreeWidth) + pad(m, 2) + pad(s, 2);
}

// The link library as the simulator's side sees it: readings from the input, and every
// value sent checked against what its slot can take.
class CheckingLink final : public LiveLink::LinkApi {
public:
    explicit CheckingLink(Readings& readings) : m_readings(readings) {}

    double latitude = 1.0;
    double longitude = 1.0;
    double airspeed = 1.0;
    int positionReads = 0;
    std::string broken;

    double get_curr_lat() override
    {
        ++positionReads;
        return latitude;
    }
    double get_curr_lon() override { return longitude; }
    double get_TAS() override { return airspeed; }
    int sleep_secs(int) override { return 0; }
    int upd_temps(int a1, int t0, int a3, int t1, int a5, int t2, int a7, int t3, double pressure) override
    {
        height("upd_temps surface altitude", a1);
        height("upd_temps altitude 1", a3);
        height("upd_temps altitude 2", a5);
        height("upd_temps altitude 3", a7);
        for (const int f : {t0, t1, t2, t3})
            celsius("upd_temps temperature", f);
        slot("upd_temps pressure", pressure, 16.0, 0.0);
        return 0;
    }
    int upd_cloud1(int base, int top, double cover, int extra, int kind, int flag, double level) override
    {
        return cloud("upd_cloud1", base, top, cover, extra, kind, flag, level);
    }
    int upd_cloud2(int base, int top, double cover, int extra, int kind, int flag, double level) override
    {
        return cloud("upd_cloud2", base, top, cover, extra, kind, flag, level);
    }
    int upd_Tstorm(int base, int top, double cover, int extra, int kind, int flag, double level) override
    {
        return cloud("upd_Tstorm", base, top, cover, extra, kind, flag, level);
    }
    int upd_visib(double miles) override
    {
        slot("upd_visib", miles, 100.0, 0.0);
        return 0;
    }
    int upd_wind0(int top, int speed, double direction, double turbulence, int gusts) override
    {
        height("upd_wind0 top", top);
        slot("upd_wind0 speed", speed, 1.0, 0.0);
        angle("upd_wind0 direction", direction);
        slot("upd_wind0 turbulence", turbulence, 1.0, 0.0);
        slot("upd_wind0 gusts", gusts, 1.0, 0.0);
        return 0;
    }
    int upd_wind1(int bottom, double top, int speed, double direction, double turbulence, int gusts) override
    {
        return wind("upd_wind1", bottom, top, speed, direction, turbulence, gusts);
    }
    int upd_wind2(int bottom, double top, int speed, double direction, double turbulence, int gusts) override
    {
        return wind("upd_wind2", bottom, top, speed, direction, turbulence, gusts);
    }
    int upd_wind3(int bottom, double top, int speed, double direction, double turbulence, int gusts) override
    {
        return wind("upd_wind3", bottom, top, speed, direction, turbulence, gusts);
    }

    void nextReadings()
    {
        latitude = m_readings.value();
        longitude = m_readings.value();
        airspeed = m_readings.value();
    }

private:
    void fail(const std::string& what, double value)
    {
        if (broken.empty())
            broken = what + " sent as " + std::to_string(value);
    }
    // The library truncates value x factor into a 16-bit slot: it must be a number that
    // fits, not below `lowest`.
    void slot(const std::string& what, double value, double factor, double lowest)
    {
        const double converted = std::trunc(value * factor);
        if (!(value >= lowest) || !(converted >= -32768.0 && converted <= 65535.0))
            fail(what, value);
    }
    void height(const std::string& what, double feet) { slot(what, feet / 3.281, 1.0, -32768.0); }
    void celsius(const std::string& what, int fahrenheit)
    {
        const double c = std::trunc((static_cast<double>(fahrenheit) - 32.0) / 1.8);
        if (!(c >= -128.0 && c <= 127.0))
            fail(what, fahrenheit);
    }
    void angle(const std::string& what, double degrees) { slot(what, degrees / 360.0, 65536.0, -65536.0); }
    int cloud(const std::string& name, int base, int top, double cover, int extra, int kind, int flag, double level)
    {
        height(name + " base", base);
        height(name + " top", top);
        if (!(cover >= 0.0 && cover <= 8.0))
            fail(name + " coverage", cover);
        height(name + " extra", extra);
        slot(name + " kind", kind, 1.0, 0.0);
        slot(name + " flag", flag, 1.0, 0.0);
        slot(name + " level", level, 1.0, 0.0);
        return 0;
    }
    int wind(const std::string& name, int bottom, double top, int speed, double direction, double turbulence, int gusts)
    {
        height(name + " bottom", bottom);
        height(name + " top", top);
        slot(name + " speed", speed, 1.0, 0.0);
        angle(name + " direction", direction);
        slot(name + " turbulence", turbulence, 1.0, 0.0);
        slot(name + " gusts", gusts, 1.0, 0.0);
        return 0;
    }

    Readings& m_readings;
};

class QuietLiveWindow final : public Live::LiveWeatherPort {
public:
    void centreOnScreen() override {}
    void setStartEnabled(bool) override {}
    void setStopEnabled(bool) override {}
    void setMessage(const std::string&) override {}
};

// The window's event step of each pass: here the previous pass is checked, the clock moves
// on, the next readings are set, and after the last pass Stop is clicked.
class PassChecker final : public Platform::EventPump {
public:
    PassChecker(State::ProgramState& state, Sandbox& box, CheckingLink& link, Readings& readings,
                Live::LiveWeatherRun& run, int passes)
        : m_state(state), m_box(box), m_link(link), m_readings(readings), m_run(run), m_passes(passes)
    {
        snapshot();
    }

    void repaint() override {}
    void runPendingEvents() override
    {
        check();
        snapshot();
        if (++m_step >= m_passes || !broken.empty()) {
            m_run.stopCreatingWeather();
            return;
        }
        // From three seconds to a few minutes a pass; now and then a jump past midnight.
        const std::uint8_t wait = m_readings.byte();
        m_box.clock.advance(wait == 0xff ? 86000.0 : 3.0 + 5.0 * wait);
        m_link.nextReadings();
    }

    // The rules of the pass that ran since the last event step.
    void check()
    {
        if (!broken.empty())
            return;
        const auto& live = m_state.liveWeather;
        if (m_stepCount > 0) {
            for (const auto& g : Live::glideSteps()) {
                const double before = m_currents[static_cast<std::size_t>(g.glide)];
                const double target = m_targets[static_cast<std::size_t>(g.glide)];
                const double now = live.*g.current;
                if (g.rule == Live::GlideRule::BarometerSetting && m_state.settings.barometerChange.number() != 1)
                    continue;
                const double low = std::min(before, target);
                const double high = std::max(before, target);
                if (!(now >= low && now <= high) && !(std::isnan(before) && std::isnan(now)))
                    broken = std::string(g.name) + " went from " + std::to_string(before) + " to " +
                             std::to_string(now) + " past its target " + std::to_string(target);
            }
        }
        if (m_link.positionReads > m_reads) {
            const auto& route = m_state.routeAirports;
            const bool taken = onTheGlobe(m_link.latitude, m_link.longitude);
            const std::string lat = taken ? positionText(m_link.latitude, 'N', 'S', 2) : m_latitudeText;
            const std::string lon = taken ? positionText(m_link.longitude, 'E', 'W', 3) : m_longitudeText;
            if (route.departureLatitudeText != lat || route.departureLongitudeText != lon)
                broken = "the reading " + std::to_string(m_link.latitude) + ", " + std::to_string(m_link.longitude) +
                         " gave the position " + route.departureLatitudeText + " " + route.departureLongitudeText;
        }
        if (broken.empty() && !m_link.broken.empty())
            broken = m_link.broken;
    }

    std::string broken;

private:
    void snapshot()
    {
        const auto& live = m_state.liveWeather;
        for (const auto& g : Live::glideSteps()) {
            m_currents[static_cast<std::size_t>(g.glide)] = live.*g.current;
            m_targets[static_cast<std::size_t>(g.glide)] = live.*g.target;
        }
        m_stepCount = live.liveStepCount;
        m_reads = m_link.positionReads;
        m_latitudeText = m_state.routeAirports.departureLatitudeText;
        m_longitudeText = m_state.routeAirports.departureLongitudeText;
    }

    State::ProgramState& m_state;
    Sandbox& m_box;
    CheckingLink& m_link;
    Readings& m_readings;
    Live::LiveWeatherRun& m_run;
    int m_passes;
    int m_step = 0;
    std::array<double, 16> m_currents{};
    std::array<double, 16> m_targets{};
    int m_stepCount = 0;
    int m_reads = 0;
    std::string m_latitudeText;
    std::string m_longitudeText;
};

} // namespace

// The input: a byte of settings (change interval, barometer changes), then per pass the
// readings of latitude, longitude and airspeed and the wait before the next pass.
std::string liveReadings(std::span<const std::uint8_t> input)
{
    auto& box = Sandbox::fresh();
    Readings readings(input);
    auto state = freshState();
    const std::uint8_t settings = readings.byte();
    state.settings.weatherChangeMinutes = State::Value(std::to_string(settings % 4));
    state.settings.barometerChange = State::Value((settings & 4) != 0 ? "1" : "0");
    state.settings.airportSourceSetting = "a";
    state.runState.savedAirportSource = "b";
    state.settings.cloudsSetting = (settings & 8) != 0 ? "d" : "a";
    CheckingLink link(readings);
    link.nextReadings();
    Live::LiveWeatherRun run(state, box.services, link);
    QuietLiveWindow window;
    PassChecker passes(state, box, link, readings, run, 12);
    try {
        run.startCreatingWeather(window, passes);
    } catch (const Platform::ProgramEnded&) {
        return "the program was ended in the middle of the live run";
    }
    passes.check();
    return passes.broken;
}

// ---- setuptor: the file check and the installation ------------------------------------------

// The input: a byte of choices (German help, a module already installed and the answer to
// replace it, one of the four files missing), then after "\x1e\x1e" each the settings file,
// the English help, the German help and the module.
std::string setupInstall(std::span<const std::uint8_t> input)
{
    auto& box = Sandbox::fresh();
    const auto pieces = piecesOf(input, 5);
    const std::uint8_t choices = pieces[0].empty() ? 0 : pieces[0][0];
    const bool german = (choices & 1) != 0;
    const bool installed = (choices & 2) != 0;
    const bool replace = (choices & 4) != 0;
    const int missing = (choices >> 3) % 8; // 1 to 4: that file of the four is missing
    static const char* const kNames[] = {"hie.lfe", "hig.lfe", "fsuipc.dll", "orvalink.dll"};

    const auto cfg = box.write("program/tormel2k.cfg", pieces[1]);
    const std::array<std::span<const std::uint8_t>, 3> contents = {pieces[2], pieces[3], pieces[4]};
    for (std::size_t i = 0; i < 4; ++i) {
        if (missing == static_cast<int>(i) + 1)
            continue;
        const auto path = std::string("program/") + kNames[i];
        if (i < 3)
            box.write(path, contents[i]);
        else
            box.root.write(path, "link library");
    }
    box.root.write("Sim/fs2000.exe", Platform::Bytes{'M', 'Z'});
    fs::create_directories(box.root / "Sim/modules");
    const Platform::Bytes oldModule = {'o', 'l', 'd', 0, '\r', '\n'};
    if (installed)
        box.root.write("Sim/modules/fsuipc.dll", oldModule);
    const auto before = Platform::readFileBytes(cfg).value_or(Platform::Bytes{});

    State::Settings read;
    State::readSettingsFile(read, cfg);

    Platform::RecordingMessages messages;
    Platform::RecordingAppExit appExit;
    const Platform::WinPath winPath;
    const Setup::SetupServices services{messages, appExit, winPath, box.root / "program", "orvalink.dll"};
    Setup::SetupState state;
    TestSupport::RecordingSetupFolderPort port;
    const auto simulator = (box.root / "Sim").u8string();
    const std::string folder(simulator.begin(), simulator.end());
    bool ended = false;
    try {
        Setup::startSetup(state, services);
        if (german)
            Setup::chooseGermanHelp(state, services);
        Setup::findSimulatorFolder(state, services, port, folder);
        if (state.simulatorFolderFound != 1)
            return "the folder with the simulator's program was not found";
        // The one question of the installation: replace the module already installed?
        if (installed && missing == 4)
            messages.answerNext(Platform::MessageAnswer::Ok); // the link library's warning comes first
        if (installed)
            messages.answerNext(replace ? Platform::MessageAnswer::Yes : Platform::MessageAnswer::No);
        Setup::installSystem(state, services);
    } catch (const Platform::ProgramEnded&) {
        ended = true;
    }
    if (!ended)
        return "the installation did not end the program";

    const auto module = Platform::readFileBytes(box.root / "Sim/modules/fsuipc.dll");
    const auto help = Platform::readFileBytes(box.root / "program/hi.lfe");
    if (missing >= 1 && missing <= 3) {
        // The check stops the setup before anything is copied or written.
        if (Platform::readFileBytes(cfg).value_or(Platform::Bytes{}) != before || help ||
            module != (installed ? std::optional<Platform::Bytes>(oldModule) : std::nullopt))
            return std::string("something was written without ") + kNames[missing - 1];
        return {};
    }
    if (messages.shown().empty() || messages.last().title != "YOU GOT IT!")
        return "the installation did not end with its message";
    const Platform::Bytes chosenModule = bytesOf(contents[2]);
    if (module != ((installed && !replace) ? oldModule : chosenModule))
        return "the module in the modules folder is not the one it should be";
    if (help != bytesOf(german ? contents[1] : contents[0]))
        return "hi.lfe is not the chosen help text byte for byte";
    State::Settings written;
    State::readSettingsFile(written, cfg);
    State::Settings expected = read;
    expected.simulatorFolder = folder;
    expected.weatherFilePath = folder + "\\pilots\\tormel.wx";
    if (written.simulatorFolder != expected.simulatorFolder || written.weatherFilePath != expected.weatherFilePath)
        return "the settings file holds other paths than the folder found";
    // Numbers that are no numbers (a NaN) agree with each other.
    for (auto field : {&State::Settings::weatherChangeMinutes, &State::Settings::barometerChange,
                       &State::Settings::minimumVisibility, &State::Settings::visibilityTopsLayer}) {
        const double x = (written.*field).number();
        const double y = (expected.*field).number();
        if ((written.*field).text() != (expected.*field).text() ||
            (written.*field).isNumber() != (expected.*field).isNumber() ||
            !(x == y || (std::isnan(x) && std::isnan(y))))
            return "the number setting '" + (expected.*field).text() + "' reads back as '" + (written.*field).text() +
                   "'";
        written.*field = expected.*field = State::Value();
    }
    if (!(written == expected)) {
        const auto a = State::settingsFileLines(written);
        const auto b = State::settingsFileLines(expected);
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i])
                return "the setting of line " + std::to_string(i + 1) + " reads '" + a[i] + "', not '" + b[i] + "'";
        return "a setting did not pass through the installation unchanged";
    }
    return {};
}

// ---- the report picks up to "That's all..." ---------------------------------------------------

// The input: a byte with the number of picks, a byte per pick (its place in the picker's
// list), then the report file.
std::string reportPicks(std::span<const std::uint8_t> input)
{
    auto& box = Sandbox::fresh();
    const std::size_t pickCount = input.empty() ? 0 : static_cast<std::size_t>(input[0] % 16);
    const std::size_t fileFrom = std::min(input.size(), 1 + pickCount);
    const auto picksBytes = input.subspan(std::min<std::size_t>(1, input.size()),
                                          fileFrom - std::min<std::size_t>(1, input.size()));
    const auto file = input.subspan(fileFrom);

    box.write("Reports/weather.rwx", file);
    auto state = freshState();
    state.runState.realWeatherMode = 1;
    RealWeather::FakeSourceFileDialog dialog;
    dialog.showFolder("C:\\Reports");
    RealWeather::initSourceFileDialog(state, dialog);
    RealWeather::classifyReportFile(state, box.services, dialog, "weather.rwx");
    if (RealWeather::confirmSourceFile(state, box.services, dialog) != RealWeather::SourceFileConfirmed::ImportReports)
        return {};
    RealWeather::FakeReportPicker picker;
    if (!RealWeather::importRealWeatherReports(state, box.services, picker.reportList()))
        return "a readable report file was not imported";
    const auto listed = picker.list().lines();
    if (listed.empty())
        return {};

    std::vector<std::string> picks;
    for (const std::uint8_t at : picksBytes) {
        const std::string& line = listed[at % listed.size()];
        if (!picker.highlight(line))
            return "a listed line cannot be highlighted";
        RealWeather::addChosenReport(box.services, picker);
        picks.push_back(line);
    }
    RealWeather::FakeRealWeatherWindow window;
    RealWeather::finishReportChoice(state, box.services, window);

    const auto work = Platform::readTextLines(RealWeather::reportWorkFile(box.services));
    if (picks.empty()) {
        if (work && !work->empty())
            return "the work file holds lines without a pick";
    } else if (!work || *work != picks) {
        return "the work file holds " + std::to_string(work ? work->size() : 0) + " lines, not the " +
               std::to_string(picks.size()) + " picks in order";
    }
    if (fs::exists(RealWeather::chosenReportsFile(box.services)))
        return "the picks stay in their file after \"That's all...\"";
    // The window lists the report lines among the picks, in the order of picking.
    std::vector<std::string> codes;
    for (const auto& line : picks)
        if (RealWeather::isReportLine(line, state.fileSelection.reportKind))
            codes.push_back(RealWeather::stationCodeOf(line, state.fileSelection.reportKind));
    if (window.codes() != codes)
        return "the window lists " + std::to_string(window.codes().size()) + " stations for " +
               std::to_string(codes.size()) + " picked report lines";
    return {};
}

} // namespace Fuzz
