#pragma once
// A list box that keeps its lines sorted, as the platform's sorted list box did. Its
// owner gives the rule that says where a new line goes, so that every sorted list of the
// program orders by one rule. Lines are in the Windows code page: the box keeps each
// line's code-page text beside the text it shows, in step with its rows however they are
// added or removed, so that reading a line back converts nothing.
#include <QListWidget>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {

class SortedListBox final : public QListWidget {
public:
    // Where `line` goes among the lines the box holds now: 0 to count().
    using InsertRule = std::function<std::size_t(std::string_view line)>;

    explicit SortedListBox(InsertRule rule, QWidget* parent = nullptr);
    ~SortedListBox() override;
    SortedListBox(const SortedListBox&) = delete;
    SortedListBox& operator=(const SortedListBox&) = delete;

    void addLine(const std::string& line);
    void insertLine(std::size_t index, const std::string& line);  // past the end: at the end
    void clearLines();
    std::size_t lineCount() const;
    std::string line(std::size_t index) const;  // empty past the end
    const std::vector<std::string>& lines() const { return m_lines; }  // every line, in the box's order
    std::string selectedLine() const;           // empty when nothing is selected
    void selectIndex(std::size_t index);        // past the end: nothing selected

    // A click on a line by the user, after the line is selected.
    void setOnLineClicked(std::function<void()> handler) { m_onLineClicked = std::move(handler); }

private:
    void rowsAdded(int first, int last);
    void rowsChanged(int first, int last);

    InsertRule m_rule;
    std::function<void()> m_onLineClicked;
    std::vector<std::string> m_lines;           // the code-page text of each row
    const std::string* m_inserting = nullptr;   // the text of the row insertLine adds
};

} // namespace Platform::Ui
