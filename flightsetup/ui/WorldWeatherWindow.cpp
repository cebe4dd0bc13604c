/*
 * Builds the world-weather window in code and turns its clicks and bar moves into weather runs,
 * either for a preset region or for a box the user sets. Each control's signal goes through run()
 * to one handler. The bars write their values into text boxes that createWeather() reads, while
 * the hemisphere letters live in the shared worldRegion state and the check boxes are kept in step
 * with them. The first run settles the mode: a region switches the user's box off, and the user's
 * box switches the regions off. Closing the window can end the program, which closeEvent()
 * decides.
 */
#include "flightsetup/ui/WorldWeatherWindow.h"

#include "app/MainWindowLogic.h"
#include "flightsetup/WorldWeather.h"
#include "platform/qt/ControlTable.h"
#include "platform/qt/QtAppExit.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowSupport.h"
#include "state/HelpTopics.h"
#include "state/ProgramState.h"
#include "state/ProgramTitle.h"
#include "state/Services.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <memory>

namespace FlightSetup::Ui {

namespace {

using Platform::Ui::control;
using Platform::Ui::label;
using Platform::Ui::place;
using Platform::Ui::twips;

QFont boldUnderlined()
{
    QFont font = Platform::Ui::sansSerif(9.75, true);
    font.setUnderline(true);
    return font;
}

using Platform::Ui::ControlKind;
constexpr auto L = ControlKind::Label;
constexpr auto T = ControlKind::TextBox;
constexpr auto H = ControlKind::HorizontalBar;
constexpr auto C = ControlKind::CheckBox;
constexpr auto P = ControlKind::PushButton;

// The window's right half, in twips (the left half has a row per region).
constexpr Platform::Ui::ControlRow kControls[] = {
    {"Line1", ControlKind::VerticalLine, "", 5040, 120, 15, 4680},
    {"Label16", L, "...or create weather", 5280, 120, 4680, 300},
    // The user's box: a bar and its value per bound.
    {"Label12", L, "From Latitude:", 5280, 630, 1575, 255},
    {"Text1", T, "", 6900, 600, 675, 315},
    {"HScroll1", H, "", 7650, 600, 2310, 315},
    {"Label13", L, "To Latitude:", 5280, 1170, 1575, 255},
    {"Text2", T, "", 6900, 1140, 675, 315},
    {"HScroll2", H, "", 7650, 1140, 2310, 315},
    {"Label14", L, "From Longitude:", 5280, 2370, 1575, 255},
    {"Text3", T, "", 6900, 2340, 675, 315},
    {"HScroll3", H, "", 7650, 2340, 2310, 315},
    {"Label15", L, "To Longitude:", 5280, 2910, 1575, 255},
    {"Text4", T, "", 6900, 2880, 675, 315},
    {"HScroll4", H, "", 7650, 2880, 2310, 315},
    {"Check1", C, "North", 6900, 1680, 1200, 315},
    {"Check2", C, "South", 8220, 1680, 1200, 315},
    {"Check5", C, "East", 6900, 3420, 1200, 315},
    {"Check6", C, "West", 8220, 3420, 1200, 315},
    {"Command12", P, "Create weather", 6780, 4020, 2400, 495},
    {"Command13", P, "HELP", 5280, 4800, 1095, 375},
    {"Command1", P, "Exit TORMEL", 7620, 4800, 2340, 375},
};

// Any window of the program still shown besides `closing`.
bool otherWindowShown(const QWidget* closing)
{
    // The closing window has to be left out, because it still counts as visible while its close
    // event is being handled. Hidden windows do not count.
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [closing](const QWidget* w) { return w != closing && w->isVisible(); });
}

} // namespace

