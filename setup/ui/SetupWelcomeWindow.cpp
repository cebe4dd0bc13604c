/*
 * Builds a fixed-size form from a table of controls and ties its four buttons to their actions.
 * The language buttons hand the shared state and services to the setup steps, Exit passes the
 * services to exitSetup, and Install opens the folder window before closing this one. The
 * m_leaving flag links the last two methods: goToFolderWindow sets it, and closeEvent refuses each
 * close request that comes without it.
 */
#include "SetupWelcomeWindow.h"

#include "setup/SetupSteps.h"
#include "platform/qt/ControlTable.h"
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

using Platform::Ui::control;
using Platform::Ui::ControlKind;

// The window's controls, in twips. The language buttons are small squares without a caption,
// left of their labels.
constexpr Platform::Ui::ControlRow kControls[] = {
    {"Label1", ControlKind::Label, "Welcome to TORMEL 2.4 setup utility!", 240, 240, 6720, 975},
    {"Command1", ControlKind::Button, "Install TORMEL 2000", 1560, 1440, 4080, 735},
    {"Command4", ControlKind::PushButton, "", 1560, 2520, 255, 255},
    {"Label2", ControlKind::Label, "English Help available in TORMEL", 1935, 2520, 4200, 255},
    {"Command5", ControlKind::PushButton, "", 1560, 2940, 255, 255},
    {"Label3", ControlKind::Label, "German Help available in TORMEL", 1935, 2940, 4200, 255},
    {"Command6", ControlKind::Button, "&Exit", 2880, 3600, 1440, 495},
};

} // namespace

// The state and services are kept as references, so both must outlive the window. The missing
// close button comes from CustomizeWindowHint with only the title hint added.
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

    // The controls must exist before the lookups below, which fetch them by the names in
    // kControls.
    Platform::Ui::buildControls(*this, kControls);
    auto* welcome = control<QLabel>(*this, "Label1");
    welcome->setFont(Platform::Ui::sansSerif(18, true));
    welcome->setAlignment(Qt::AlignCenter);
    welcome->setWordWrap(true);
    welcome->setAutoFillBackground(true);
    QPalette palette = welcome->palette();
    palette.setColor(QPalette::Window, Platform::Ui::bgrColour(0x00C0C0C0));     // light grey
    // The colour value holds blue in its high byte and red in its low one, so 0x00800000 means
    // blue 128, green 0, red 0.
    palette.setColor(QPalette::WindowText, Platform::Ui::bgrColour(0x00800000)); // dark blue
    welcome->setPalette(palette);

    auto* install = control<QPushButton>(*this, "Command1");
    install->setFont(Platform::Ui::sansSerif(12, true));
    auto* english = control<QPushButton>(*this, "Command4");
    auto* german = control<QPushButton>(*this, "Command5");
    auto* exit = control<QPushButton>(*this, "Command6");
    for (QWidget* widget :
         std::initializer_list<QWidget*>{control<QLabel>(*this, "Label2"), control<QLabel>(*this, "Label3"), exit})
        widget->setFont(Platform::Ui::sansSerif(8.25, false));

    connect(install, &QPushButton::clicked, this, [this] { Platform::Ui::runHandler([this] { goToFolderWindow(); }); });
    connect(english, &QPushButton::clicked, this,
            [this] { Platform::Ui::runHandler([this] { chooseEnglishHelp(m_state, m_services); }); });
    connect(german, &QPushButton::clicked, this,
            [this] { Platform::Ui::runHandler([this] { chooseGermanHelp(m_state, m_services); }); });
    connect(exit, &QPushButton::clicked, this, [this] { Platform::Ui::runHandler([this] { exitSetup(m_services); }); });

    // The size comes before the centring, which depends on it. The width of 7200 twips leaves
    // Label1 a margin of 240 on both sides: 240 + 6720 + 240.
    setFixedSize(twips(7200), twips(4380));
    Platform::Ui::centreOnScreen(*this);
}

void SetupWelcomeWindow::goToFolderWindow()
{
    // An empty function is skipped, and the window then closes without opening another.
    if (m_openFolderWindow)
        m_openFolderWindow();
    // This must be set before close(), which calls closeEvent at once and would otherwise be
    // refused. WA_DeleteOnClose then destroys the window later, from the event loop, so the
    // running click handler can still return through it.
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
