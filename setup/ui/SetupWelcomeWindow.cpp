#include "SetupWelcomeWindow.h"

#include "setup/SetupSteps.h"
#include "platform/qt/QtAppExit.h"
#include "platform/qt/WindowSupport.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <initializer_list>

namespace Setup::Ui {

namespace {

using Platform::Ui::twips;

constexpr const char* kTitle = "TORMEL 2.4 -  SETUP";

} // namespace

SetupWelcomeWindow::SetupWelcomeWindow(SetupState& state, const SetupServices& services,
                                       std::function<void()> openFolderWindow)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_state(state),
      m_services(services),
      m_openFolderWindow(std::move(openFolderWindow))
{
    setObjectName("Form2");
    setWindowTitle(Platform::Ui::fromAnsi(kTitle));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* welcome = Platform::Ui::label(this, "Label1", "Welcome to TORMEL 2.4 setup utility!", 240, 240, 6720, 975);
    welcome->setFont(Platform::Ui::sansSerif(18, true));
    welcome->setAlignment(Qt::AlignCenter);
    welcome->setWordWrap(true);
    welcome->setAutoFillBackground(true);
    QPalette palette = welcome->palette();
    palette.setColor(QPalette::Window, Platform::Ui::bgrColour(0x00C0C0C0));  // light grey
    palette.setColor(QPalette::WindowText, Platform::Ui::bgrColour(0x00800000));  // dark blue
    welcome->setPalette(palette);

    auto* install = Platform::Ui::button(this, "Command1", "Install TORMEL 2000", 1560, 1440, 4080, 735);
    install->setFont(Platform::Ui::sansSerif(12, true));

    // The language buttons are small squares without a caption, left of their labels.
    auto* english = Platform::Ui::place(new QPushButton(this), "Command4", 1560, 2520, 255, 255);
    auto* englishLabel =
        Platform::Ui::label(this, "Label2", "English Help available in TORMEL", 1935, 2520, 4200, 255);
    auto* german = Platform::Ui::place(new QPushButton(this), "Command5", 1560, 2940, 255, 255);
    auto* germanLabel = Platform::Ui::label(this, "Label3", "German Help available in TORMEL", 1935, 2940, 4200, 255);
    auto* exit = Platform::Ui::button(this, "Command6", "&Exit", 2880, 3600, 1440, 495);
    for (QWidget* widget : std::initializer_list<QWidget*>{englishLabel, germanLabel, exit})
        widget->setFont(Platform::Ui::sansSerif(8.25, false));

    connect(install, &QPushButton::clicked, this,
            [this] { Platform::Ui::runHandler([this] { goToFolderWindow(); }); });
    connect(english, &QPushButton::clicked, this,
            [this] { Platform::Ui::runHandler([this] { chooseEnglishHelp(m_state, m_services); }); });
    connect(german, &QPushButton::clicked, this,
            [this] { Platform::Ui::runHandler([this] { chooseGermanHelp(m_state, m_services); }); });
    connect(exit, &QPushButton::clicked, this, [this] { Platform::Ui::runHandler([this] { exitSetup(m_services); }); });

    setFixedSize(twips(7200), twips(4380));
    Platform::Ui::centreOnScreen(*this);
}

void SetupWelcomeWindow::goToFolderWindow()
{
    if (m_openFolderWindow)
        m_openFolderWindow();
    m_leaving = true;
    close();
}

void SetupWelcomeWindow::closeEvent(QCloseEvent* event)
{
    // Only "Install TORMEL 2000" closes the window; Exit ends the whole program.
    if (m_leaving)
        event->accept();
    else
        event->ignore();
}

} // namespace Setup::Ui
