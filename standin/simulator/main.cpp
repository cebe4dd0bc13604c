// standin-simulator: a simulator to fly the live weather mode against. It shows a main
// window of class FS98MAIN (or FS6MAIN) and flies an aircraft out and back along a route.
//
//   standin-simulator [--class FS98MAIN|FS6MAIN] [--from LAT LON] [--to LAT LON]
//                     [--knots N] [--feet N] [--verbose]
#include "standin/simulator/Aircraft.h"
#include "standin/simulator/Simulator.h"
#include "standin/simulator/WeatherReadout.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>

namespace {

// Standard C++ lets a signal handler write a volatile sig_atomic_t but not print or lock a mutex,
// so stop only sets this flag and the main loop acts on it.
volatile std::sig_atomic_t g_stop = 0;

void stop(int)
{
    g_stop = 1;
}

// Accepts the text only if strtod uses all of it: "250" passes, "250kt" and an empty text fail.
// value is written even on failure, so a caller must not go on with it.
bool number(const char* text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0';
}

// The 2 becomes the exit code for a bad command line; a window that cannot be opened gives 1.
int usage()
{
    std::fprintf(stderr, "usage: standin-simulator [--class FS98MAIN|FS6MAIN] [--from LAT LON] [--to LAT LON] "
                         "[--knots N] [--feet N] [--verbose]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    Standin::Route route{47.26, 11.34, 48.35, 11.78, 250, 10000}; // Innsbruck to Munich
    std::string windowClass = "FS98MAIN";
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Arguments left after this option. With too few, the option matches no branch and ends in
        // usage: "--from 47.26" at the end leaves 1 where 2 are needed.
        const int left = argc - i - 1;
        if (option == "--class" && left >= 1) {
            windowClass = argv[++i];
            if (windowClass != "FS98MAIN" && windowClass != "FS6MAIN")
                return usage();
        } else if ((option == "--from" || option == "--to") && left >= 2) {
            double& latitude = option == "--from" ? route.fromLatitude : route.toLatitude;
            double& longitude = option == "--from" ? route.fromLongitude : route.toLongitude;
            if (!number(argv[i + 1], latitude) || !number(argv[i + 2], longitude))
                return usage();
            i += 2;
        } else if (option == "--knots" && left >= 1) {
            if (!number(argv[++i], route.knots))
                return usage();
        } else if (option == "--feet" && left >= 1) {
            if (!number(argv[++i], route.feet))
                return usage();
        } else if (option == "--verbose") {
            verbose = true;
        } else {
            return usage();
        }
    }

    // Set before the simulator exists, so that an early Ctrl+C still ends through the loop and the
    // destructor, which joins the serving thread.
    std::signal(SIGINT, stop);
    std::signal(SIGTERM, stop);
    // The order follows the members of Windows: fs98Main, then fs6Main.
    Standin::Simulator simulator({windowClass == "FS98MAIN", windowClass == "FS6MAIN"});
    if (!simulator.ok()) {
        std::fprintf(stderr, "standin-simulator: cannot open the %s window (is another simulator running?)\n",
                     windowClass.c_str());
        return 1;
    }
    std::printf("Stand-in simulator running as %s: %.2f %.2f to %.2f %.2f at %.0f knots, %.0f feet. Ctrl+C ends it.\n",
                windowClass.c_str(), route.fromLatitude, route.fromLongitude, route.toLatitude, route.toLongitude,
                route.knots, route.feet);
    std::fflush(stdout);

    const auto start = std::chrono::steady_clock::now();
    // No weather is printed until the link library has sent some.
    std::string weather = Standin::weatherReadout(simulator, windowClass);
    while (g_stop == 0) {
        // The aircraft's state follows from the time since the start, not from a count of rounds,
        // so a late round does not slow it down.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        Standin::placeAircraft(simulator, windowClass, route, seconds);
        // The weather as the link library left it, each time it changes.
        if (std::string now = Standin::weatherReadout(simulator, windowClass); now != weather) {
            weather = std::move(now);
            std::printf("%7.1f s  weather: %s\n", seconds, weather.c_str());
            std::fflush(stdout);
        }
        if (verbose) {
            for (const auto& exchange : simulator.log())
                std::printf("%s: %zu records, reply %u\n", exchange.mappingName.c_str(), exchange.records.size(),
                            exchange.reply.value_or(0));
            std::fflush(stdout);
        }
        // Cleared with or without --verbose, as the log would otherwise grow for the whole run and
        // verbose rounds would print old exchanges again.
        simulator.clearLog();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return 0;
}
