/*
 * Keeps a record of each message box it is asked to show and answers at once, from a queue of
 * prepared answers or, when that is empty, with the box's first button.
 */
#include "Messages.h"

namespace Platform {

namespace {
MessageAnswer firstButton(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Yes;
    case MessageButtons::RetryCancel:
        return MessageAnswer::Retry;
    case MessageButtons::AbortRetryIgnore:
        return MessageAnswer::Abort;
    }
    return MessageAnswer::Ok;
}
} // namespace

MessageAnswer RecordingMessages::show(const std::string& text, const std::string& title, MessageIcon icon,
                                      MessageButtons buttons)
{
    m_shown.push_back(Shown{text, title, icon, buttons});
    if (m_answers.empty())
        return firstButton(buttons);
    // Prepared answers are used up in order, one a box, without checking that the box has such a
    // button.
    const MessageAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

} // namespace Platform
