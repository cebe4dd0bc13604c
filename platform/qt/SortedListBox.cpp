#include "SortedListBox.h"

#include "platform/qt/QtText.h"

#include <algorithm>

namespace Platform::Ui {

SortedListBox::SortedListBox(InsertRule rule, QWidget* parent) : QListWidget(parent), m_rule(std::move(rule))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this] {
        if (m_onLineClicked)
            m_onLineClicked();
    });
}

void SortedListBox::addLine(const std::string& line)
{
    const std::size_t at = std::min(m_rule ? m_rule(line) : lineCount(), lineCount());
    insertItem(static_cast<int>(at), fromAnsi(line));
}

void SortedListBox::clearLines()
{
    clear();
}

std::size_t SortedListBox::lineCount() const
{
    return static_cast<std::size_t>(count());
}

std::string SortedListBox::line(std::size_t index) const
{
    if (index >= lineCount())
        return {};
    return toAnsi(item(static_cast<int>(index))->text());
}

std::string SortedListBox::selectedLine() const
{
    const QListWidgetItem* current = currentItem();
    if (!current || !current->isSelected())
        return {};
    return toAnsi(current->text());
}

void SortedListBox::selectIndex(std::size_t index)
{
    if (index >= lineCount()) {
        setCurrentItem(nullptr);
        clearSelection();
        return;
    }
    setCurrentRow(static_cast<int>(index));
}

} // namespace Platform::Ui
