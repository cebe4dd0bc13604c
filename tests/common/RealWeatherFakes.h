/*
 * Replaces the controls of the real-weather window, its report picker and its source-file dialog
 * with plain members. The code under test writes through the port overrides, and a test reads the
 * outcome through the const accessors. In the other direction, methods such as `click`,
 * `highlight` and `typeFileText` put the fakes into the state that a user's action would leave.
 * They only change that state and call no handler, so the test itself runs the code that should
 * react.
 */
#pragma once
// Test doubles of the real-weather window's controls.
#include "realweather/RealWeatherPorts.h"
#include "realweather/SourceFileChoice.h"
#include "tests/common/AirportPortFakes.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace RealWeather {

// Keeps one text and one flag per report box, both indexed by the box's enum value, which
// therefore has to be below `kReportBoxCount`.
class RecordingReportValues final : public ReportValuesPort {
public:
    void setText(ReportBox box, const std::string& text) override
    {
        m_texts[static_cast<std::size_t>(box)] = text;
        // Tells a box that was given an empty text from one that was never written, since `text`
        // returns an empty string for both. The flag is not cleared again.
        m_set[static_cast<std::size_t>(box)] = true;
    }
    void setSelectButtonEnabled(bool enabled) override { m_selectEnabled = enabled; }
    void showSelectButton() override { m_selectShown = true; }

    const std::string& text(ReportBox box) const { return m_texts[static_cast<std::size_t>(box)]; }
    bool wasSet(ReportBox box) const { return m_set[static_cast<std::size_t>(box)]; }
    bool selectEnabled() const { return m_selectEnabled; }
    bool selectShown() const { return m_selectShown; }

private:
    std::array<std::string, kReportBoxCount> m_texts{};
    std::array<bool, kReportBoxCount> m_set{};
    bool m_selectEnabled = false;
    bool m_selectShown = false;
};

// Holds a selection as an index and its line. The two are stored just as given, so a test can pair
// any index with any text.
class FakeStationEntries final : public StationEntriesPort {
public:
    void select(int index, std::string entry)
    {
        m_index = index;
        m_entry = std::move(entry);
    }
    int selectedIndex() const override { return m_index; }
    std::string selectedLine() const override { return m_entry; }

private:
    // -1 stands for no selection until `select` is called.
    int m_index = -1;
    std::string m_entry;
};

// Holds the search text a user would type and records the result and caption that the search
// writes back. The typed text is not changed by either of them.
class FakeAirportSearch final : public AirportSearchPort {
public:
    explicit FakeAirportSearch(std::string text = {}) : m_text(std::move(text)) {}
    void type(std::string text) { m_text = std::move(text); }
    std::string searchText() const override { return m_text; }
    void showSearchResult(const std::string& text) override { m_result = text; }
    void setSearchCaption(const std::string& caption) override { m_caption = caption; }

    const std::string& result() const { return m_result; }
    const std::string& caption() const { return m_caption; }

private:
    std::string m_text;
    std::string m_result;
    // Starts with a caption, so a test can see whether the code under test replaced it.
    std::string m_caption = "&Search String";
};

// The report picker: a sorted list and its two buttons.
class FakeReportPicker final : public ReportPickerPort {
public:
    // Hands out the same list that `list()` returns, so lines added through the port are the ones
    // a test sees and highlights.
    Airports::AirportListPort& reportList() override { return m_list; }
    bool hasHighlightedLine() const override { return m_highlighted; }
    // Only sets the flag; the highlight is tracked separately and does not change with it.
    void setUseEnabled(bool enabled) override { m_useEnabled = enabled; }
    void setDoneEnabled(bool enabled) override { m_doneEnabled = enabled; }

    Airports::RecordingAirportList& list() { return m_list; }
    // The user's click on a line of the list; false when it is not listed.
    bool highlight(const std::string& line)
    {
        // A line that is not listed clears the highlight flag, even if another line was
        // highlighted before.
        m_highlighted = m_list.selectLine(line);
        // A successful click enables the Use button as well. A failed one leaves the button as it
        // was, so it can still be enabled with nothing highlighted.
        if (m_highlighted)
            m_useEnabled = true;
        return m_highlighted;
    }
    bool useEnabled() const { return m_useEnabled; }
    bool doneEnabled() const { return m_doneEnabled; }

private:
    Airports::RecordingAirportList m_list;
    bool m_highlighted = false;
    bool m_useEnabled = false;
    bool m_doneEnabled = false;
};

