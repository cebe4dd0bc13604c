/*
 * Turns a table of control rows into Qt widgets on a window. For each row, buildControls has make
 * create the widget for its kind and then passes it to place with the row's name and rectangle.
 */
#include "platform/qt/ControlTable.h"

#include "platform/qt/WindowSupport.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace Platform::Ui {

namespace {

// The built-in kinds get the window as parent, which then owns and deletes them. A text box, a
// line or a bar ignores the row's caption.
QWidget* make(QWidget& window, const ControlRow& row, const MakeControl& makeOwn)
{
    const QString caption = fromAnsi(row.caption);
    switch (row.kind) {
    case ControlKind::Label:
        return new QLabel(caption, &window);
    case ControlKind::Button:
        return new WrappingButton(caption, &window);
    case ControlKind::PushButton:
        return new QPushButton(caption, &window);
    case ControlKind::TextBox:
        return new QLineEdit(&window);
    case ControlKind::CheckBox:
        return new QCheckBox(caption, &window);
    case ControlKind::VerticalLine:
    case ControlKind::HorizontalLine: {
        auto* line = new QFrame(&window);
        line->setFrameShape(row.kind == ControlKind::VerticalLine ? QFrame::VLine : QFrame::HLine);
        return line;
    }
    case ControlKind::HorizontalBar:
        return new QScrollBar(Qt::Horizontal, &window);
    case ControlKind::Made:
        // Without a maker the result is null, and buildControls skips the row.
        return makeOwn ? makeOwn(row.name) : nullptr;
    }
    return nullptr;
}

} // namespace

void buildControls(QWidget& window, std::span<const ControlRow> rows, const MakeControl& makeOwn)
{
    // The order of the rows matters: widgets made later lie above earlier ones and follow them in
    // the tab order.
    for (const ControlRow& row : rows)
        if (QWidget* widget = make(window, row, makeOwn))
            place(widget, row.name, row.left, row.top, row.width, row.height);
}

} // namespace Platform::Ui
