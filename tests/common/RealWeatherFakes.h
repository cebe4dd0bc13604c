#pragma once
// Test doubles of the real-weather window's controls.
#include "realweather/RealWeatherPorts.h"

#include <array>
#include <string>
#include <utility>

namespace RealWeather {

class RecordingReportValues final : public ReportValuesPort {
public:
    void setText(ReportBox box, const std::string& text) override
    {
        m_texts[static_cast<std::size_t>(box)] = text;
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
    int m_index = -1;
    std::string m_entry;
};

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
    std::string m_caption = "&Search String";
};

} // namespace RealWeather
