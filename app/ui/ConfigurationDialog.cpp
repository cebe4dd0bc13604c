/*
 * Builds the basic weather settings as grids of check boxes from the core's tables and keeps the
 * boxes in step with the settings. A click goes through boxClicked to the core, which works on the
 * settings and on m_boxes, and showBoxes then copies m_boxes onto the widgets. The choices are
 * therefore already in memory when the user saves or cancels: saving writes the state to file,
 * cancelling hands the core the saved copy. The groups must be built first, since the later steps
 * of the constructor look boxes up by the names addBox registers.
 */
#include "ConfigurationDialog.h"

#include "state/ProgramState.h"
#include "state/ProgramTitle.h"
#include "state/SettingsFile.h"
#include "app/ui/Shell.h"
#include "platform/qt/WindowSupport.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace App::Ui {

using Platform::Ui::twips;
using Platform::Ui::sansSerif;
using Platform::Ui::centreOnScreen;

namespace {

// The label beside a box; a click on it counts as a click on the box.
class BoxLabel final : public QLabel {
public:
    BoxLabel(const QString& text, QCheckBox* box, QWidget* parent) : QLabel(text, parent), m_box(box) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // click() is used rather than setChecked() because it emits clicked, the signal addBox
        // connects to boxClicked.
        if (event->button() == Qt::LeftButton && m_box->isEnabled())
            m_box->click();
    }

private:
    QCheckBox* m_box;
};

QString text(std::string_view ansi)
{
    return Platform::Ui::fromAnsi(ansi);
}

// Searches the table in order by frame text. A name that matches nothing yields the first group,
// so a changed frame text shows up as a repeated group, not as an error. The table must hold at
// least one group, as front() needs an element.
const App::BasicSettingsGroup& groupNamed(std::string_view frame)
{
    for (const auto& g : App::basicSettingsGroups())
        if (g.frame == frame)
            return g;
    return App::basicSettingsGroups().front();
}

} // namespace

