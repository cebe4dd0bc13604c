#pragma once
// The windows of the real-weather road: the source-file dialog ("Form7", which also puts a
// flight file in place at start-up), the report picker ("Form25") and the real-weather
// window ("Form11"). One instance of each, held for the shell that opens them.
#include "app/ui/Shell.h"

#include <QPointer>

#include <memory>

namespace Platform {
class Printer;
}

namespace RealWeather::Ui {

class SourceFileDialog;
class ReportPickerDialog;
class RealWeatherWindow;

class RealWeatherRoad {
public:
    // The real-weather window prints on `printer`.
    explicit RealWeatherRoad(std::shared_ptr<Platform::Printer> printer);
    ~RealWeatherRoad();
    RealWeatherRoad(const RealWeatherRoad&) = delete;
    RealWeatherRoad& operator=(const RealWeatherRoad&) = delete;

    // The source-file dialog in the mode that realWeatherMode gives, loaded and shown; an
    // open one comes to the front as it is.
    void openSourceFileDialog(App::Ui::Shell& shell);
    // The open dialog closed and a fresh one loaded and shown.
    void reopenSourceFileDialog(App::Ui::Shell& shell);
    // A fresh picker, loaded but not shown yet (an open one is closed).
    ReportPickerDialog& loadPicker(App::Ui::Shell& shell);
    // A fresh real-weather window, shown: a window left open from an earlier road is closed.
    RealWeatherWindow& openRealWeatherWindow(App::Ui::Shell& shell);

    Platform::Printer& printer() { return *m_printer; }
    SourceFileDialog* sourceFileDialog() const;
    ReportPickerDialog* picker() const;
    RealWeatherWindow* realWeatherWindow() const;

private:
    std::shared_ptr<Platform::Printer> m_printer;
    QPointer<SourceFileDialog> m_sourceFileDialog;
    QPointer<ReportPickerDialog> m_picker;
    QPointer<RealWeatherWindow> m_window;
};

// The opener of the source-file dialog for the shell's mode windows: the flight-file
// chooser of the start-up, and the step after the airport window's "&OK" in real weather.
App::Ui::WindowOpener sourceFileDialogOpener(const std::shared_ptr<RealWeatherRoad>& road);

} // namespace RealWeather::Ui
