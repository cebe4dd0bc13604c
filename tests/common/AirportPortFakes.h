#pragma once
// Recording stand-ins for the window controls of the airport and station operations.
#include "airports/AirportPorts.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Airports {

class RecordingAirportList final : public AirportListPort {
public:
    void clear() override
    {
        // The selection goes with the lines, otherwise an old index would point into the next
        // filling.
        m_lines.clear();
        m_selected.reset();
    }
    void addLine(const std::string& line) override
    {
        // The position is worked out against the list as it stands before the insertion. The
        // selection is a bare index that does not move along, so a test selects after the list is
        // filled.
        const auto at = static_cast<std::ptrdiff_t>(sortedInsertIndex(*this, line));
        m_lines.insert(m_lines.begin() + at, line);
    }
    void setSelectable(bool selectable) override { m_selectable = selectable; }
    std::size_t count() const override { return m_lines.size(); }
    std::string line(std::size_t index) const override
    {
        return index < m_lines.size() ? m_lines[index] : std::string();
    }
    // Goes through line(), so an index past the end reads as an empty string, just as no selection
    // does.
    std::string selectedLine() const override { return m_selected ? line(*m_selected) : std::string(); }

    void select(std::size_t index) { m_selected = index; }
    // Selects the first line equal to `text`; false when there is none.
    bool selectLine(const std::string& text)
    {
        const auto it = std::find(m_lines.begin(), m_lines.end(), text);
        if (it == m_lines.end())
            return false;
        m_selected = static_cast<std::size_t>(it - m_lines.begin());
        return true;
    }
    bool selectable() const { return m_selectable; }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
    std::optional<std::size_t> m_selected;
    bool m_selectable = true;
};

class RecordingFileList final : public FileListPort {
public:
    std::string folderPath() const override { return m_folder; }
    std::string clickedFileName() const override { return m_clicked; }
    // Reading past the last entry gives an empty string and no error, so code may probe one index
    // too far.
    std::string entry(std::size_t index) const override
    {
        return index < m_entries.size() ? m_entries[index] : std::string();
    }

    void setFolder(std::string folder) { m_folder = std::move(folder); }
    void setEntries(std::vector<std::string> entries) { m_entries = std::move(entries); }
    void click(std::string name) { m_clicked = std::move(name); }

private:
    std::string m_folder;
    std::string m_clicked;
    std::vector<std::string> m_entries;
};

class RecordingTextField final : public TextFieldPort {
public:
    std::string text() const override { return m_text; }
    void setText(const std::string& text) override
    {
        m_text = text;
        // Counts calls and not changes: setting the same text twice adds two.
        ++m_sets;
    }
    void setVisible(bool visible) override { m_visible = visible; }

    bool visible() const { return m_visible; }
    int sets() const { return m_sets; }

private:
    std::string m_text;
    bool m_visible = true;
    int m_sets = 0;
};

class RecordingCheckBox final : public CheckBoxPort {
public:
    explicit RecordingCheckBox(bool ticked = false) : m_ticked(ticked) {}
    bool ticked() const override { return m_ticked; }
    void setTicked(bool ticked) { m_ticked = ticked; }

private:
    bool m_ticked;
};

class RecordingReportList final : public ReportListPort {
public:
    std::string selectedLine() const override { return m_selected; }
    void select(std::string line) { m_selected = std::move(line); }

private:
    std::string m_selected;
};

} // namespace Airports
