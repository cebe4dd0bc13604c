#include "ProgressNotice.h"

#include "state/ProgramState.h"
#include "state/ProgramTitle.h"
#include "state/Services.h"
#include "app/ui/Shell.h"
#include "platform/qt/WindowSupport.h"
#include "platform/qt/QtEventPump.h"
#include "platform/qt/QtText.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace App::Ui {

using Platform::Ui::twips;
using Platform::Ui::bgrColour;
using Platform::Ui::sansSerif;
using Platform::Ui::centreOnScreen;
using Platform::Ui::setTextColour;
using Platform::Ui::unloadNow;

ProgressNotice::ProgressNotice(Shell& shell) : QWidget(nullptr, Qt::Window), m_shell(shell)
{
    setObjectName("Form22");
    setWindowTitle(Platform::Ui::fromAnsi(State::kProgramTitle));

    m_progress = new QLabel(this);
    m_progress->setObjectName("Label2");
    m_progress->setFont(sansSerif(12, true));
    // One row: a row of dots longer than the window shows as many as fit.
    m_progress->setWordWrap(false);
    m_progress->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setTextColour(*m_progress, bgrColour(0x00FF8080));
    m_area = new QPlainTextEdit(this);
    m_area->setObjectName("Text1");
    m_area->setReadOnly(true);
    m_area->setFont(sansSerif(9.75, true));
    m_closing = new QLabel(QStringLiteral("Exit TORMEL, start FS2000 and load TORMEL flight file!"), this);
    m_closing->setObjectName("Label1");
    m_closing->setFont(sansSerif(12, true));
    setTextColour(*m_closing, bgrColour(0x000000FF));
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName("Command1");
    m_ok->setFont(sansSerif(9.75, true));
    // Every file is closed as soon as it is written, so ending is all that is left.
    connect(m_ok, &QPushButton::clicked, this, [&shell] { shell.services().appExit.quit(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_progress);
    layout->addWidget(m_area, 1);
    layout->addWidget(m_closing);
    layout->addWidget(m_ok, 0, Qt::AlignRight);
    setFixedSize(twips(9450), twips(2685));
    centreOnScreen(*this);

    m_area->setPlainText(QStringLiteral("Please wait...."));
    // The first station of the first world-weather region: that mode has taken over.
    if (shell.state().flightPlanLeg.waypointCounter == 1)
        shell.closeMainWindow();
    m_closing->hide();
    m_ok->setEnabled(false);
}

void ProgressNotice::setAreaLine(const QString& line)
{
    m_area->setPlainText(line);
}

void ProgressNotice::setProgressText(const QString& text)
{
    layout()->activate();
    const QFontMetrics metrics(m_progress->font());
    const int room = m_progress->contentsRect().width();
    qsizetype shown = text.size();
    while (shown > 0 && metrics.horizontalAdvance(text.left(shown)) > room && text.at(shown - 1) == QLatin1Char('.'))
        --shown;
    m_progress->setText(text.left(shown));
}

void ProgressNotice::finish()
{
    m_finished = true;
    m_closing->show();
    m_ok->setEnabled(true);
    m_progress->hide();
}

void ProgressNotice::closeEvent(QCloseEvent* event)
{
    // The closing notice is the program's last window: closed by its frame it ends the
    // program as its "&OK" does, rather than leave it running with nothing on the screen.
    if (m_finished && !m_shell.services().appExit.quitRequested())
        m_shell.services().appExit.quit();
    QWidget::closeEvent(event);
}

QString ProgressNotice::areaLine() const
{
    return m_area->toPlainText();
}

ProgressNotice& ProgressNoticeLoader::load()
{
    if (!m_window) {
        m_window = new ProgressNotice(m_shell);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *m_window;
}

// The weather is written without handing control back to the event loop, so the notice
// is put on the screen before the work goes on and drawn again at each change of its texts.
void ProgressNoticeLoader::show()
{
    Platform::Ui::showOnScreen(load());
}

void ProgressNoticeLoader::setAreaLine(const std::string& line)
{
    ProgressNotice& window = load();
    window.setAreaLine(Platform::Ui::fromAnsi(line));
    Platform::Ui::paintOnScreen(window);
}

void ProgressNoticeLoader::setProgressText(const std::string& text)
{
    ProgressNotice& window = load();
    window.setProgressText(Platform::Ui::fromAnsi(text));
    Platform::Ui::paintOnScreen(window);
}

void ProgressNoticeLoader::finish()
{
    ProgressNotice& window = load();
    window.finish();
    if (window.isVisible()) {
        window.raise();
        Platform::Ui::paintOnScreen(window);
    } else {
        Platform::Ui::showOnScreen(window);
    }
}

void ProgressNoticeLoader::close()
{
    unloadNow(m_window);
}

} // namespace App::Ui
