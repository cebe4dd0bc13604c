#pragma once
// The default printer as the core sees it: one print job of plain text lines, one line
// per printed line, in the Windows code page. The Qt printer is in qt/QtPrinter.h; tests
// use the recording printer below.
#include <string>
#include <vector>

namespace Platform {

class Printer {
public:
    virtual ~Printer() = default;
    // Prints the lines as one job and ends it. False when no job could be printed (no
    // printer); the caller decides whether that is worth a word.
    virtual bool printJob(const std::vector<std::string>& lines) = 0;
};

} // namespace Platform
