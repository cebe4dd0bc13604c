/*
 * Shows a modal message box and waits for the answer. The platform-neutral icon and button set are
 * translated to Qt values on the way in, and the button that closed the box is translated back on
 * the way out, so callers never see a Qt type.
 */
#include "QtMessages.h"

#include "QtText.h"

#include <QMessageBox>

namespace Platform::Ui {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case MessageButtons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    // Reached only by a value outside the enumerators; the box then still has a button to close
    // it.
    return QMessageBox::Ok;
}

MessageAnswer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Retry:
        return MessageAnswer::Retry;
    case QMessageBox::Abort:
        return MessageAnswer::Abort;
    case QMessageBox::Ignore:
        return MessageAnswer::Ignore;
    // Ok has no case of its own and lands here, as does any code not listed above, so a button
    // newly offered in qtButtons needs a case here too.
    default:
        return MessageAnswer::Ok;
    }
}

} // namespace

MessageAnswer QtMessages::show(const std::string& text, const std::string& title, MessageIcon icon,
                               MessageButtons buttons)
{
    QMessageBox box(qtIcon(icon), fromAnsi(title), fromAnsi(text), qtButtons(buttons), m_parent);
    // exec runs its own event loop until the box closes, then returns the standard button's value
    // as an int.
    return answerOf(box.exec());
}

} // namespace Platform::Ui