// The whole real-weather window: boxes, the station list with its selection, the hidden
// sorted report list, the heading and the buttons.
class FakeRealWeatherWindow final : public RealWeatherWindowPort {
public:
    // ReportValuesPort
    void setText(ReportBox box, const std::string& text) override { m_boxes.setText(box, text); }
    // The button's state is kept in this window's own members; `m_boxes` serves only for the box
    // texts.
    void setSelectButtonEnabled(bool enabled) override { m_selectEnabled = enabled; }
    void showSelectButton() override { m_selectVisible = true; }
    // StationEntriesPort
    int selectedIndex() const override { return m_selected; }
    std::string selectedLine() const override
    {
        // `click` and `selectStation` take an index unchecked, so the range is checked here. With
        // two stations, -1 and 2 both give an empty string. The sign is tested first because a
        // negative value cast to `std::size_t` would become huge.
        return m_selected >= 0 && static_cast<std::size_t>(m_selected) < m_codes.size()
                   ? m_codes[static_cast<std::size_t>(m_selected)]
                   : std::string();
    }
    // RealWeatherListsPort
    void clearReports() override
    {
        // Codes, report lines and selection go together, since an old index would point into the
        // new list. The box texts, the heading and the buttons stay.
        m_codes.clear();
        m_lines.clear();
        m_selected = -1;
    }
    void addReport(const std::string& stationCode, const std::string& reportLine) override
    {
        // Codes stay in the order they were added while the report lines go to a list with its own
        // order, so an index into `codes()` need not match the same place in `reportLines()`.
        m_codes.push_back(stationCode);
        m_lines.addLine(reportLine);
    }
    // Counts the codes; `addReport` adds exactly one per report.
    std::size_t stationCount() const override { return m_codes.size(); }
    std::vector<std::string> reportLines() const override { return m_lines.lines(); }
    // RealWeatherWindowPort
    void setHeading(const std::string& text) override { m_heading = text; }
    void showNoMoreAirports(const std::string& caption) override
    {
        m_noMoreVisible = true;
        m_noMoreCaption = caption;
    }
    void showNoMoreAirportsAsItIs() override
    {
        m_noMoreVisible = true;
        // Keeps a caption set by an earlier `showNoMoreAirports` and falls back to this one only
        // when there is none.
        if (m_noMoreCaption.empty())
            m_noMoreCaption = "&No more airports";
    }
    void setSelectButtonVisible(bool visible) override { m_selectVisible = visible; }
    void setSelectAllVisible(bool visible) override { m_selectAllVisible = visible; }
    // Moves the selection just as `click` does, but on behalf of the code under test.
    void selectStation(std::size_t index) override { m_selected = static_cast<int>(index); }
    // Counted only, so a test can check that a redraw was asked for and how often.
    void redraw() override { ++m_redraws; }

    // The user's click on entry `index` (the decoding is run by the caller).
    void click(int index) { m_selected = index; }
    const std::string& box(ReportBox b) const { return m_boxes.text(b); }
    const std::vector<std::string>& codes() const { return m_codes; }
    const std::string& heading() const { return m_heading; }
    bool noMoreVisible() const { return m_noMoreVisible; }
    const std::string& noMoreCaption() const { return m_noMoreCaption; }
    bool selectVisible() const { return m_selectVisible; }
    bool selectEnabled() const { return m_selectEnabled; }
    bool selectAllVisible() const { return m_selectAllVisible; }
    int redraws() const { return m_redraws; }

private:
    RecordingReportValues m_boxes;
    std::vector<std::string> m_codes;
    Airports::RecordingAirportList m_lines;
    int m_selected = -1;
    std::string m_heading;
    std::string m_noMoreCaption;
    bool m_noMoreVisible = false;
    bool m_selectVisible = false;
    bool m_selectEnabled = false;
    // Visible from the start, unlike the other buttons, so a test can notice when the code hides
    // it.
    bool m_selectAllVisible = true;
    int m_redraws = 0;
};

// The source-file dialog: its texts, its OK button and the folder its lists show.
class FakeSourceFileDialog final : public SourceFileDialogPort {
public:
    void setCaption(const std::string& text) override { m_caption = text; }
    void setLabel(SourceLabel label, const std::string& text) override { m_labels[label] = text; }
    // Writes the same member as `typeFileText`, so `fileText` returns whichever came last, the
    // program's text or the user's.
    void setFileText(const std::string& text) override { m_fileText = text; }
    std::string fileText() const override { return m_fileText; }
    void setFilePattern(const std::string& pattern) override { m_pattern = pattern; }
    void setOkEnabled(bool enabled) override { m_okEnabled = enabled; }
    // Gives what `showFolder` last set, and an empty string before that. No real folder is looked
    // up.
    std::string folderShown() const override { return m_folder; }

    void showFolder(std::string folder) { m_folder = std::move(folder); }
    void typeFileText(std::string text) { m_fileText = std::move(text); }
    const std::string& caption() const { return m_caption; }
    std::string label(SourceLabel which) const
    {
        // Looks the label up without inserting it, as `operator[]` would and a const method
        // cannot. A label never set reads as empty.
        const auto it = m_labels.find(which);
        return it == m_labels.end() ? std::string() : it->second;
    }
    const std::string& pattern() const { return m_pattern; }
    bool okEnabled() const { return m_okEnabled; }

private:
    std::string m_caption;
    std::map<SourceLabel, std::string> m_labels;
    std::string m_fileText;
    std::string m_pattern;
    // Enabled at first, so a test sees a change only if the code under test disables it.
    bool m_okEnabled = true;
    std::string m_folder;
};

} // namespace RealWeather
