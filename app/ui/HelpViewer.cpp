/*
 * Shows one help topic as read-only text in its own window. All the work is done in the
 * constructor, which builds the window, reads the topic chosen in the state from the help file and
 * fills the text box. The topic must therefore be set before the viewer is created; a later change
 * does not reach an open one.
 */
#include "HelpViewer.h"

#include "app/HelpText.h"
#include "state/ProgramState.h"
#include "state/ProgramTitle.h"
#include "state/Services.h"
#include "platform/qt/WindowSupport.h"
#include "platform/qt/QtText.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace App::Ui {

using Platform::Ui::twips;
using Platform::Ui::bgrColour;
using Platform::Ui::sansSerif;
using Platform::Ui::centreOnScreen;

namespace {

// Turns each CR LF pair into one line feed, so "a\r\nb" becomes "a\nb"; a lone CR or LF stays.
QString shownText(const std::string& ansiWithCrLf)
{
    QString text = Platform::Ui::fromAnsi(ansiWithCrLf);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

} // namespace

HelpViewer::HelpViewer(const State::ProgramState& state, const State::Services& services) : QWidget(nullptr, Qt::Window)
{
    setObjectName("Form15");
    setWindowTitle(QStringLiteral("Help for ") + Platform::Ui::fromAnsi(State::kProgramTitle) + QStringLiteral(" "));

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName("Text1");
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setFont(sansSerif(8.25, true));
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Base, bgrColour(0x00C0C0C0));
    palette.setColor(QPalette::Text, bgrColour(0x00C00000));
    m_text->setPalette(palette);

    auto* exit = new QPushButton(QStringLiteral("Exit   &Help"), this);
    exit->setObjectName("Command1");
    exit->setFont(sansSerif(8.25, true));
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(exit, 0, Qt::AlignHCenter);

    resize(twips(7305), twips(5940));
    centreOnScreen(*this);

    // showHelpTopic: a topic without lines leaves the box empty.
    const auto file = services.programFile(App::kHelpTextFileName);
    // Tells a missing file apart from a topic without lines, since both give no topic; only the
    // first gets a notice.
    bool missing = false;
    if (const auto topic = App::readHelpTopic(file, state.runState.helpTopic, &missing))
        m_text->setPlainText(shownText(*topic));
    else if (missing)
        m_text->setPlainText(shownText(App::missingHelpTextNotice(file)));
}

QString HelpViewer::text() const
{
    return m_text->toPlainText();
}

} // namespace App::Ui
