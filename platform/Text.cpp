/*
 * Converts between Windows-1252 bytes and UTF-8, cuts text into lines and joins them, takes
 * substrings, and compares names by the code page's case rules. Both conversions go through a
 * Unicode code point and share one table for the bytes 0x80..0x9F, read forwards by ansiCodePoint
 * and searched backwards by ansiByteFor. The case functions work byte by byte, and the comparisons
 * build on toLowerAnsi. Nothing here keeps state between calls.
 */
#include "Text.h"

#include <array>
#include <cstdint>

namespace Platform {

namespace {

// Windows-1252 0x80..0x9F; the five unassigned bytes map to the C1 controls, as Windows does.
constexpr std::array<char32_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The lead byte takes the top bits and each later byte six more: U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Outside 0x80..0x9F a byte equals its code point. The others are looked up by position: U+20AC
// stands at index 0 and so gives byte 0x80.
char ansiByteFor(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

char32_t ansiCodePoint(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80u];
    return byte;
}

std::string ansiToUtf8(std::string_view ansi)
{
    std::string out;
    out.reserve(ansi.size());
    std::size_t at = 0;
    while (at < ansi.size()) {
        // A run of ASCII is the same in both.
        std::size_t end = at;
        // Without the cast, a signed char from 0x80 up would be negative and pass for ASCII.
        while (end < ansi.size() && static_cast<unsigned char>(ansi[end]) < 0x80)
            ++end;
        out.append(ansi, at, end - at);
        // The byte that ended the run is converted and stepped over, so the loop moves on even
        // when the run is empty.
        if (end < ansi.size())
            appendUtf8(out, ansiCodePoint(static_cast<unsigned char>(ansi[end++])));
        at = end;
    }
    return out;
}

std::string utf8ToAnsi(std::string_view utf8)
{
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The high bits of the lead byte tell how many bytes follow; its low bits begin the code
        // point.
        std::size_t extra = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            cp = b & 0x1Fu;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            cp = b & 0x0Fu;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            cp = b & 0x07u;
        } else {
            out += '?';
            ++i;
            continue;
        }
        bool valid = true;
        for (std::size_t k = 1; k <= extra; ++k) {
            if (i + k >= utf8.size()) {
                valid = false;
                break;
            }
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            // For E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (c & 0x3Fu);
        }
        if (!valid) {
            out += '?';
            // Only the lead byte is skipped, and the bytes after it are read afresh: C3 41 gives
            // "?A", so a broken sequence does not swallow the next character.
            ++i;
            continue;
        }
        out += ansiByteFor(cp);
        i += extra + 1;
    }
    return out;
}

std::optional<std::string_view> nextLine(std::string_view text, std::size_t& at)
{
    if (at >= text.size())
        return std::nullopt;
    std::size_t end = at;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n')
        ++end;
    // The line is a view into the caller's text, valid only as long as that text is.
    const std::string_view line = text.substr(at, end - at);
    // Past the line end: CR LF, a lone CR or a lone LF; a last line may have none.
    at = end == text.size() ? end : end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    return line;
}

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    // An empty line is still a value, so blank lines do not end the loop.
    while (const auto line = nextLine(text, at))
        lines.emplace_back(*line);
    return lines;
}

std::string joinLinesCrLf(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

std::string mid(std::string_view text, std::size_t start, std::size_t length)
{
    // Position 0 would wrap around in start - 1, and substr throws for a start beyond the end.
    // Within the text, mid("ABCDE", 2, 3) gives "BCD".
    if (start == 0 || start > text.size())
        return {};
    return std::string(text.substr(start - 1, length));
}

std::string left(std::string_view text, std::size_t length)
{
    return std::string(text.substr(0, length));
}

std::string right(std::string_view text, std::size_t length)
{
    // This also keeps the subtraction below from wrapping under zero.
    if (length >= text.size())
        return std::string(text);
    return std::string(text.substr(text.size() - length));
}

char toUpperAnsi(char c)
{
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z')
        return static_cast<char>(b - 32);
    if (b == 0x9A || b == 0x9C || b == 0x9E) // š œ ž
        return static_cast<char>(b - 16);
    if (b == 0xFF) // ÿ
        return static_cast<char>(0x9F);
    // 0xF7 is the division sign, which has no case; 0xDF (ß) lies below the range and stays as it
    // is.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7)
        return static_cast<char>(b - 32);
    return c;
}

char toLowerAnsi(char c)
{
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'A' && b <= 'Z')
        return static_cast<char>(b + 32);
    if (b == 0x8A || b == 0x8C || b == 0x8E)
        return static_cast<char>(b + 16);
    if (b == 0x9F)
        return static_cast<char>(0xFF);
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7)
        return static_cast<char>(b + 32);
    return c;
}

std::string upperAnsi(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = toUpperAnsi(c);
    return out;
}

// Folding to lower case decides where signs between the cases sort: '_' (0x5F) comes before the
// letters, not after them. Bytes compare unsigned, so accented letters follow 'z'. When one text
// begins the other, the shorter comes first.
int compareIgnoreCase(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(toLowerAnsi(a[i]));
        const auto y = static_cast<unsigned char>(toLowerAnsi(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && compareIgnoreCase(a, b) == 0;
}

std::string withoutControlCharacters(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        // Tabs and line ends go too; bytes from 128 up stay.
        if (b >= 32 && b != 127)
            out += c;
    }
    return out;
}

} // namespace Platform
