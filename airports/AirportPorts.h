#pragma once
// The controls of the airport information window and the real-weather window that the
// list fillers and station searches read and write. The Qt windows implement these; tests
// use the recording fakes in AirportPortFakes.h. Texts are in the Windows code page.
#include "platform/Text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Airports {

// The airport list (List1): a list box that keeps its lines sorted without regard to case.
class AirportListPort {
public:
    virtual ~AirportListPort() = default;
    virtual void clear() = 0;
    virtual void addLine(const std::string& line) = 0; // inserted at its sorted place
    virtual void setSelectable(bool selectable) = 0;
    virtual std::size_t count() const = 0;
    virtual std::string line(std::size_t index) const = 0; // empty past the end
    virtual std::string selectedLine() const = 0;          // empty when nothing is selected
};

// Where a sorted list box puts a new line: after the lines that sort before it or equal
// to it, comparing without regard to case.
std::size_t sortedInsertIndex(const AirportListPort& list, std::string_view line);
// The same rule over `count` lines in order, each read by lineAt(index) as a string_view.
template <typename LineAt>
std::size_t sortedInsertIndex(std::size_t count, std::string_view line, LineAt lineAt)
{
    // A line that sorts after the last one goes at the end at once: a list filled in order
    // takes one comparison a line.
    if (count == 0 || Platform::compareIgnoreCase(line, lineAt(count - 1)) >= 0)
        return count;
    std::size_t low = 0;
    std::size_t high = count - 1;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (Platform::compareIgnoreCase(line, lineAt(middle)) < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// The file list (File1): the files of one folder that match "*.bgl;*.tml".
class FileListPort {
public:
    virtual ~FileListPort() = default;
    virtual std::string folderPath() const = 0; // as the window shows it
    virtual std::string clickedFileName() const = 0;
    virtual std::string entry(std::size_t index) const = 0; // empty past the end
};

// A text the core sets and reads: the file label (Label1) or a text box.
class TextFieldPort {
public:
    virtual ~TextFieldPort() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual void setVisible(bool visible) = 0;
};

// "Add to airport list" (Check1) and "No heading info" (Check2).
class CheckBoxPort {
public:
    virtual ~CheckBoxPort() = default;
    virtual bool ticked() const = 0;
};

// The report list of the real-weather window: one report per line, beginning with the
// station's identifier.
class ReportListPort {
public:
    virtual ~ReportListPort() = default;
    virtual std::string selectedLine() const = 0; // empty when nothing is selected
};

// What the list fillers of the airport information window touch.
struct AirportListControls {
    AirportListPort& list;
    FileListPort& files;
    TextFieldPort& fileLabel;
    const CheckBoxPort& addToList;
    const CheckBoxPort& noHeadingInfo;
};

// The destination row's latitude fields (Text16 to Text19) and its name field (Text15).
struct DestinationRowFields {
    TextFieldPort& latitudeLetter;
    TextFieldPort& latitudeDegrees;
    TextFieldPort& latitudeMinutes;
    TextFieldPort& latitudeSeconds;
    TextFieldPort& name;
};

} // namespace Airports
