/*
 * Shows one row per picked station and passes the user's actions to the core functions, which
 * answer through the port methods this window implements. The visible list holds station codes,
 * while a hidden list holds the whole report lines in sorted order; addReport and clearReports
 * change both together. The constructor builds and wires the controls first and lets the core load
 * the window last, because that load works through the finished controls.
 */
#include "realweather/ui/RealWeatherWindow.h"

#include "state/HelpTopics.h"
#include "state/ProgramState.h"
#include "state/Services.h"
#include "platform/qt/ControlTable.h"
#include "platform/qt/QtAppExit.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SortedListBox.h"
#include "platform/qt/WindowSupport.h"
#include "realweather/AirportNameDatabase.h"
#include "realweather/RealWeatherRun.h"
#include "realweather/ReportDecoder.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

#include <functional>
#include <utility>

namespace RealWeather::Ui {

using Platform::Ui::control;
using Platform::Ui::fromAnsi;
using Platform::Ui::toAnsi;
using Platform::Ui::twips;

// The hidden sorted list of whole report lines, as the sorting rule reads it.
class RealWeatherWindow::ReportListPort final : public Airports::AirportListPort {
public:
    explicit ReportListPort(Platform::Ui::SortedListBox* box) : m_box(box) {}
    void clear() override { m_box->clearLines(); }
    void addLine(const std::string& line) override { m_box->addLine(line); }
    // The list behind this port is hidden, so the user has nothing to select in it: this call does
    // nothing and selectedLine is always empty.
    void setSelectable(bool) override {}
    // A box that Qt has already deleted reads as an empty list, here and in line().
    std::size_t count() const override { return m_box ? m_box->lineCount() : 0; }
    std::string line(std::size_t index) const override { return m_box ? m_box->line(index) : std::string(); }
    std::string selectedLine() const override { return {}; }

private:
    QPointer<Platform::Ui::SortedListBox> m_box;
};

// "Search for Airport ID:" (Text2), its result (Text18) and its button (Command2).
class RealWeatherWindow::SearchPort final : public AirportSearchPort {
public:
    SearchPort(QLineEdit* text, QLineEdit* result, QPushButton* button)
        : m_text(text), m_result(result), m_button(button)
    {
    }
    std::string searchText() const override { return toAnsi(m_text->text()); }
    void showSearchResult(const std::string& text) override { m_result->setText(fromAnsi(text)); }
    void setSearchCaption(const std::string& caption) override { m_button->setText(fromAnsi(caption)); }

private:
    // These controls belong to the window; the port merely points at them and must not delete
    // them.
    QLineEdit* m_text;
    QLineEdit* m_result;
    QPushButton* m_button;
};

namespace {

// The station list: a move of the selection by the keyboard (arrow keys, or the list's own
// search as the user types) decodes the newly selected station as a click does, so the
// values shown are always those of the highlighted station.
class StationList final : public QListWidget {
public:
    StationList(QWidget* parent, std::function<void()> onKeyboardMove)
        : QListWidget(parent), m_onKeyboardMove(std::move(onKeyboardMove))
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // The base class moves the selection, so the row is compared before and after. Pressing
        // Down on the last row leaves it unchanged and decodes nothing again; row -1 means no
        // current station. Moves made by code do not pass through here.
        const int before = currentRow();
        QListWidget::keyPressEvent(event);
        if (currentRow() != before && currentRow() >= 0 && m_onKeyboardMove)
            m_onKeyboardMove();
    }

private:
    std::function<void()> m_onKeyboardMove;
};

using Platform::Ui::ControlKind;
constexpr auto L = ControlKind::Label;
constexpr auto B = ControlKind::Button;
constexpr auto T = ControlKind::TextBox;

// The window's controls, in twips: the station list (List1) and the hidden sorted list of
// report lines (List2) are the window's own.
constexpr Platform::Ui::ControlRow kControls[] = {
    {"Label9", L, "Real weather", 1800, 240, 7335, 615},
    {"Label1", L, "Available airports:", 120, 120, 1815, 375},
    {"List1", ControlKind::Made, "", 360, 480, 855, 5715},
    {"List2", ControlKind::Made, "", 360, 6240, 735, 255},
    // The decoded report, a value box below each caption.
    {"Label11", L, "Airport ID and name:", 1680, 1080, 4815, 255},
    {"Text1", T, "", 1680, 1320, 4815, 375},
    {"Label2", L, "Report:", 7080, 1080, 495, 255},
    {"Text3", T, "", 7080, 1320, 495, 375},
    {"Label3", L, "Time:", 7920, 1080, 615, 255},
    {"Text4", T, "", 7920, 1320, 615, 375},
    {"Label4", L, "Clouds:", 1680, 2160, 1095, 255},
    {"Text5", T, "", 1680, 2400, 1095, 375},
    {"Text6", T, "", 2760, 2400, 735, 375},
    {"Text7", T, "", 1680, 2880, 1095, 375},
    {"Text8", T, "", 2760, 2880, 735, 375},
    {"Text9", T, "", 1680, 3360, 1095, 375},
    {"Text10", T, "", 2760, 3360, 735, 375},
    {"Text11", T, "", 1680, 3840, 1095, 375},
    {"Text12", T, "", 2760, 3840, 735, 375},
    {"Label5", L, "Visibility:", 4200, 2040, 1095, 255},
    {"Label17", L, "", 5040, 2040, 1095, 255},
    {"Text13", T, "", 4200, 2280, 1095, 375},
    {"Label6", L, "Winds:", 4200, 2880, 1095, 255},
    {"Text14", T, "", 4200, 3120, 1095, 375},
    {"Label18", L, "at:", 5400, 2880, 615, 255},
    {"Text15", T, "", 5400, 3120, 615, 375},
    {"Label7", L, "Pressure:", 4200, 3720, 1095, 255},
    {"Text16", T, "", 4200, 3960, 1095, 375},
    {"Label8", L,
     "Temp. (\xB0"
     "F)",
     5400, 3720, 1095, 255},
    {"Text17", T, "", 5400, 3960, 1095, 375},
    {"Label12", L, "Precipitation:", 7200, 3720, 2055, 255},
    {"Text19", T, "", 7200, 3960, 2055, 375},
    // The buttons.
    {"Command5", B, "Select &all airports", 1560, 4560, 1215, 495},
    {"Command7", B, "Print METARs", 3240, 4560, 975, 735},
    {"Command3", B, "&Select this airport", 1560, 5160, 1215, 495},
    {"Command4", B, "?", 3240, 5520, 375, 375},
    {"Command1", B, "&No more airports", 1560, 5760, 1215, 495},
    // The search area in its frame.
    {"Line1", ControlKind::HorizontalLine, "", 4440, 4680, 4800, 15},
    {"Line2", ControlKind::VerticalLine, "", 4440, 4680, 15, 1800},
    {"Label10", L, "Search for Airport ID:", 4560, 4920, 1995, 615},
    {"Text2", T, "", 6600, 4920, 1455, 375},
    {"Command2", B, "&Search String", 8280, 4920, 975, 615},
    {"Text18", T, "", 4680, 5760, 4455, 375},
};

} // namespace

