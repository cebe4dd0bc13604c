/*
 * Keeps track of the source-file dialog, the report picker and the real-weather window through
 * guarded pointers, which turn null when Qt deletes a window, so the accessors can return null.
 * Control passes from the dialog to the picker to the window, and each step asks this object for
 * its successor.
 */
#include "realweather/ui/RealWeatherRoad.h"

#include "platform/Printer.h"
#include "platform/qt/WindowSupport.h"
#include "realweather/ui/RealWeatherWindow.h"
#include "realweather/ui/ReportPickerDialog.h"
#include "realweather/ui/SourceFileDialog.h"

namespace RealWeather::Ui {

RealWeatherRoad::RealWeatherRoad(std::shared_ptr<Platform::Printer> printer) : m_printer(std::move(printer)) {}

RealWeatherRoad::~RealWeatherRoad()
{
    Platform::Ui::unloadNow(m_window);
    Platform::Ui::unloadNow(m_picker);
    Platform::Ui::unloadNow(m_sourceFileDialog);
}

void RealWeatherRoad::openSourceFileDialog(App::Ui::Shell& shell)
{
    Platform::Ui::openOnce(m_sourceFileDialog, [&] { return new SourceFileDialog(shell, *this); });
}

void RealWeatherRoad::reopenSourceFileDialog(App::Ui::Shell& shell)
{
    // The pointer is cleared first, since openSourceFileDialog would otherwise find the old dialog
    // and keep it. Deletion waits for the event loop.
    if (SourceFileDialog* old = m_sourceFileDialog.data()) {
        m_sourceFileDialog = nullptr;
        old->hide();
        old->deleteLater(); // its handler is still running
    }
    openSourceFileDialog(shell);
}

ReportPickerDialog& RealWeatherRoad::loadPicker(App::Ui::Shell& shell)
{
    Platform::Ui::unloadNow(m_picker);
    m_picker = new ReportPickerDialog(shell, *this);
    // Closing an unused picker, as after a failed import, then frees it and nulls m_picker.
    m_picker->setAttribute(Qt::WA_DeleteOnClose);
    return *m_picker;
}

RealWeatherWindow& RealWeatherRoad::openRealWeatherWindow(App::Ui::Shell& shell)
{
    Platform::Ui::unloadNow(m_window);
    return *Platform::Ui::openOnce(m_window, [&] { return new RealWeatherWindow(shell, *m_printer); });
}

SourceFileDialog* RealWeatherRoad::sourceFileDialog() const
{
    return m_sourceFileDialog.data();
}

ReportPickerDialog* RealWeatherRoad::picker() const
{
    return m_picker.data();
}

RealWeatherWindow* RealWeatherRoad::realWeatherWindow() const
{
    return m_window.data();
}

App::Ui::WindowOpener sourceFileDialogOpener(const std::shared_ptr<RealWeatherRoad>& road)
{
    // The captured shared pointer keeps the road alive as long as the opener.
    return [road](App::Ui::Shell& shell) { road->openSourceFileDialog(shell); };
}

} // namespace RealWeather::Ui
