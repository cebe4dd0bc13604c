#pragma once
// Text as the system's files hold it: bytes in the Windows ANSI code page (Windows-1252),
// lines ended by CR LF, a lone CR or a lone LF (a file edited on Linux). Strings in the
// core are those bytes, unconverted.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Windows-1252 bytes to UTF-8 for display, and back. Characters that the code page
// lacks become '?'; malformed UTF-8 bytes become '?' as well.
std::string ansiToUtf8(std::string_view ansi);
std::string utf8ToAnsi(std::string_view utf8);
// The character of one byte of the code page; every one lies in the Basic Multilingual Plane.
char32_t ansiCodePoint(unsigned char byte);

// The one line-end rule of every text file the system reads: a line ends at CR LF, at a
// lone CR or at a lone LF. nextLine gives the line that starts at `at` and moves `at` past
// its line end; nothing once `at` has reached the end of the text. A last line without a
// line end is a line; text that ends in a line end has no empty line after it.
std::optional<std::string_view> nextLine(std::string_view text, std::size_t& at);
// Every line of the text by that rule.
std::vector<std::string> splitLines(std::string_view text);

// Lines joined, each followed by CR LF.
std::string joinLinesCrLf(const std::vector<std::string>& lines);

// Characters by position, counted from 1, as the old platform's Mid, Left and Right:
// safe past the end (they give what there is, or an empty text).
std::string mid(std::string_view text, std::size_t start, std::size_t length = std::string_view::npos);
std::string left(std::string_view text, std::size_t length);
std::string right(std::string_view text, std::size_t length);

// Case rules of the code page: A-Z, and the accented letters of Windows-1252.
char toUpperAnsi(char c);
char toLowerAnsi(char c);
std::string upperAnsi(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
// Negative, zero or positive, as the platform's sorted list box ordered its lines.
int compareIgnoreCase(std::string_view a, std::string_view b);

// Control characters (below 32 and 127) removed, for names that go into simulator files.
std::string withoutControlCharacters(std::string_view text);

} // namespace Platform