RealWeatherWindow::RealWeatherWindow(App::Ui::Shell& shell, Platform::Printer& printer)
    : m_shell(shell), m_printer(printer)
{
    setObjectName("Form11");
    setWindowTitle(QStringLiteral("TORMEL 2000 (Version 1.1) - Real Weather"));
    setFont(Platform::Ui::sansSerif(8.25, true));
    // A twip is 1/1440 inch, so at 96 dots per inch 15 twips make one pixel and this size comes to
    // 626 by 434 pixels.
    resize(twips(9390), twips(6510));

    // The factory supplies the controls marked Made in the table. It tests for List1 alone and
    // answers any other name with the hidden report list, so a further Made row would need its own
    // branch here.
    Platform::Ui::buildControls(*this, kControls, [this](std::string_view name) -> QWidget* {
        if (name == "List1")
            return m_stations = new StationList(this, [this] { run(&RealWeatherWindow::decodeClickedStation); });
        // The sorting callback looks up m_reportsPort when it runs, not when it is created. The
        // port does not exist yet at this point, because it needs the finished box, so no line may
        // be added to the list before the port is set below.
        return m_reports = new Platform::Ui::SortedListBox(
                   [this](std::string_view line) { return Airports::sortedInsertIndex(*m_reportsPort, line); }, this);
    });

    m_heading = control<QLabel>(*this, "Label9");
    m_heading->setFont(Platform::Ui::sansSerif(18, true));
    m_reportsPort = std::make_unique<ReportListPort>(m_reports);
    m_reports->hide();
    // The report's kind shows whole ("METAR", not "META").
    Platform::Ui::fitValue(*control<QLineEdit>(*this, "Text3"), QStringLiteral("METAR"));
    control<QLabel>(*this, "Label10")->setWordWrap(true);
    m_selectAll = control<QPushButton>(*this, "Command5");
    auto* print = control<QPushButton>(*this, "Command7");
    m_select = control<QPushButton>(*this, "Command3");
    auto* help = control<QPushButton>(*this, "Command4");
    m_noMore = control<QPushButton>(*this, "Command1");
    auto* search = control<QPushButton>(*this, "Command2");
    m_search = std::make_unique<SearchPort>(control<QLineEdit>(*this, "Text2"), control<QLineEdit>(*this, "Text18"),
                                            search);

    // Covers the mouse; selection moves by key reach the same handler through the callback given
    // to StationList.
    connect(m_stations, &QListWidget::itemClicked, this, [this] { run(&RealWeatherWindow::decodeClickedStation); });
    connect(m_select, &QPushButton::clicked, this, [this] { run(&RealWeatherWindow::selectAirport); });
    connect(m_selectAll, &QPushButton::clicked, this, [this] { run(&RealWeatherWindow::selectAllAirports); });
    connect(print, &QPushButton::clicked, this, [this] { run(&RealWeatherWindow::printReports); });
    connect(help, &QPushButton::clicked, this, [this] { run(&RealWeatherWindow::showHelp); });
    connect(m_noMore, &QPushButton::clicked, this, [this] { run(&RealWeatherWindow::noMoreAirports); });
    connect(search, &QPushButton::clicked, this, [this] { run(&RealWeatherWindow::searchAirport); });

    // Boxes that the system's font does not fit grow; a heading or a mark beside a label
    // starts after the label's text.
    Platform::Ui::fitTexts(*this);
    // Comes after fitTexts, because where a label's text ends is settled once its box has grown.
    Platform::Ui::keepClearOf(*m_heading, *control<QLabel>(*this, "Label1"));
    Platform::Ui::keepClearOf(*control<QLabel>(*this, "Label17"), *control<QLabel>(*this, "Label5"));

    // The load.
    Platform::Ui::centreOnScreen(*this);
    m_noMore->hide();
    // The core function of this name, not a method of the window. It receives the window as its
    // port, so the control pointers and both helper ports must be set by now. The class is final,
    // so virtual calls made during construction already reach the right overrides.
    openRealWeatherWindow(*this);
}

