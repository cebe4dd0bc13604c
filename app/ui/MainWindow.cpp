/*
 * Lays out the program's first window and routes its buttons and menu entries. Mode, emergency and
 * exit clicks pass through run; several then enter App functions that receive this window as their
 * port and call back to centre, hide or close it or to open a mode. Opening a mode ends in
 * openMode, which calls the matching function from the shell's table of mode windows. The
 * constructor reads that table once to enable the buttons, so it must be filled before the window
 * is built. load is a separate step after construction and tells whether to show the window.
 */
#include "MainWindow.h"

#include "state/ProgramTitle.h"
#include "app/ui/Shell.h"
#include "platform/qt/WindowSupport.h"
#include "platform/qt/QtAppExit.h"
#include "platform/qt/QtText.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace App::Ui {

using Platform::Ui::twips;
using Platform::Ui::sansSerif;
using Platform::Ui::centreOnScreen;

namespace {

// The parent owns the new button, so callers need the pointer only to enable or connect it.
QPushButton* button(QWidget* parent, const char* name, const char* text, QRect geometry, bool bold = true)
{
    auto* b = Platform::Ui::named(new QPushButton(Platform::Ui::fromAnsi(text), parent), name);
    b->setGeometry(geometry);
    b->setFont(sansSerif(8.25, bold));
    return b;
}

// The window's inside, with the background picture stretched over all of it: drawn anew at
// each size, so it fills the window whatever its size or font.
class PictureBackground final : public QWidget {
public:
    using QWidget::QWidget;
    void setPicture(const QPixmap& picture)
    {
        m_picture = picture;
        // Dropping the scaled copy makes the next paint use the new picture. Without this the old
        // one would stay on screen as long as the size did not change.
        m_scaled = QPixmap();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_picture.isNull())
            return;
        // Scales only when the cached copy does not fit. A null pixmap has size 0 by 0, so the
        // first paint after setPicture scales too.
        if (m_scaled.size() != size())
            m_scaled = m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter(this).drawPixmap(0, 0, m_scaled);
    }

private:
    QPixmap m_picture;
    QPixmap m_scaled;
};

} // namespace

MainWindow::MainWindow(Shell& shell) : m_shell(shell)
{
    setObjectName("Form1");
    setWindowTitle(Platform::Ui::fromAnsi(State::kProgramTitle));
    setFont(sansSerif(8.25, true));

    auto* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName("Oberdatei");
    auto* exitAction = file->addAction(QStringLiteral("&Exit"));
    exitAction->setObjectName("Datei_ende");
    auto* configuration = menuBar()->addMenu(QStringLiteral("&Configuration"));
    configuration->setObjectName("configuration");
    auto* showConfiguration = configuration->addAction(QStringLiteral("&Change Configuration"));
    showConfiguration->setObjectName("showconfiguration");
    auto* about = menuBar()->addMenu(QStringLiteral("&About"));
    about->setObjectName("about");
    auto* aboutTormel = about->addAction(QStringLiteral("&TORMEL"));
    aboutTormel->setObjectName("about_tormel");

    auto* central = new PictureBackground(this);
    central->setObjectName("background");
    // The menu bar's height is taken off so that menu and inside together come to 4890 twips.
    central->setFixedSize(twips(8085), twips(4890) - menuBar()->sizeHint().height());
    setCentralWidget(central);

    const int column = twips(4740);
    const int columnWidth = twips(3150);
    const int rowHeight = twips(480);
    auto* createWeather = button(central, "Command1", "&Create Weather ", {column, 12, columnWidth, rowHeight});
    auto* worldWeather = button(central, "Command9", "Create &World Weather ", {column, 52, columnWidth, rowHeight});
    auto* flightPlan = button(central, "Command7", "Create Weather from Flight &Plan",
                              {column, 92, columnWidth, rowHeight});
    auto* changing = button(central, "Command8", "Create C&hanging Weather", {column, 132, columnWidth, rowHeight});
    auto* realWeather = button(central, "Command5", "R&eal Weather", {column, 172, columnWidth, rowHeight});
    // Moving the left edge in by 50 and taking 100 off the width keeps the button centred under
    // the column.
    auto* emergency = button(central, "Command3", "&Emergency", {column + 50, 214, columnWidth - 100, twips(360)},
                             false);
    // The buttons are 420 twips high, so 540 leaves 120 below them. Their offsets add up the
    // widths with gaps of 60: 2550 + 60 = 2610, 2610 + 2850 + 60 = 5520 and 5520 + 1050 + 60 =
    // 6630. A change to one width shifts all offsets after it.
    const int bottom = central->height() - twips(540);
    auto* basic = button(central, "Command12", "&Basic Weather Settings", {12, bottom, twips(2550), twips(420)});
    auto* advanced = button(central, "Command10", "&Advanced Weather Settings",
                            {12 + twips(2610), bottom, twips(2850), twips(420)});
    auto* exitButton = button(central, "Command2", "&Exit", {12 + twips(5520), bottom, twips(1050), twips(420)});
    auto* help = button(central, "Command6", "?", {12 + twips(6630), bottom, twips(420), twips(420)});

    const ModeWindows& modes = m_shell.modeWindows();
    createWeather->setEnabled(bool(modes.airportInformationWindow));
    // Real weather goes on from the airports to the report-file chooser.
    realWeather->setEnabled(bool(modes.airportInformationWindow) && bool(modes.sourceFileDialog));
    worldWeather->setEnabled(bool(modes.worldWeatherWindow));
    flightPlan->setEnabled(bool(modes.flightPlanPicker));
    changing->setEnabled(modes.canChangeWeather());

    connect(createWeather, &QPushButton::clicked, this, [this] { run(&MainWindow::createWeatherClicked); });
    connect(worldWeather, &QPushButton::clicked, this, [this] { run(&MainWindow::createWorldWeatherClicked); });
    connect(flightPlan, &QPushButton::clicked, this, [this] { run(&MainWindow::createFlightPlanWeatherClicked); });
    connect(changing, &QPushButton::clicked, this, [this] { run(&MainWindow::createChangingWeatherClicked); });
    connect(realWeather, &QPushButton::clicked, this, [this] { run(&MainWindow::startRealWeatherClicked); });
    connect(emergency, &QPushButton::clicked, this, [this] { run(&MainWindow::clearAllWeatherClicked); });
    connect(exitButton, &QPushButton::clicked, this, [this] { run(&MainWindow::exitClicked); });
    connect(exitAction, &QAction::triggered, this, [this] { run(&MainWindow::exitClicked); });
    connect(basic, &QPushButton::clicked, this, [this] { m_shell.openBasicSettings(); });
    connect(showConfiguration, &QAction::triggered, this, [this] { m_shell.openBasicSettings(); });
    connect(advanced, &QPushButton::clicked, this, [this] { m_shell.openAdvancedSettings(); });
    connect(help, &QPushButton::clicked, this, [this] { m_shell.openHelp(State::HelpTopic::MainWindow); });
    connect(aboutTormel, &QAction::triggered, this, [this] { m_shell.tormeltext(); });

    adjustSize();
    // Freezes the size just worked out from the menu bar and the fixed inside, so the user cannot
    // resize the window.
    setFixedSize(size());
}

