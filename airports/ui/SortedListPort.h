#pragma once
// A window's sorted list box as the airport and station operations see it. The box keeps
// each line's code-page text beside the text it shows: a new line's place is searched
// among those texts, and no line read back is converted from the box's text.
#include "airports/AirportPorts.h"
#include "platform/qt/SortedListBox.h"

#include <QPointer>

#include <string>
#include <string_view>

namespace Airports::Ui {

class SortedListPort final : public AirportListPort {
public:
    explicit SortedListPort(Platform::Ui::SortedListBox* box) : m_box(box) {}

    // Where `line` goes among the lines listed now: the rule for the box of this port.
    std::size_t insertIndex(std::string_view line) const
    {
        const auto* box = m_box.data();
        if (!box)
            return 0;
        std::string scratch;
        return sortedInsertIndex(box->lineCount(), line,
                                 [box, &scratch](std::size_t i) { return box->lineView(i, scratch); });
    }

    // Each call reads the guarded pointer once; a list already destroyed takes nothing.
    void clear() override
    {
        if (auto* box = m_box.data())
            box->clearLines();
    }
    void addLine(const std::string& line) override
    {
        if (auto* box = m_box.data())
            box->addLine(line);
    }
    void setSelectable(bool selectable) override
    {
        if (auto* box = m_box.data())
            box->setEnabled(selectable);
    }
    std::size_t count() const override
    {
        const auto* box = m_box.data();
        return box ? box->lineCount() : 0;
    }
    std::string line(std::size_t index) const override
    {
        const auto* box = m_box.data();
        return box ? box->line(index) : std::string();
    }
    std::string selectedLine() const override
    {
        const auto* box = m_box.data();
        return box ? box->selectedLine() : std::string();
    }

private:
    QPointer<Platform::Ui::SortedListBox> m_box;
};

} // namespace Airports::Ui