// Defined here because the unique pointers need the complete ReportListPort and SearchPort, which
// the header just declares.
RealWeatherWindow::~RealWeatherWindow() = default;

// The signal connections go through this wrapper so that a handler runs inside runHandler. Calling
// a public handler directly skips that wrapping.
void RealWeatherWindow::run(void (RealWeatherWindow::*handler)())
{
    Platform::Ui::runHandler([&] { (this->*handler)(); });
}

// The window is passed twice because it plays two parts: it tells which station is selected and it
// receives the decoded values.
void RealWeatherWindow::decodeClickedStation()
{
    decodeSelectedReport(m_shell.state(), m_shell.services(), *this, *this);
}

void RealWeatherWindow::selectAirport()
{
    selectAirportWeather(m_shell.state(), m_shell.services(), *this);
}

void RealWeatherWindow::selectAllAirports()
{
    decodeAllReports(m_shell.state(), m_shell.services(), *this);
}

void RealWeatherWindow::printReports()
{
    // The qualification is needed: the method of the same name hides the free function.
    RealWeather::printReports(m_shell.services(), m_printer, *this);
}

void RealWeatherWindow::showHelp()
{
    m_shell.openHelp(State::HelpTopic::RealWeather);
}

void RealWeatherWindow::noMoreAirports()
{
    // Services are fetched before close(), since closing may end the window's life. After that
    // call the method uses the local reference and no member.
    const State::Services& services = m_shell.services();
    close();
    closeRealWeather(services);
}

