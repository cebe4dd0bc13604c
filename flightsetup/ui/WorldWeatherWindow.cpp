#include "flightsetup/ui/WorldWeatherWindow.h"

#include "app/MainWindowLogic.h"
#include "flightsetup/WorldWeather.h"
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

#include <memory>

namespace FlightSetup::Ui {

namespace {

using Platform::Ui::label;
using Platform::Ui::place;
using Platform::Ui::twips;

QFont boldUnderlined()
{
    QFont font = Platform::Ui::sansSerif(9.75, true);
    font.setUnderline(true);
    return font;
}

// Any window of the program still shown besides `closing`.
bool otherWindowShown(const QWidget* closing)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != closing && w->isVisible())
            return true;
    return false;
}

} // namespace

WorldWeatherWindow::WorldWeatherWindow(App::Ui::Shell& shell) : m_shell(shell)
{
    setObjectName("Form24");
    setWindowTitle(Platform::Ui::fromAnsi(App::kProgramTitle) + QStringLiteral(" - World Weather"));
    setFont(Platform::Ui::sansSerif(8.25, true));
    setFixedSize(twips(10200), twips(5400));

    // Left half: the regions, one small button and its label per row.
    label(this, "Label1", "Create weather for:", 240, 120, 4200, 300)->setFont(boldUnderlined());
    for (std::size_t i = 0; i < kRegionPresets.size(); ++i) {
        const int top = 540 + static_cast<int>(i) * 420;
        const QByteArray number = QByteArray::number(static_cast<int>(i) + 2);
        m_regionButtons[i] = place(new QPushButton(this), ("Command" + number).constData(), 240, top, 300, 300);
        m_regionLabels[i] =
            label(this, ("Label" + number).constData(), kRegionPresets[i].label, 660, top + 30, 4260, 255);
        connect(m_regionButtons[i], &QPushButton::clicked, this, [this, i] { run([this, i] { runRegion(i); }); });
    }
    auto* line = place(new QFrame(this), "Line1", 5040, 120, 15, 4680);
    line->setFrameShape(QFrame::VLine);

    // Right half: the user's box.
    label(this, "Label16", "...or create weather", 5280, 120, 4680, 300)->setFont(boldUnderlined());
    struct BarRow {
        const char* label;
        const char* caption;
        const char* box;
        const char* bar;
        int maximum;
        int top;
    };
    const BarRow rows[4] = {
        {"Label12", "From Latitude:", "Text1", "HScroll1", 88, 600},
        {"Label13", "To Latitude:", "Text2", "HScroll2", 89, 1140},
        {"Label14", "From Longitude:", "Text3", "HScroll3", 178, 2340},
        {"Label15", "To Longitude:", "Text4", "HScroll4", 179, 2880},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const BarRow& row = rows[i];
        label(this, row.label, row.caption, 5280, row.top + 30, 1575, 255);
        auto* box = place(new QLineEdit(this), row.box, 6900, row.top, 675, 315);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(Platform::Ui::sansSerif(8.25, true));
        box->setReadOnly(true);
        m_boxes[i] = box;
        auto* bar = place(new QScrollBar(Qt::Horizontal, this), row.bar, 7650, row.top, 2310, 315);
        bar->setRange(0, row.maximum);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        m_bars[i] = bar;
        connect(bar, &QScrollBar::valueChanged, this,
                [this, i] { run([this, i] { barMoved(static_cast<Bar>(i)); }); });
    }
    m_north = place(new QCheckBox(QStringLiteral("North"), this), "Check1", 6900, 1680, 1200, 315);
    m_south = place(new QCheckBox(QStringLiteral("South"), this), "Check2", 8220, 1680, 1200, 315);
    m_east = place(new QCheckBox(QStringLiteral("East"), this), "Check5", 6900, 3420, 1200, 315);
    m_west = place(new QCheckBox(QStringLiteral("West"), this), "Check6", 8220, 3420, 1200, 315);
    // A box of a pair ticked, by the user or by the program, chooses its letter; the box
    // that would leave its pair with neither ticked is ticked again, as a click on a ticked
    // box leaves it ticked.
    const auto pairBox = [this](QCheckBox* box, QCheckBox* other, void (WorldWeatherWindow::*choose)()) {
        connect(box, &QCheckBox::toggled, this, [this, box, other, choose](bool ticked) {
            run([this, box, other, choose, ticked] {
                if (ticked)
                    (this->*choose)();
                else if (!other->isChecked())
                    box->setChecked(true);
            });
        });
    };
    pairBox(m_north, m_south, &WorldWeatherWindow::chooseNorth);
    pairBox(m_south, m_north, &WorldWeatherWindow::chooseSouth);
    pairBox(m_east, m_west, &WorldWeatherWindow::chooseEast);
    pairBox(m_west, m_east, &WorldWeatherWindow::chooseWest);

    m_create = place(new QPushButton(QStringLiteral("Create weather"), this), "Command12", 6780, 4020, 2400, 495);
    m_create->setFont(Platform::Ui::sansSerif(9.75, true));
    auto* help = place(new QPushButton(QStringLiteral("HELP"), this), "Command13", 5280, 4800, 1095, 375);
    help->setFont(Platform::Ui::sansSerif(8.25, false));
    auto* exit = place(new QPushButton(QStringLiteral("Exit TORMEL"), this), "Command1", 7620, 4800, 2340, 375);
    exit->setFont(Platform::Ui::sansSerif(9.75, true));
    connect(m_create, &QPushButton::clicked, this, [this] { run([this] { createWeather(); }); });
    connect(help, &QPushButton::clicked, this, [this] { run([this] { showHelp(); }); });
    connect(exit, &QPushButton::clicked, this, [this] { run([this] { exitTormel(); }); });

    // Loading: ticking the two boxes has the effect of clicking them.
    Platform::Ui::centreOnScreen(*this);
    m_north->setChecked(true);
    m_east->setChecked(true);
    for (QLineEdit* box : m_boxes)
        box->setEnabled(false);
    m_shell.closeMainWindow();
}

void WorldWeatherWindow::run(const std::function<void()>& handler)
{
    Platform::Ui::runHandler(handler);
}

void WorldWeatherWindow::runRegion(std::size_t row)
{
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
    for (std::size_t i = 0; i < kRegionPresets.size(); ++i) {
        m_regionButtons[i]->setEnabled(false);
        m_regionLabels[i]->setEnabled(false);
    }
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

void WorldWeatherWindow::vorchecking()
{
    // The box of the letter is ticked before the other is unticked, so a pair never stands
    // with neither box ticked.
    const auto tickPair = [](QCheckBox* ticked, QCheckBox* unticked) {
        ticked->setChecked(true);
        unticked->setChecked(false);
    };
    const App::WorldRegion& region = m_shell.state().worldRegion;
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
    case FromLatitude:
    case FromLongitude:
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
    m_shell.openHelp(App::HelpTopic::WorldWeather);
}

void WorldWeatherWindow::exitTormel()
{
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
            const App::Services* services = &m_shell.services();
            QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, qGuiApp,
                             [services] { App::exitProgram(*services); }, Qt::SingleShotConnection);
        }
    }
    QWidget::closeEvent(event);
}

App::Ui::WindowOpener worldWeatherWindowOpener()
{
    auto window = std::make_shared<QPointer<WorldWeatherWindow>>();
    return [window](App::Ui::Shell& shell) {
        Platform::Ui::openOnce(*window, [&] { return new WorldWeatherWindow(shell); });
    };
}

} // namespace FlightSetup::Ui
