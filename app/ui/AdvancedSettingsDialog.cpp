/*
 * Shows the advanced weather settings and turns each user action into a call of the core. The
 * widgets hold no settings of their own: a handler passes the action to an `App::` function, which
 * updates `m_view`, and `showView` then copies the whole view back into the widgets. Some handlers
 * also pass the program state, while the interval bar and the random box change `m_view` alone
 * until Save hands it over. The constructor creates the widgets, connects them, loads the view and
 * shows it, in that order.
 */
#include "AdvancedSettingsDialog.h"

#include "state/ProgramState.h"
#include "state/ProgramTitle.h"
#include "app/ui/Shell.h"
#include "platform/qt/WindowSupport.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace App::Ui {

using Platform::Ui::named;
using Platform::Ui::twips;
using Platform::Ui::bgrColour;
using Platform::Ui::sansSerif;
using Platform::Ui::centreOnScreen;
using Platform::Ui::setTextColour;

// Keeps a reference to the shell, which must outlive the dialog because the handlers call it long
// after construction.
AdvancedSettingsDialog::AdvancedSettingsDialog(Shell& shell) : QWidget(nullptr, Qt::Window), m_shell(shell)
{
    setObjectName("Form20");
    setWindowTitle(Platform::Ui::fromAnsi(State::kProgramTitle) + QStringLiteral(" - Advanced Weather Settings"));
    setFont(sansSerif(8.25, true));

    auto* changes = new QGroupBox(QStringLiteral("Weather Changes"), this);
    m_normal = named(new QCheckBox(QStringLiteral("Normal Changes"), changes), "Check4");
    m_significant = named(new QCheckBox(QStringLiteral("Significant Changes"), changes), "Check5");
    auto* line = new QFrame(changes);
    line->setFrameShape(QFrame::HLine);
    m_barometer = named(new QCheckBox(QStringLiteral("Barometer Change"), changes), "Check6");
    auto* changesLayout = new QVBoxLayout(changes);
    // The list type is spelled out because the elements are pointers to different widget classes,
    // from which no common type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{m_normal, m_significant, line, m_barometer})
        changesLayout->addWidget(w);

    auto* intervals = new QGroupBox(QStringLiteral("Weather Change Intervals"), this);
    m_everyLabel = named(new QLabel(QStringLiteral("Weather changes every"), intervals), "Label1");
    m_interval = named(new QLineEdit(intervals), "Text1");
    // Display only: the user changes the interval with the bar below, and `showView` writes the
    // resulting text here.
    m_interval->setEnabled(false);
    m_interval->setFixedWidth(twips(600));
    m_minutesLabel = named(new QLabel(QStringLiteral("minutes"), intervals), "Label2");
    m_intervalBar = named(new QScrollBar(Qt::Horizontal, intervals), "HScroll1");
    m_intervalBar->setRange(App::kIntervalMinimum, App::kIntervalMaximum);
    m_intervalBar->setSingleStep(1);
    // Qt's default page step is 10; with 1, a click beside the slider moves the interval by a
    // single step as the arrows do.
    m_intervalBar->setPageStep(1);
    m_random = named(new QCheckBox(QStringLiteral("Random Weather Change"), intervals), "Check3");
    auto* intervalsLayout = new QGridLayout(intervals);
    intervalsLayout->addWidget(m_everyLabel, 0, 0);
    intervalsLayout->addWidget(m_interval, 0, 1);
    intervalsLayout->addWidget(m_minutesLabel, 0, 2);
    intervalsLayout->addWidget(m_intervalBar, 1, 0, 1, 3);
    intervalsLayout->addWidget(m_random, 2, 0, 1, 3);

    auto* visibility = new QGroupBox(QStringLiteral("Visibility"), this);
    auto* minimumLabel = named(new QLabel(QStringLiteral("Minimum Visibility:"), visibility), "Label6");
    m_visibility = named(new QLineEdit(visibility), "Text3");
    m_visibility->setReadOnly(true);
    m_visibilityBar = named(new QScrollBar(Qt::Horizontal, visibility), "HScroll3");
    // A position is an index into the table of steps, hence the highest is its size less one: ten
    // steps would give 0 to 9. A step added to the table extends the bar by itself.
    m_visibilityBar->setRange(0, static_cast<int>(App::kMinimumVisibilitySteps.size()) - 1);
    m_visibilityBar->setPageStep(1);
    m_lowerTops = named(
        new QCheckBox(QStringLiteral("Set visibility tops to bottom of lower cloud layers"), visibility), "Check1");
    m_upperTops = named(
        new QCheckBox(QStringLiteral("Set visibility tops to bottom of upper cloud layers"), visibility), "Check2");
    auto* visibilityLayout = new QGridLayout(visibility);
    visibilityLayout->addWidget(minimumLabel, 0, 0);
    visibilityLayout->addWidget(m_visibility, 0, 1);
    visibilityLayout->addWidget(m_visibilityBar, 1, 0, 1, 2);
    visibilityLayout->addWidget(m_lowerTops, 2, 0, 1, 2);
    visibilityLayout->addWidget(m_upperTops, 3, 0, 1, 2);

    auto* save = named(new QPushButton(QStringLiteral("&Save Settings"), this), "Command2");
    auto* cancel = named(new QPushButton(QStringLiteral("&Cancel"), this), "Command1");
    auto* help = named(new QPushButton(QStringLiteral("?"), this), "Command3");
    help->setFixedWidth(twips(420));
    auto* note = named(new QLabel(QStringLiteral(
                                      "To configure the main weather settings, please choose \"CONFIGURATION\" or "
                                      "\"BASIC WEATHER SETTINGS\" in the main screen! "),
                                  this),
                       "Label3");
    note->setWordWrap(true);
    note->setFont(sansSerif(9.75, true));
    // The colour value is in blue-green-red order, so FF in the lowest byte is red.
    setTextColour(*note, bgrColour(0x000000FF));

    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(changes);
    leftColumn->addWidget(intervals);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(visibility);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    rightColumn->addStretch();
    rightColumn->addLayout(buttons);
    auto* columns = new QHBoxLayout;
    columns->addLayout(leftColumn);
    columns->addLayout(rightColumn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(note);

    // Connected only now that the ranges are set and all widgets exist. `setRange` can push a
    // bar's value from 0 up to its minimum, and a handler already attached would then run
    // `showView` on widgets not yet created.
    connect(m_intervalBar, &QScrollBar::valueChanged, this, [this](int value) {
        App::moveIntervalBar(m_view, value);
        showView();
    });
    // `clicked` comes only from the user, unlike `toggled`, which `setChecked` also emits. With
    // `toggled`, the redraw in `showView` would run this handler again.
    connect(m_random, &QCheckBox::clicked, this, [this](bool checked) {
        App::clickRandomWeatherChange(m_view, checked);
        showView();
    });
    // Attaches a box to a core call followed by a redraw. The action is copied into the
    // connection, so it remains valid after this local helper is gone.
    auto onClick = [this](QCheckBox* box, auto action) {
        connect(box, &QCheckBox::clicked, this, [this, action](bool checked) {
            action(checked);
            showView();
        });
    };
    // The handlers capture this reference, which stands for the shell's own object and not for a
    // local copy. They stay valid after the constructor returns as long as that object lives.
    State::ProgramState& state = m_shell.state();
    // The paired boxes ignore the new check state and pass a fixed choice, 0 or 1. Qt may just
    // have cleared the box that was clicked; `showView` then sets both boxes from `m_view`, so the
    // view decides what stays checked.
    onClick(m_normal, [this, &state](bool) { App::chooseChangeStrength(state, m_view, 0); });
    onClick(m_significant, [this, &state](bool) { App::chooseChangeStrength(state, m_view, 1); });
    onClick(m_barometer, [this, &state](bool checked) { App::clickBarometerChange(state, m_view, checked); });
    onClick(m_lowerTops, [this, &state](bool) { App::chooseVisibilityTops(state, m_view, 0); });
    onClick(m_upperTops, [this, &state](bool) { App::chooseVisibilityTops(state, m_view, 1); });
    // Passes the state as well as the view, so this must run for moves by the user and not for a
    // mere redraw; the blocker in `showView` sees to that.
    connect(m_visibilityBar, &QScrollBar::valueChanged, this, [this](int position) {
        App::setMinimumVisibility(m_shell.state(), m_view, position);
        showView();
    });
    connect(save, &QPushButton::clicked, this, [this] {
        // Takes `m_view`, not the widgets, which is why each handler has to bring the view up to
        // date at once.
        App::saveAdvancedSettings(m_shell.state(), m_shell.services(), m_view);
        close();
    });
    connect(cancel, &QPushButton::clicked, this, [this] { close(); });
    connect(help, &QPushButton::clicked, this, [this] { m_shell.openHelp(State::HelpTopic::AdvancedSettings); });

    resize(twips(8025), twips(5595));
    centreOnScreen(*this);
    // Fills the view before the first `showView`; until then the widgets show only Qt's defaults.
    App::loadAdvancedSettings(m_shell.state(), m_shell.services(), m_view);
    showView();
}

// Brings an existing dialog into line with the program state, by deriving the view from it again
// and redrawing. The `App::` in the call is needed, since the plain name would find this method
// itself.
void AdvancedSettingsDialog::vorchecking()
{
    App::vorchecking(m_shell.state(), m_view);
    showView();
}

void AdvancedSettingsDialog::showView()
{
    // `setValue` emits `valueChanged` when the value differs. Without the blockers, drawing
    // position 4 on a bar at 0 would call `setMinimumVisibility` with 4 as if the user had moved
    // it, and enter `showView` again halfway through. Both blockers end on return, so later moves
    // are reported.
    const QSignalBlocker blockInterval(m_intervalBar);
    const QSignalBlocker blockVisibility(m_visibilityBar);
    m_interval->setText(Platform::Ui::fromAnsi(m_view.intervalText));
    // The bar limits the value to its range, while the text beside it is shown exactly as the view
    // gives it.
    m_intervalBar->setValue(m_view.intervalBar);
    m_intervalBar->setEnabled(m_view.intervalBarEnabled);
    m_everyLabel->setEnabled(m_view.intervalLabelsEnabled);
    m_minutesLabel->setEnabled(m_view.intervalLabelsEnabled);
    // The check boxes need no blocker, because their handlers listen to `clicked`, which
    // `setChecked` does not emit.
    m_random->setChecked(m_view.randomChange);
    m_normal->setChecked(m_view.normalChanges);
    m_significant->setChecked(m_view.significantChanges);
    m_barometer->setChecked(m_view.barometerChange);
    m_lowerTops->setChecked(m_view.lowerTops);
    m_upperTops->setChecked(m_view.upperTops);
    m_visibilityBar->setValue(m_view.visibilityBar);
    m_visibility->setText(Platform::Ui::fromAnsi(m_view.visibilityText));
}

} // namespace App::Ui
