#pragma once
// A list box that keeps its lines sorted, as the platform's sorted list box did. Its
// owner gives the rule that says where a new line goes, so that every sorted list of the
// program orders by one rule. Lines are in the Windows code page: each row that the box
// adds keeps its line's code-page text beside the text it shows, so that reading a line
// back converts nothing.
#include <QListWidget>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Platform::Ui {

class SortedListBox final : public QListWidget {
public:
    // Where `line` goes among the lines the box holds now: 0 to count().
    using InsertRule = std::function<std::size_t(std::string_view line)>;

    explicit SortedListBox(InsertRule rule, QWidget* parent = nullptr);

    void addLine(const std::string& line);
    void insertLine(std::size_t index, const std::string& line); // past the end: at the end
    void clearLines();
    std::size_t lineCount() const;
    std::string line(std::size_t index) const; // empty past the end
    // The line at index (before lineCount()) without a copy: the row's own text, or for a
    // row that other code added through the list widget, its text converted into `scratch`.
    std::string_view lineView(std::size_t index, std::string& scratch) const;
    std::string selectedLine() const;    // empty when nothing is selected
    void selectIndex(std::size_t index); // past the end: nothing selected

    // A click on a line by the user, after the line is selected.
    void setOnLineClicked(std::function<void()> handler) { m_onLineClicked = std::move(handler); }

private:
    InsertRule m_rule;
    std::function<void()> m_onLineClicked;
};

} // namespace Platform::Ui
