/*
 * Keeps each job's lines in memory, and refuses jobs while m_available is false.
 */
#include "Printer.h"

namespace Platform {

bool RecordingPrinter::printJob(const std::vector<std::string>& lines)
{
    if (!m_available)
        return false;
    m_jobs.push_back(lines);
    return true;
}

} // namespace Platform
