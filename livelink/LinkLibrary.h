#pragma once
// The main program's binding of the link library: the library is loaded from its full path
// in the program folder (never through the system's search order, so a library of the same
// name elsewhere is never taken) at the first call of one of its functions, and each
// function is looked up by its exported name at its own first call. Until the live run
// calls it, nothing is loaded, so every other mode runs without the library file.
//
// A library that cannot be loaded, or a function missing from it, makes the call throw
// LinkUnavailable with a message naming the library; the next call tries again.
#include "livelink/LinkApi.h"

#include <array>
#include <filesystem>

namespace Platform {
class ProgramFolder;
}

namespace LiveLink {

class LinkLibrary final : public LinkApi {
public:
    explicit LinkLibrary(std::filesystem::path libraryFile);
    ~LinkLibrary() override;
    LinkLibrary(const LinkLibrary&) = delete;
    LinkLibrary& operator=(const LinkLibrary&) = delete;

    // The library file of the program folder.
    static std::filesystem::path fileIn(const Platform::ProgramFolder& folder);

    const std::filesystem::path& file() const { return m_file; }
    bool isLoaded() const { return m_library != nullptr; }

    double get_curr_lat() override;
    double get_curr_lon() override;
    double get_TAS() override;
    int sleep_secs(int seconds) override;
    int upd_temps(int surfaceAltitude, int surfaceTemperature, int altitude1, int temperature1, int altitude2,
                  int temperature2, int altitude3, int temperature3, double pressure) override;
    int upd_cloud1(int base, int top, double coverage, int extra, int kind, int flag, double level) override;
    int upd_cloud2(int base, int top, double coverage, int extra, int kind, int flag, double level) override;
    int upd_Tstorm(int base, int top, double coverage, int extra, int kind, int flag, double level) override;
    int upd_visib(double visibility) override;
    int upd_wind0(int top, int speed, double direction, double turbulence, int gusts) override;
    int upd_wind1(int bottom, double top, int speed, double direction, double turbulence, int gusts) override;
    int upd_wind2(int bottom, double top, int speed, double direction, double turbulence, int gusts) override;
    int upd_wind3(int bottom, double top, int speed, double direction, double turbulence, int gusts) override;

private:
    enum Function : std::size_t {
        CurrLat,
        CurrLon,
        Tas,
        SleepSecs,
        Temps,
        Cloud1,
        Cloud2,
        Tstorm,
        Visib,
        Wind0,
        Wind1,
        Wind2,
        Wind3,
        Count
    };
    // The address of the export, loading the library first when needed.
    void* bound(Function which, const char* name);
    template <typename Pointer>
    Pointer function(Function which, const char* name)
    {
        return reinterpret_cast<Pointer>(bound(which, name));
    }

    std::filesystem::path m_file;
    void* m_library = nullptr;
    std::array<void*, Count> m_functions{};
};

} // namespace LiveLink