ConfigurationDialog::ConfigurationDialog(Shell& shell) : QWidget(nullptr, Qt::Window), m_shell(shell)
{
    setObjectName("Form4");
    setWindowTitle(text(State::kProgramTitle) + QStringLiteral(" - Configuration"));
    setFont(sansSerif(8.25, true));

    auto* top = new QHBoxLayout;
    for (const char* frame : {"Time of Day", "Visibility", "Weather conditions", "Season"})
        top->addWidget(makeGroup(groupNamed(frame)), 0, Qt::AlignTop);

    auto* left = new QVBoxLayout;
    left->addWidget(makeGroup(groupNamed("Units of Measure")));
    left->addWidget(makeWinds());
    left->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    for (const char* frame : {"Turbulence", "Thunderstorms", "Clouds"})
        middle->addWidget(makeGroup(groupNamed(frame)), 0, Qt::AlignTop);
    middle->addWidget(makeGroup(groupNamed(App::kWeatherAreasFrame)), 0, Qt::AlignTop);

    auto* save = new QPushButton(QStringLiteral("&Save Settings"), this);
    save->setObjectName("Command2");
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName("Command1");
    auto* airports = makeGroup(groupNamed("Airports"));
    auto* help = new QPushButton(QStringLiteral("?"), airports);
    help->setObjectName("Command5");
    help->setFixedWidth(twips(420));
    // The cast relies on makeGroup giving each frame a QGridLayout. Boxes and labels take columns
    // 0 and 1, so column 2 is free, and the button spans the first two rows.
    static_cast<QGridLayout*>(airports->layout())->addWidget(help, 0, 2, 2, 1, Qt::AlignRight | Qt::AlignVCenter);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(save);
    bottom->addWidget(cancel);
    bottom->addWidget(airports, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addStretch();
    layout->addLayout(bottom);

    connect(save, &QPushButton::clicked, this, [this] { saveConfiguration(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cancelConfiguration(); });
    connect(help, &QPushButton::clicked, this, [this] { m_shell.openHelp(State::HelpTopic::BasicSettings); });

    // Loading: the hidden choices stay out of reach, then the boxes show the settings.
    m_widgets.at(std::string(App::kHiddenAirportBox))->hide();
    // Box and label are separate widgets and have to be hidden as a pair. at() throws if no group
    // registered this name.
    m_labels.at(std::string(App::kHiddenAirportBox))->hide();
    // Relies on makeGroup having named the weather areas frame "Frame7"; under another name
    // findChild returns null.
    findChild<QGroupBox*>(QStringLiteral("Frame7"))->hide();

    resize(twips(8370), twips(6495));
    centreOnScreen(*this);
    vorchecking();
}

QWidget* ConfigurationDialog::makeGroup(const App::BasicSettingsGroup& group)
{
    auto* frame = new QGroupBox(text(group.frame), this);
    if (group.frame == App::kWeatherAreasFrame)
        frame->setObjectName("Frame7");
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(2);
    int row = 0;
    for (const auto& box : group.boxes)
        addBox(frame, grid, row++, 0, box);
    if (group.frame == App::kWeatherAreasFrame) {
        // Stores no letter: the route distance sets the weather areas.
        auto* depends = new QCheckBox(frame);
        depends->setObjectName("Check40");
        // After the loop row equals the number of table boxes, so this one takes the next free
        // line. It bypasses addBox and stays out of m_widgets, so showBoxes never changes it.
        grid->addWidget(depends, row, 0);
        grid->addWidget(new BoxLabel(QStringLiteral("Depends on Airports Settings"), depends, frame), row, 1);
    }
    grid->setColumnStretch(1, 1); // each label right beside its box
    return frame;
}

// Puts two lists into one grid: strength in columns 0 and 1, the dividing line in column 2, kind
// in columns 3 and 4.
QWidget* ConfigurationDialog::makeWinds()
{
    auto* frame = new QGroupBox(QStringLiteral("Winds"), this);
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(2);
    // Strength on the left, kind on the right, in the order the dialog lists them.
    const App::BasicSettingsBox strength[] = {App::windStrengthBoxes()[1], App::windStrengthBoxes()[2],
                                              App::windStrengthBoxes()[0]};
    int row = 0;
    for (const auto& box : strength)
        addBox(frame, grid, row++, 0, box);
    auto* line = new QFrame(frame);
    line->setFrameShape(QFrame::VLine);
    grid->addWidget(line, 0, 2, 3, 1);
    // Starting again at row 0 puts the first kind level with the first strength.
    row = 0;
    for (const auto& box : App::windKindBoxes())
        addBox(frame, grid, row++, 3, box);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    return frame;
}

// Takes two columns, the box at column and the label at column + 1, so 3 fills 3 and 4. The box
// name is the key in m_widgets and m_labels and must be unique, or the later box replaces the
// earlier one in both maps.
void ConfigurationDialog::addBox(QWidget* frame, QGridLayout* grid, int row, int column,
                                 const App::BasicSettingsBox& box)
{
    const std::string name(box.name);
    auto* check = new QCheckBox(frame);
    check->setObjectName(QString::fromStdString(name));
    auto* label = new BoxLabel(text(box.label), check, frame);
    grid->addWidget(check, row, column);
    grid->addWidget(label, row, column + 1);
    m_widgets[name] = check;
    m_labels[name] = label;
    // The name is captured by value because the handler outlives this call.
    connect(check, &QCheckBox::clicked, this, [this, name] { boxClicked(name); });
}

// m_boxes keeps its contents between calls, so a second call adds to the boxes already checked.
void ConfigurationDialog::vorchecking()
{
    App::vorchecking(m_shell.state().settings, m_boxes);
    showBoxes();
}

void ConfigurationDialog::boxClicked(const std::string& name)
{
    // Qt has toggled the box already; the core toggles it from the state shown before the
    // click, and every box is then shown afresh.
    App::clickBasicSettingsBox(m_shell.state().settings, m_boxes, name);
    showBoxes();
}

void ConfigurationDialog::showBoxes()
{
    for (auto& [name, widget] : m_widgets) {
        const auto it = m_boxes.find(name);
        // A name without an entry in m_boxes is shown unchecked. setChecked does not emit clicked,
        // so this refresh cannot lead back into boxClicked.
        widget->setChecked(it != m_boxes.end() && it->second);
    }
}

void ConfigurationDialog::saveConfiguration()
{
    // Nothing is read from the widgets here, because each click has already gone into the state.
    State::writeSettingsFile(m_shell.state(), m_shell.services());
    close();
}

void ConfigurationDialog::cancelConfiguration()
{
    // Closing alone would keep the clicked changes in memory, so the core gets the saved settings
    // beside the live ones.
    App::cancelConfiguration(m_shell.state().settings, m_shell.state().savedSettings);
    close();
}

} // namespace App::Ui
