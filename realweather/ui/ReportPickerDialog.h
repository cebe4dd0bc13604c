#pragma once
// "Form25": the report picker. Every report line of the chosen file in a sorted list; the
// user adds the highlighted one to the choice and ends the choice with "That's all...",
// which opens the real-weather window with the picked reports.
#include "app/ui/Shell.h"
#include "realweather/RealWeatherPorts.h"

#include <QWidget>

#include <memory>

class QPushButton;

namespace Platform::Ui {
class SortedListBox;
}

namespace Airports::Ui {
class SortedListPort;
}

namespace RealWeather::Ui {

class RealWeatherRoad;

class ReportPickerDialog final : public QWidget, public ReportPickerPort {
public:
    ReportPickerDialog(App::Ui::Shell& shell, RealWeatherRoad& road);
    ~ReportPickerDialog() override;

    void highlightLine();  // a click (or a keyboard move) in the list
    void useHighlighted(); // addChosenReport
    void finishChoice();   // finishReportChoice

    // ReportPickerPort
    Airports::AirportListPort& reportList() override;
    bool hasHighlightedLine() const override;
    void setUseEnabled(bool enabled) override;
    void setDoneEnabled(bool enabled) override;

private:
    void run(void (ReportPickerDialog::*handler)());

    App::Ui::Shell& m_shell;
    RealWeatherRoad& m_road;
    Platform::Ui::SortedListBox* m_list = nullptr; // List1
    std::unique_ptr<Airports::Ui::SortedListPort> m_listPort;
    QPushButton* m_use = nullptr;  // Command1
    QPushButton* m_done = nullptr; // Command2
};

} // namespace RealWeather::Ui
