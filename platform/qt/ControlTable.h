#pragma once
// A window's controls as a table: each row names a control, its kind, its caption and its
// place in twips, in the order the window makes them (which is their tab order and their
// stacking, the later above the earlier). One call builds the table.
#include "platform/qt/QtText.h"

#include <QWidget>

#include <functional>
#include <span>
#include <string_view>

namespace Platform::Ui {

enum class ControlKind {
    Label,          // QLabel with its caption
    Button,         // WrappingButton: its caption wraps onto several lines
    PushButton,     // a plain QPushButton
    TextBox,        // QLineEdit
    CheckBox,       // QCheckBox with its caption
    VerticalLine,   // QFrame drawn as a vertical line
    HorizontalLine, // QFrame drawn as a horizontal line
    HorizontalBar,  // QScrollBar across
    Made,           // a control of the window's own kind (a list, a drive box)
};

struct ControlRow {
    const char* name; // "Command1"
    ControlKind kind;
    const char* caption;          // Windows-1252; "" for none
    int left, top, width, height; // twips
};

// The window's own control for a `Made` row, made on the window when the builder asks for it.
using MakeControl = std::function<QWidget*(std::string_view name)>;

// Makes each row's control on `window` in the table's order, named, captioned and placed; a
// `Made` row's control is made by `makeOwn` at its turn.
void buildControls(QWidget& window, std::span<const ControlRow> rows, const MakeControl& makeOwn = {});

// The window's control of that name, or null.
template <class Widget>
Widget* control(const QWidget& window, const char* name)
{
    return window.findChild<Widget*>(fromAnsi(name));
}

} // namespace Platform::Ui
