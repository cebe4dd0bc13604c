/*
 * Loads the numbered help lines, picks those of one topic by their first two characters and joins
 * them into rows for display, with a notice for a failed read.
 */
#include "HelpText.h"

#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <algorithm>

namespace App {

int helpLineTopic(std::string_view line)
{
    return static_cast<int>(Platform::intFloor(Platform::numberAtStart(Platform::left(line, 2))));
}

std::optional<std::string> helpTopicText(const std::vector<std::string>& lines, int topic)
{
    std::optional<std::string> shown;
    std::string run;
    const std::size_t count = std::min(lines.size(), kHelpTextMaxLines);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& line = lines[i];
        if (helpLineTopic(line) != topic) {
            // A line of another topic drops the rows collected so far but not `shown`, so a later
            // block of the topic replaces an earlier one instead of joining it.
            run.clear();
            continue;
        }
        // For topic 7, "07Wind" gives an empty row and "Wind"; a following "07üspeed" adds only
        // the row "speed", its mark cut off.
        if (line.size() >= 3 && line[2] == kHelpContinuationMark)
            run += Platform::mid(line, 4) + "\r\n";
        else
            run += "\r\n" + Platform::mid(line, 3) + "\r\n";
        shown = run;
    }
    return shown;
}

std::optional<std::string> readHelpTopic(const std::filesystem::path& file, int topic, bool* missing)
{
    const auto lines = Platform::readTextLines(file);
    // Written on success too, so a caller can tell an unreadable file (true) from one without the
    // topic (false).
    if (missing)
        *missing = !lines.has_value();
    if (!lines)
        return std::nullopt;
    return helpTopicText(*lines, topic);
}

std::string missingHelpTextNotice(const std::filesystem::path& file)
{
    return "\r\nThe help text could not be read. It belongs in the TORMEL folder as " +
           Platform::utf8ToAnsi(file.filename().string()) +
           ": run the TORMEL setup again to install it in your language.\r\n";
}

} // namespace App