WorldWeatherWindow::WorldWeatherWindow(App::Ui::Shell& shell) : m_shell(shell)
{
    setObjectName("Form24");
    setWindowTitle(Platform::Ui::fromAnsi(State::kProgramTitle) + QStringLiteral(" - World Weather"));
    setFont(Platform::Ui::sansSerif(8.25, true));
    setFixedSize(twips(10200), twips(5400));

    // Left half: the regions, one small button and its label per row.
    label(this, "Label1", "Create weather for:", 240, 120, 4200, 300)->setFont(boldUnderlined());
    // The button and label arrays hold ten entries, so the preset table cannot grow past ten
    // without them.
    for (std::size_t i = 0; i < kRegionPresets.size(); ++i) {
        // Rows stand 420 twips apart: row 0 at 540, row 9 at 4320. Names start at 2, giving
        // Command2 to Command11 and Label2 to Label11, clear of the names in kControls.
        const int top = 540 + static_cast<int>(i) * 420;
        const QByteArray number = QByteArray::number(static_cast<int>(i) + 2);
        m_regionButtons[i] = place(new QPushButton(this), ("Command" + number).constData(), 240, top, 300, 300);
        m_regionLabels[i] = label(this, ("Label" + number).constData(), kRegionPresets[i].label, 660, top + 30, 4260,
                                  255);
        // The row is captured by value, since the loop variable is gone by the time of a click.
        connect(m_regionButtons[i], &QPushButton::clicked, this, [this, i] { run([this, i] { runRegion(i); }); });
    }
    // Has to come before the control<>() lookups below, which find these widgets by name.
    Platform::Ui::buildControls(*this, kControls);

    // Right half: the user's box.
    control<QLabel>(*this, "Label16")->setFont(boldUnderlined());
    struct BarRow {
        const char* box;
        const char* bar;
        int maximum;
    };
    // The rows follow the order of Bar, because the index is cast to it and also picks the slot in
    // m_bars and m_boxes. Each From bar ends one short of its To bar, so even From at 88 has a
    // larger To, 89.
    const BarRow rows[4] = {
        {"Text1", "HScroll1", 88}, {"Text2", "HScroll2", 89}, {"Text3", "HScroll3", 178}, {"Text4", "HScroll4", 179}};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* box = control<QLineEdit>(*this, rows[i].box);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(Platform::Ui::sansSerif(8.25, true));
        box->setReadOnly(true);
        m_boxes[i] = box;
        auto* bar = control<QScrollBar>(*this, rows[i].bar);
        bar->setRange(0, rows[i].maximum);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        m_bars[i] = bar;
        // Connected only after the range is set: barMoved() also reads the partner bar, and for a
        // From bar that one is not stored until the next pass.
        connect(bar, &QScrollBar::valueChanged, this, [this, i] { run([this, i] { barMoved(static_cast<Bar>(i)); }); });
    }
    m_north = control<QCheckBox>(*this, "Check1");
    m_south = control<QCheckBox>(*this, "Check2");
    m_east = control<QCheckBox>(*this, "Check5");
    m_west = control<QCheckBox>(*this, "Check6");
    // A box of a pair ticked, by the user or by the program, chooses its letter; the box
    // that would leave its pair with neither ticked is ticked again, as a click on a ticked
    // box leaves it ticked.
    const auto pairBox = [this](QCheckBox* box, QCheckBox* other, void (WorldWeatherWindow::*choose)()) {
        // toggled also fires for changes made by the program, so handlers nest. Clicking South
        // while North is ticked sets "S" and unticks North; North's own handler then finds South
        // ticked and does nothing, which ends the chain.
        connect(box, &QCheckBox::toggled, this, [this, box, other, choose](bool ticked) {
            run([this, box, other, choose, ticked] {
                if (ticked)
                    (this->*choose)();
                else if (!other->isChecked())
                    box->setChecked(true);
            });
        });
    };
    // The check boxes are passed by pointer value, so the four members must be filled before these
    // calls.
    pairBox(m_north, m_south, &WorldWeatherWindow::chooseNorth);
    pairBox(m_south, m_north, &WorldWeatherWindow::chooseSouth);
    pairBox(m_east, m_west, &WorldWeatherWindow::chooseEast);
    pairBox(m_west, m_east, &WorldWeatherWindow::chooseWest);

    m_create = control<QPushButton>(*this, "Command12");
    m_create->setFont(Platform::Ui::sansSerif(9.75, true));
    auto* help = control<QPushButton>(*this, "Command13");
    help->setFont(Platform::Ui::sansSerif(8.25, false));
    auto* exit = control<QPushButton>(*this, "Command1");
    exit->setFont(Platform::Ui::sansSerif(9.75, true));
    connect(m_create, &QPushButton::clicked, this, [this] { run([this] { createWeather(); }); });
    connect(help, &QPushButton::clicked, this, [this] { run([this] { showHelp(); }); });
    connect(exit, &QPushButton::clicked, this, [this] { run([this] { exitTormel(); }); });

    // Loading: ticking the two boxes has the effect of clicking them.
    Platform::Ui::centreOnScreen(*this);
    // Done after the connections, so that the ticks also write "N" and "E" into worldRegion over
    // whatever letters stood there.
    m_north->setChecked(true);
    m_east->setChecked(true);
    // The boxes only display; their text can still be read by createWeather() while disabled.
    for (QLineEdit* box : m_boxes)
        box->setEnabled(false);
    m_shell.closeMainWindow();
}

