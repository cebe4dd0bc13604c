/*
 * The loader creates the notice on the first show(), reuses it while it is open and destroys it in
 * close(), so a later show() starts with a new window. The notice itself only sets up a fixed-size
 * window with one label.
 */
#include "WaitNotice.h"

#include "platform/qt/QtEventPump.h"
#include "platform/qt/WindowSupport.h"

#include <QLabel>
#include <QVBoxLayout>

namespace App::Ui {

using Platform::Ui::twips;
using Platform::Ui::bgrColour;
using Platform::Ui::sansSerif;
using Platform::Ui::setTextColour;
using Platform::Ui::unloadNow;

// Customising the hints and asking for the title alone leaves out the system menu and its close
// button.
WaitNotice::WaitNotice() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("Form12");
    setWindowTitle(QStringLiteral("PLEASE WAIT!"));
    auto* label = new QLabel(this);
    label->setObjectName("Label1");
    label->setFont(sansSerif(9.75, true));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // Red is the low byte in this notation, so 0x000000FF is red, not blue.
    setTextColour(*label, bgrColour(0x000000FF));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    setFixedSize(twips(5850), twips(1185));
    move(twips(4500), twips(2085));
    repaint();
    label->setText(QStringLiteral("WAIT! Reading airport information! This process may take a few seconds..."));
}

void WaitNoticeLoader::show()
{
    if (!m_window) {
        m_window = new WaitNotice;
        m_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    // The scan that follows keeps the events from running: the notice is put on the
    // screen with its text first.
    Platform::Ui::showOnScreen(*m_window);
}

void WaitNoticeLoader::close()
{
    unloadNow(m_window);
}

} // namespace App::Ui
