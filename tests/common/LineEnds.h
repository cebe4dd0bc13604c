#pragma once
// Text files as their users leave them: the same lines ended by CR LF (as the system
// writes them), by a lone CR, by a lone LF (a file edited on Linux), or by the three in
// turn. Every reader of a text file reads the same lines from each.
#include <array>
#include <string>
#include <vector>

namespace TestSupport {

enum class LineEnds { CrLf, Cr, Lf, Mixed };

inline constexpr std::array<LineEnds, 4> kEveryLineEnd = {LineEnds::CrLf, LineEnds::Cr, LineEnds::Lf, LineEnds::Mixed};

// A name for traces and test names.
inline const char* lineEndsName(LineEnds ends)
{
    switch (ends) {
    case LineEnds::CrLf:
        return "CrLf";
    case LineEnds::Cr:
        return "Cr";
    case LineEnds::Lf:
        return "Lf";
    case LineEnds::Mixed:
        return "Mixed";
    }
    return "?";
}

// Every line followed by its line end; Mixed takes LF, CR LF and CR in turn, so that a
// file that starts with a lone LF goes on with CR LF lines and lone CRs. (A lone CR
// followed by an empty line ended by LF would read as one CR LF: there Mixed takes CR LF.)
inline std::string withLineEnds(const std::vector<std::string>& lines, LineEnds ends)
{
    static constexpr const char* kMixed[] = {"\n", "\r\n", "\r"};
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        switch (ends) {
        case LineEnds::CrLf:
            text += "\r\n";
            break;
        case LineEnds::Cr:
            text += "\r";
            break;
        case LineEnds::Lf:
            text += "\n";
            break;
        case LineEnds::Mixed: {
            const bool emptyLineNext = i + 1 < lines.size() && lines[i + 1].empty();
            text += i % 3 == 2 && emptyLineNext ? "\r\n" : kMixed[i % 3];
            break;
        }
        }
    }
    return text;
}

} // namespace TestSupport