void WorldWeatherWindow::run(const std::function<void()>& handler)
{
    // Calls nest here: a handler that moves a bar or ticks a box sets off another signal, whose
    // handler passes through run() before the first has returned.
    Platform::Ui::runHandler(handler);
}

void WorldWeatherWindow::runRegion(std::size_t row)
{
    // An unknown row leaves before anything is disabled.
    if (row >= kRegionPresets.size())
        return;
    ausmachen();
    runRegionPreset(m_shell.state(), m_shell.services(), m_shell.progressNotice(), kRegionPresets[row]);
    // Each region runs once per program run.
    m_regionButtons[row]->setEnabled(false);
    m_regionLabels[row]->setEnabled(false);
}

void WorldWeatherWindow::createWeather()
{
    // Nothing in this class enables the regions again, whereas "Create weather" stays enabled, so
    // further boxes can be run.
    for (std::size_t i = 0; i < kRegionPresets.size(); ++i) {
        m_regionButtons[i]->setEnabled(false);
        m_regionLabels[i]->setEnabled(false);
    }
    // The bounds travel as the text shown, not as bar values. One flag per pair is enough, since a
    // pair settles with exactly one box ticked: north false means South.
    UserBox box;
    box.fromLatitude = Platform::Ui::toAnsi(m_boxes[FromLatitude]->text());
    box.toLatitude = Platform::Ui::toAnsi(m_boxes[ToLatitude]->text());
    box.fromLongitude = Platform::Ui::toAnsi(m_boxes[FromLongitude]->text());
    box.toLongitude = Platform::Ui::toAnsi(m_boxes[ToLongitude]->text());
    box.north = m_north->isChecked();
    box.east = m_east->isChecked();
    runUserBox(m_shell.state(), m_shell.services(), m_shell.progressNotice(), box);
}

void WorldWeatherWindow::ausmachen()
{
    m_create->setEnabled(false);
}

// Brings both pairs into line with the stored letters; a letter other than the expected two leaves
// its pair as it is. Ticking a box here calls its choose method and so this method again, but
// setChecked() on a box already in that state emits nothing, so the recursion stops.
void WorldWeatherWindow::vorchecking()
{
    // The box of the letter is ticked before the other is unticked, so a pair never stands
    // with neither box ticked.
    const auto tickPair = [](QCheckBox* ticked, QCheckBox* unticked) {
        // In the other order the pair rule would find neither box ticked, tick the old one again
        // and put the old letter back for a moment.
        ticked->setChecked(true);
        unticked->setChecked(false);
    };
    const State::WorldRegion& region = m_shell.state().worldRegion;
    if (region.regionNorthSouth == "N")
        tickPair(m_north, m_south);
    else if (region.regionNorthSouth == "S")
        tickPair(m_south, m_north);
    if (region.regionEastWest == "E")
        tickPair(m_east, m_west);
    else if (region.regionEastWest == "W")
        tickPair(m_west, m_east);
}

