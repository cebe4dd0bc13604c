/*
 * Collects the user's picks from a sorted list of report lines and then hands over to the
 * real-weather window. The list is filled through reportList() before the picker is shown. Each
 * pick goes to addChosenReport, which sees this dialog as a port, and finishing replaces the
 * picker with the window that receives the choice.
 */
#include "realweather/ui/ReportPickerDialog.h"

#include "airports/ui/SortedListPort.h"
#include "state/ProgramState.h"
#include "state/Services.h"
#include "platform/qt/QtAppExit.h"
#include "platform/qt/SortedListBox.h"
#include "platform/qt/WindowSupport.h"
#include "realweather/ReportImport.h"
#include "realweather/ui/RealWeatherRoad.h"
#include "realweather/ui/RealWeatherWindow.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace RealWeather::Ui {

using Platform::Ui::button;
using Platform::Ui::label;
using Platform::Ui::place;
using Platform::Ui::twips;

ReportPickerDialog::ReportPickerDialog(App::Ui::Shell& shell, RealWeatherRoad& road) : m_shell(shell), m_road(road)
{
    setObjectName("Form25");
    setWindowTitle(QStringLiteral("TORMEL 2000 (Version 1.1) - Real Weather"));
    resize(twips(9375), twips(5370));

    label(this, "Label1", "Please click on the weather information you want to use", 1080, 120, 9135, 375)
        ->setFont(Platform::Ui::sansSerif(12, true));
    label(this, "Label2", "Highlighting an entry and typing the ICAO code will jump to the desired airport....", 1680,
          600, 8535, 375);
    // Box and port need each other: the callback reads m_listPort when a line is inserted, so the
    // port must exist before the first line arrives.
    m_list = place(
        new Platform::Ui::SortedListBox([this](std::string_view line) { return m_listPort->insertIndex(line); }, this),
        "List1", 240, 960, 8895, 2985);
    m_listPort = std::make_unique<Airports::Ui::SortedListPort>(m_list);
    const QFont buttons = Platform::Ui::sansSerif(9.75, true);
    m_use = button(this, "Command1", "Use highlighted airport", 600, 4320, 2055, 735);
    m_use->setFont(buttons);
    m_done = button(this, "Command2", "That's all...", 6360, 4320, 1935, 735);
    m_done->setFont(buttons);

    // A mouse click or a move by the keyboard, also by the list's own search as the user types.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { run(&ReportPickerDialog::highlightLine); });
    // Clicking a line that is already selected changes no selection and raises no signal, so this
    // second hook is what lets such a click enable the button again.
    m_list->setOnLineClicked([this] { run(&ReportPickerDialog::highlightLine); });
    connect(m_use, &QPushButton::clicked, this, [this] { run(&ReportPickerDialog::useHighlighted); });
    connect(m_done, &QPushButton::clicked, this, [this] { run(&ReportPickerDialog::finishChoice); });

    Platform::Ui::centreOnScreen(*this);
    // The first button waits for a highlighted line, the second for a call of setDoneEnabled.
    m_use->setEnabled(false);
    m_done->setEnabled(false);
}

ReportPickerDialog::~ReportPickerDialog() = default;

void ReportPickerDialog::run(void (ReportPickerDialog::*handler)())
{
    Platform::Ui::runHandler([&] { (this->*handler)(); });
}

void ReportPickerDialog::highlightLine()
{
    // Losing the selection also raises the signal, hence the test. This method never disables the
    // button.
    if (hasHighlightedLine())
        setUseEnabled(true);
}

void ReportPickerDialog::useHighlighted()
{
    addChosenReport(m_shell.services(), *this);
}

void ReportPickerDialog::finishChoice()
{
    // Closing deletes the picker, so both references are copied out first and no member is used
    // afterwards.
    App::Ui::Shell& shell = m_shell;
    RealWeatherRoad& road = m_road;
    close();
    RealWeatherWindow& window = road.openRealWeatherWindow(shell);
    // Needs the new window, because the picked reports are delivered into it.
    finishReportChoice(shell.state(), shell.services(), window);
    window.show();
    window.raise();
    window.activateWindow();
}

Airports::AirportListPort& ReportPickerDialog::reportList()
{
    return *m_listPort;
}

bool ReportPickerDialog::hasHighlightedLine() const
{
    const QListWidgetItem* current = m_list->currentItem();
    // An item can be current, holding the keyboard focus, without being selected; that does not
    // count as highlighted.
    return current != nullptr && current->isSelected();
}

void ReportPickerDialog::setUseEnabled(bool enabled)
{
    m_use->setEnabled(enabled);
}

void ReportPickerDialog::setDoneEnabled(bool enabled)
{
    m_done->setEnabled(enabled);
}

} // namespace RealWeather::Ui
