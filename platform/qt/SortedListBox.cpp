/*
 * A list whose rows hold both the Qt text they show and the code-page line they came from. addLine
 * asks the owner's rule for a position and insertLine makes the row; the reading methods return
 * the stored line, or convert the shown text for a row of another kind. The box does not sort by
 * itself, so the order holds only as far as lines go in where the rule says.
 */
#include "SortedListBox.h"

#include "platform/qt/QtText.h"

#include <algorithm>

namespace Platform::Ui {

namespace {

// A row with its line's code-page text beside the text it shows. A text set on the row
// later (by the list widget's own editing, say) is converted once, so that both agree.
class LineItem final : public QListWidgetItem {
public:
    // The type tag lets lineItem recognise these rows and cast without a dynamic_cast.
    static constexpr int kType = QListWidgetItem::UserType + 1;

    explicit LineItem(const std::string& line) : QListWidgetItem(fromAnsi(line), nullptr, kType), m_line(line) {}

    void setData(int role, const QVariant& value) override
    {
        QListWidgetItem::setData(role, value);
        // The base class must store the value first, since text() is read back from it.
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            m_line = toAnsi(text());
    }
    QListWidgetItem* clone() const override { return new LineItem(*this); }

    const std::string& line() const { return m_line; }

private:
    std::string m_line;
};

const LineItem* lineItem(const QListWidgetItem* item)
{
    return item && item->type() == LineItem::kType ? static_cast<const LineItem*>(item) : nullptr;
}

std::string lineOf(const QListWidgetItem& item)
{
    const LineItem* own = lineItem(&item);
    return own ? own->line() : toAnsi(item.text());
}

} // namespace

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
    // Without a rule the line goes to the end.
    insertLine(m_rule ? m_rule(line) : lineCount(), line);
}

void SortedListBox::insertLine(std::size_t index, const std::string& line)
{
    // An index of 9 in a list of 3 lines becomes 3. The list takes ownership of the new row.
    insertItem(static_cast<int>(std::min(index, lineCount())), new LineItem(line));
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
    return lineOf(*item(static_cast<int>(index)));
}

// The view points into the row or into scratch, so it lasts only until that row is changed or
// removed, or scratch is written again.
std::string_view SortedListBox::lineView(std::size_t index, std::string& scratch) const
{
    const QListWidgetItem* row = item(static_cast<int>(index));
    if (const LineItem* own = lineItem(row))
        return own->line();
    scratch = row ? toAnsi(row->text()) : std::string();
    return scratch;
}

std::string SortedListBox::selectedLine() const
{
    const QListWidgetItem* current = currentItem();
    // A row can be current without being selected, so both are checked.
    if (!current || !current->isSelected())
        return {};
    return lineOf(*current);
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