bool MainWindow::load()
{
    // Stays true unless startMainWindow returns and says otherwise, so a start-up that is cut
    // short still shows the window.
    bool shown = true;
    Platform::Ui::runHandler([&] { shown = App::startMainWindow(m_shell.state(), m_shell.services(), *this); });
    return shown;
}

void MainWindow::unload()
{
    // Must be set before close(), which calls closeEvent before it returns.
    m_unloading = true;
    close();
}

// An event is spontaneous when it comes from the window system, such as the frame's close button;
// a close() made in code is not.
void MainWindow::closeEvent(QCloseEvent* event)
{
    // The user closing the first window ends the program, as "&Exit" does; a mode that
    // takes over closes it and the program goes on.
    if (!m_unloading && event->spontaneous())
        run(&MainWindow::exitClicked);
    QMainWindow::closeEvent(event);
}

// Gives the click handlers one common way into runHandler, so a new handler should be connected
// through here as well.
void MainWindow::run(void (MainWindow::*handler)())
{
    Platform::Ui::runHandler([&] { (this->*handler)(); });
}

void MainWindow::createWeatherClicked()
{
    App::createWeather(m_shell.state(), m_shell.services(), *this);
}

void MainWindow::createWorldWeatherClicked()
{
    // The result can be dropped, as the button is disabled when the table has no such opener.
    openMode(m_shell.modeWindows().worldWeatherWindow);
}

void MainWindow::createFlightPlanWeatherClicked()
{
    openMode(m_shell.modeWindows().flightPlanPicker);
}

void MainWindow::createChangingWeatherClicked()
{
    // Repeats the test that set the button's state, so the App function is not entered without the
    // windows it needs.
    if (m_shell.modeWindows().canChangeWeather())
        App::createChangingWeather(m_shell.state(), m_shell.services(), *this);
}

void MainWindow::startRealWeatherClicked()
{
    if (m_shell.modeWindows().airportInformationWindow)
        App::startRealWeather(m_shell.state(), m_shell.services(), *this);
}

void MainWindow::clearAllWeatherClicked()
{
    // No port is passed, so this action cannot hide the window or open a mode through it.
    App::clearAllWeather(m_shell.state(), m_shell.services());
}

void MainWindow::exitClicked()
{
    App::exitProgram(m_shell.services());
}

void MainWindow::centreMainWindow()
{
    centreOnScreen(*this);
}

void MainWindow::hideMainWindow()
{
    m_shell.hideMainWindow();
}

// App functions call this while a handler of this window is still running, so the object has to
// stay alive until that handler returns.
void MainWindow::closeMainWindow()
{
    m_shell.closeMainWindow();
}

bool MainWindow::loadBackgroundPicture(const std::filesystem::path& file)
{
    QPixmap picture;
    // A file that cannot be loaded leaves the present background in place and is reported as
    // false.
    if (!picture.load(Platform::Ui::qtPath(file)))
        return false;
    // The cast holds only while the constructor installs a PictureBackground as the central
    // widget.
    static_cast<PictureBackground*>(centralWidget())->setPicture(picture);
    return true;
}

// Returns false for an empty entry, since calling an empty std::function throws. True means the
// opener was called and returned; it does not tell whether a window is on the screen.
bool MainWindow::openMode(const std::function<void(Shell&)>& opener)
{
    if (!opener)
        return false;
    opener(m_shell);
    return true;
}

bool MainWindow::openSourceFileDialog()
{
    return openMode(m_shell.modeWindows().sourceFileDialog);
}

bool MainWindow::openAirportInformationWindow()
{
    return openMode(m_shell.modeWindows().airportInformationWindow);
}

// Uses a table entry of its own, so it can return false even where openAirportInformationWindow
// succeeds.
bool MainWindow::loadAirportInformationWindowHidden()
{
    return openMode(m_shell.modeWindows().airportInformationWindowHidden);
}

bool MainWindow::prepareChangingWeatherRoute()
{
    return openMode(m_shell.modeWindows().changingWeatherRoute);
}

bool MainWindow::openLiveWeatherWindow()
{
    return openMode(m_shell.modeWindows().liveWeatherWindow);
}

} // namespace App::Ui