void WorldWeatherWindow::chooseNorth()
{
    // The letter is stored first because vorchecking() reads it; with the old letter still there,
    // it would tick the opposite box again. The other three choose methods depend on the same
    // order.
    m_shell.state().worldRegion.regionNorthSouth = "N";
    vorchecking();
}

void WorldWeatherWindow::chooseSouth()
{
    m_shell.state().worldRegion.regionNorthSouth = "S";
    vorchecking();
}

void WorldWeatherWindow::chooseEast()
{
    m_shell.state().worldRegion.regionEastWest = "E";
    vorchecking();
}

void WorldWeatherWindow::chooseWest()
{
    m_shell.state().worldRegion.regionEastWest = "W";
    vorchecking();
}

void WorldWeatherWindow::barMoved(Bar bar)
{
    QScrollBar* moved = m_bars[bar];
    m_boxes[bar]->setText(QString::number(moved->value()));
    // A change made here runs the rule of the bar it changes, as a user's move would.
    switch (bar) {
    // Each From value in Bar is directly followed by its To value, so bar + 1 and bar - 1 reach
    // the partner. Reordering the enumeration would pair the wrong bars.
    case FromLatitude:
    case FromLongitude:
        // An empty result leaves the partner where it is. Otherwise setValue() re-enters this
        // method for the partner, which also refreshes its text; an unchanged value emits no
        // signal.
        if (const auto to = toBarAfterFromMoved(moved->value(), m_bars[bar + 1]->value()))
            m_bars[bar + 1]->setValue(*to);
        break;
    case ToLatitude:
    case ToLongitude:
        if (const auto from = fromBarAfterToMoved(moved->value(), m_bars[bar - 1]->value()))
            m_bars[bar - 1]->setValue(*from);
        break;
    }
}

void WorldWeatherWindow::showHelp()
{
    m_shell.openHelp(State::HelpTopic::WorldWeather);
}

void WorldWeatherWindow::exitTormel()
{
    // Set before the exit starts, so that a close event arriving during it does not ask for the
    // exit a second time.
    m_exiting = true;
    App::exitProgram(m_shell.services());
}

void WorldWeatherWindow::closeEvent(QCloseEvent* event)
{
    // Closed by its frame (the program itself never closes it): the main window is gone,
    // so the program ends once no window of it is left.
    if (!m_exiting && !m_shell.services().appExit.quitRequested()) {
        if (!otherWindowShown(this)) {
            App::exitProgram(m_shell.services());
        } else {
            // The handler may run after this window is gone, so it holds a pointer to the services
            // instead of `this`, and qGuiApp is the context that keeps the connection alive. The
            // services must outlive the wait.
            const State::Services* services = &m_shell.services();
            QObject::connect(
                qGuiApp, &QGuiApplication::lastWindowClosed, qGuiApp, [services] { App::exitProgram(*services); },
                Qt::SingleShotConnection);
        }
    }
    QWidget::closeEvent(event);
}

App::Ui::WindowOpener worldWeatherWindowOpener()
{
    // Copies of the returned opener share this one pointer, so they all refer to the same window.
    // QPointer turns null when the window is deleted, so no dangling address is kept.
    auto window = std::make_shared<QPointer<WorldWeatherWindow>>();
    return [window](App::Ui::Shell& shell) {
        Platform::Ui::openOnce(*window, [&] { return new WorldWeatherWindow(shell); });
    };
}

} // namespace FlightSetup::Ui
