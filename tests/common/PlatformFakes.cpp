/*
 * Holds the longer bodies of the platform test doubles: the message boxes, the random draws, the
 * clock and the printer. The first two take scripted entries from the front of a queue and have a
 * fallback once it is empty. The clock does its own calendar arithmetic, so a test can cross
 * midnight without the system's clock.
 */
#include "tests/common/PlatformFakes.h"

#include <cmath>

namespace Platform {

namespace {

// Expects a month from 1 to 12, as it indexes the table with month - 1. The leap rule gives
// February 29 days in 2000 but 28 in 1900.
int daysInMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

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
    // Recorded before the answer is chosen, so scripted and default answers leave the same record.
    m_shown.push_back(Shown{text, title, icon, buttons});
    if (m_answers.empty())
        return firstButton(buttons);
    const MessageAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

ScriptedRandom::ScriptedRandom(std::vector<double> values) : m_values(values.begin(), values.end()) {}

double ScriptedRandom::next()
{
    // Counts repeated values too, so `drawsTaken` can exceed the number of scripted values.
    ++m_taken;
    if (!m_values.empty()) {
        m_last = m_values.front();
        m_values.pop_front();
    }
    return m_last;
}

void FixedClock::setTime(int hour, int minute, int second, double fraction)
{
    m_at.hour = hour;
    m_at.minute = minute;
    m_at.second = second;
    // Leaves the date alone. For 1:02:03 with fraction 0.5 this is 3723.5.
    m_at.secondsSinceMidnight = hour * 3600.0 + minute * 60.0 + second + fraction;
}

void FixedClock::advance(double seconds)
{
    double since = m_at.secondsSinceMidnight + seconds;
    // Takes off one day per round: 23:59:30 plus 45 seconds is 86415, which becomes 15 on the next
    // day. The date is carried day by day, so month and year ends are crossed correctly over long
    // spans.
    while (since >= 86400.0) {
        since -= 86400.0;
        ++m_at.day;
        if (m_at.day > daysInMonth(m_at.year, m_at.month)) {
            m_at.day = 1;
            if (++m_at.month > 12) {
                m_at.month = 1;
                ++m_at.year;
            }
        }
    }
    m_at.secondsSinceMidnight = since;
    // The fraction stays in `secondsSinceMidnight`; hour, minute and second come from the whole
    // seconds.
    const int whole = static_cast<int>(std::floor(since));
    m_at.hour = whole / 3600;
    m_at.minute = whole / 60 % 60;
    m_at.second = whole % 60;
}

bool RecordingPrinter::printJob(const std::vector<std::string>& lines)
{
    // A refused job is not kept, so `jobs()` lists only those that were accepted.
    if (!m_available)
        return false;
    m_jobs.push_back(lines);
    return true;
}

} // namespace Platform
