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
    // Rows that other code adds, removes or changes through the list widget itself keep
    // their code-page text too.
    const QAbstractItemModel* rows = model();
    connect(rows, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { rowsAdded(first, last); });
    connect(rows, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        m_lines.erase(m_lines.begin() + first, m_lines.begin() + last + 1);
    });
    connect(rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) { rowsChanged(from.row(), to.row()); });
    connect(rows, &QAbstractItemModel::modelReset, this, [this] { rowsChanged(0, count() - 1); });
    connect(rows, &QAbstractItemModel::layoutChanged, this, [this] { rowsChanged(0, count() - 1); });
}

SortedListBox::~SortedListBox()
{
    // The list widget removes its rows after the texts beside them are gone.
    disconnect(model(), nullptr, this, nullptr);
}

void SortedListBox::rowsAdded(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const auto at = m_lines.begin() + row;
        if (m_inserting)
            m_lines.insert(at, *m_inserting);
        else
            m_lines.insert(at, toAnsi(item(row)->text()));
    }
}

void SortedListBox::rowsChanged(int first, int last)
{
    m_lines.resize(static_cast<std::size_t>(count()));
    for (int row = std::max(first, 0); row <= last && row < count(); ++row)
        m_lines[static_cast<std::size_t>(row)] = toAnsi(item(row)->text());
}

void SortedListBox::addLine(const std::string& line)
{
    insertLine(m_rule ? m_rule(line) : lineCount(), line);
}

void SortedListBox::insertLine(std::size_t index, const std::string& line)
{
    m_inserting = &line;
    insertItem(static_cast<int>(std::min(index, lineCount())), fromAnsi(line));
    m_inserting = nullptr;
}

void SortedListBox::clearLines()
{
    clear();
    m_lines.clear();
}

std::size_t SortedListBox::lineCount() const
{
    return m_lines.size();
}

std::string SortedListBox::line(std::size_t index) const
{
    return index < m_lines.size() ? m_lines[index] : std::string();
}

std::string SortedListBox::selectedLine() const
{
    const QListWidgetItem* current = currentItem();
    if (!current || !current->isSelected())
        return {};
    return line(static_cast<std::size_t>(row(current)));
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
