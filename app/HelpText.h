#pragma once
// The help text "hi.lfe": each line starts with its topic number in columns 1 and 2; a
// line whose third character is 0xFC ("ü") goes on in the next row, any other line starts
// a paragraph after an empty row.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace App {

inline constexpr std::string_view kHelpTextFileName = "hi.lfe";
inline constexpr std::size_t kHelpTextMaxLines = 500; // lines past these are not read
inline constexpr char kHelpContinuationMark = '\xFC';

// Topic number of one help line: the number at the start of its first two characters;
// two characters that start no number give 0.
int helpLineTopic(std::string_view line);

// The text that the help viewer shows for `topic`, in the Windows code page with CR LF
// row ends: the last unbroken run of the topic's lines among the first 500. Nothing when
// no line belongs to the topic.
std::optional<std::string> helpTopicText(const std::vector<std::string>& lines, int topic);

// The same from the file; nothing when the file cannot be read or has no such lines.
// `missing` is set when the file itself could not be read.
std::optional<std::string> readHelpTopic(const std::filesystem::path& file, int topic, bool* missing = nullptr);

// What the viewer shows when the help text cannot be read.
std::string missingHelpTextNotice(const std::filesystem::path& file);

} // namespace App