void RealWeatherWindow::searchAirport()
{
    searchAirportName(m_shell.state(), m_shell.services(), *m_search);
}

void RealWeatherWindow::setText(ReportBox box, const std::string& text)
{
    // The box's name doubles as the object name of its control. Text boxes are tried first, then
    // labels such as Label17; a name that matches neither is ignored. A label is fitted again
    // after each change, because its new text may need more room than the old one.
    const QString name = Platform::Ui::fromAnsi(reportBoxName(box));
    if (auto* edit = findChild<QLineEdit*>(name)) {
        edit->setText(fromAnsi(text));
        edit->setCursorPosition(0); // a text wider than its box shows its start ("METAR", "Few clouds")
    } else if (auto* l = findChild<QLabel*>(name)) {
        l->setText(fromAnsi(text));
        Platform::Ui::fitText(*l);
    }
}

void RealWeatherWindow::setSelectButtonEnabled(bool enabled)
{
    m_select->setEnabled(enabled);
}

void RealWeatherWindow::showSelectButton()
{
    m_select->show();
}

int RealWeatherWindow::selectedIndex() const
{
    // Gives -1 when no station is current.
    return m_stations->currentRow();
}

std::string RealWeatherWindow::selectedLine() const
{
    const QListWidgetItem* current = m_stations->currentItem();
    // With no current row the result is an empty string. Otherwise it is the station code as
    // listed, not the whole report line.
    return current ? toAnsi(current->text()) : std::string();
}

void RealWeatherWindow::clearReports()
{
    // The block holds back the list's own selection signals while its rows vanish; it ends with
    // the method.
    const QSignalBlocker blockStations(m_stations);
    m_stations->clear();
    m_reports->clearLines();
}

void RealWeatherWindow::addReport(const std::string& stationCode, const std::string& reportLine)
{
    const QSignalBlocker blockStations(m_stations);
    // The station code is appended, while the report line goes where the sorting rule puts it. Row
    // n of one list therefore matches row n of the other only if the reports arrive in sorted
    // order. A repeated station code gets a row of its own.
    m_stations->addItem(fromAnsi(stationCode));
    m_reports->addLine(reportLine);
}

std::size_t RealWeatherWindow::stationCount() const
{
    return static_cast<std::size_t>(m_stations->count());
}

std::vector<std::string> RealWeatherWindow::reportLines() const
{
    // Returns copies in the order of the hidden list, so the result stays valid when the lists are
    // cleared or refilled later.
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < m_reports->lineCount(); ++i)
        lines.push_back(m_reports->line(i));
    return lines;
}

void RealWeatherWindow::setHeading(const std::string& text)
{
    m_heading->setText(fromAnsi(text));
    // The heading is measured again because the new text may be wider than the one it replaces.
    Platform::Ui::fitText(*m_heading);
}

void RealWeatherWindow::showNoMoreAirports(const std::string& caption)
{
    m_noMore->setText(fromAnsi(caption));
    m_noMore->show();
}

void RealWeatherWindow::showNoMoreAirportsAsItIs()
{
    // Keeps the present caption, which is "&No more airports" until showNoMoreAirports sets
    // another.
    m_noMore->show();
}

void RealWeatherWindow::setSelectButtonVisible(bool visible)
{
    m_select->setVisible(visible);
}

void RealWeatherWindow::setSelectAllVisible(bool visible)
{
    m_selectAll->setVisible(visible);
}

void RealWeatherWindow::selectStation(std::size_t index)
{
    // Moves the highlight without decoding: neither a click nor a key press is involved, so the
    // value boxes keep their contents until the caller has the station decoded.
    const QSignalBlocker blockStations(m_stations);
    m_stations->setCurrentRow(static_cast<int>(index));
}

void RealWeatherWindow::redraw()
{
    // Paints at once instead of queuing an update, so a change becomes visible even while a long
    // handler keeps the event loop waiting.
    repaint();
}

} // namespace RealWeather::Ui
