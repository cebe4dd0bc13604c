#pragma once
// "Form11": the real-weather window. The stations of the picked reports; a click decodes
// a station's report into the value boxes, and the user hands the airports to the
// real-weather writers one at a time or all at once, prints the reports, searches the
// airport name database and ends the road with "&No more airports".
#include "app/ui/Shell.h"
#include "realweather/RealWeatherPorts.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace Platform {
class Printer;
}
namespace Platform::Ui {
class SortedListBox;
}

namespace RealWeather::Ui {

class RealWeatherWindow final : public QWidget, public RealWeatherWindowPort {
public:
    RealWeatherWindow(App::Ui::Shell& shell, Platform::Printer& printer);
    ~RealWeatherWindow() override;

    // The handlers of the controls, as the user's clicks run them.
    void decodeClickedStation(); // decodeSelectedReport
    void selectAirport();        // selectAirportWeather
    void selectAllAirports();    // decodeAllReports
    void printReports();
    void showHelp();
    void noMoreAirports(); // closeRealWeather
    void searchAirport();  // searchAirportName

    // ReportValuesPort
    void setText(ReportBox box, const std::string& text) override;
    void setSelectButtonEnabled(bool enabled) override;
    void showSelectButton() override;
    // StationEntriesPort
    int selectedIndex() const override;
    std::string selectedLine() const override;
    // RealWeatherListsPort
    void clearReports() override;
    void addReport(const std::string& stationCode, const std::string& reportLine) override;
    std::size_t stationCount() const override;
    std::vector<std::string> reportLines() const override;
    // RealWeatherWindowPort
    void setHeading(const std::string& text) override;
    void showNoMoreAirports(const std::string& caption) override;
    void showNoMoreAirportsAsItIs() override;
    void setSelectButtonVisible(bool visible) override;
    void setSelectAllVisible(bool visible) override;
    void selectStation(std::size_t index) override;
    void redraw() override;

private:
    class ReportListPort;
    class SearchPort;
    void run(void (RealWeatherWindow::*handler)());

    App::Ui::Shell& m_shell;
    Platform::Printer& m_printer;
    QListWidget* m_stations = nullptr;                // List1
    Platform::Ui::SortedListBox* m_reports = nullptr; // List2
    std::unique_ptr<ReportListPort> m_reportsPort;
    std::unique_ptr<SearchPort> m_search;
    QLabel* m_heading = nullptr;        // Label9
    QPushButton* m_noMore = nullptr;    // Command1
    QPushButton* m_select = nullptr;    // Command3
    QPushButton* m_selectAll = nullptr; // Command5
};

} // namespace RealWeather::Ui
