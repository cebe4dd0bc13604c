#pragma once
// The controls of the real-weather window and the report picker that the core touches.
// The Qt window implements these; tests use recording fakes. Texts are in the
// Windows code page.
#include "airports/AirportPorts.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace RealWeather {

// The value boxes and labels a decoding fills.
enum class ReportBox : std::size_t {
    Text1, // "Airport ID and name:"
    Text3, // "Report:"
    Text4, // "Time:"
    Text5, // first broken group: word
    Text6, //   and base in feet
    Text7, // second broken group
    Text8,
    Text9, // overcast group
    Text10,
    Text11, // scattered or few group
    Text12,
    Text13,  // "Visibility:"
    Text14,  // "Winds:" direction
    Text15,  // "at:" speed
    Text16,  // "Pressure:"
    Text17,  // temperature as reported
    Text19,  // "Precipitation:"
    Label8,  // caption of the temperature box
    Label17, // "(RANDOM)" beside the visibility
};
inline constexpr std::size_t kReportBoxCount = static_cast<std::size_t>(ReportBox::Label17) + 1;

// The control name of a box, as the window's objectName.
constexpr std::string_view reportBoxName(ReportBox box)
{
    constexpr std::array<std::string_view, kReportBoxCount> names{"Text1",  "Text3",  "Text4",  "Text5",  "Text6",
                                                                  "Text7",  "Text8",  "Text9",  "Text10", "Text11",
                                                                  "Text12", "Text13", "Text14", "Text15", "Text16",
                                                                  "Text17", "Text19", "Label8", "Label17"};
    return names[static_cast<std::size_t>(box)];
}

class ReportValuesPort {
public:
    virtual ~ReportValuesPort() = default;
    virtual void setText(ReportBox box, const std::string& text) = 0;
    // "&Select this airport" (Command3).
    virtual void setSelectButtonEnabled(bool enabled) = 0;
    virtual void showSelectButton() = 0;
};

// The station list (List1) of the window: one station code per report line of the work
// file. Its selected line is what the station lookup reads.
class StationEntriesPort : public Airports::ReportListPort {
public:
    virtual int selectedIndex() const = 0; // from 0; -1 when nothing is selected
};

// The airport search: the text box "Search for Airport ID:" (Text2), the result box
// (Text18) and the search button (Command2).
class AirportSearchPort {
public:
    virtual ~AirportSearchPort() = default;
    virtual std::string searchText() const = 0;
    virtual void showSearchResult(const std::string& text) = 0;
    virtual void setSearchCaption(const std::string& caption) = 0;
};

// The real-weather window's two lists: the station codes (List1, in the order of the work
// file) and the whole report lines (List2, hidden, sorted without regard to case).
class RealWeatherListsPort {
public:
    virtual ~RealWeatherListsPort() = default;
    virtual void clearReports() = 0; // both lists
    virtual void addReport(const std::string& stationCode, const std::string& reportLine) = 0;
    virtual std::size_t stationCount() const = 0;
    virtual std::vector<std::string> reportLines() const = 0; // List2, top to bottom
};

// The whole real-weather window as its handlers see it: the value boxes, the station
// list, and the heading and buttons that the selections change.
class RealWeatherWindowPort : public ReportValuesPort, public StationEntriesPort, public RealWeatherListsPort {
public:
    virtual void setHeading(const std::string& text) = 0;            // Label9
    virtual void showNoMoreAirports(const std::string& caption) = 0; // Command1, shown with this caption
    // Command1 shown with the caption it has ("&No more airports" when it was never changed).
    virtual void showNoMoreAirportsAsItIs() { showNoMoreAirports("&No more airports"); }
    virtual void setSelectButtonVisible(bool visible) = 0; // Command3
    virtual void setSelectAllVisible(bool visible) = 0;    // Command5
    // Selects entry `index` of List1 as the user's click would, without running the click.
    virtual void selectStation(std::size_t index) = 0;
    virtual void redraw() = 0; // paints the window at once
};

// The report picker ("Form25"): its sorted list of report lines and its two buttons.
class ReportPickerPort {
public:
    virtual ~ReportPickerPort() = default;
    virtual Airports::AirportListPort& reportList() = 0; // List1
    virtual bool hasHighlightedLine() const = 0;
    virtual void setUseEnabled(bool enabled) = 0;  // "Use highlighted airport" (Command1)
    virtual void setDoneEnabled(bool enabled) = 0; // "That's all..." (Command2)
};

} // namespace RealWeather
