#pragma once
// Window tests on a desktop: a window manager frames the windows and the system gives the
// fonts. Where a window stands with its frame, whether each text of its controls fits its
// box with the font it really has, and whether it is the top window on the screen.
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace TestSupport {

// Lets the events run until `done` holds or `milliseconds` have passed; true when it holds.
bool waitFor(const std::function<bool()>& done, int milliseconds = 3000);

// The window is exposed and the window manager has given it its frame.
bool isFramed(const QWidget& window);

// Waits until the window is framed on the screen, then until its frame stands centred;
// success when it does, with the frame's place and size otherwise.
::testing::AssertionResult standsCentred(QWidget& window, const QString& name);

// One text of a control, as the control's font lays it out in its box (window coordinates).
struct ControlText {
    QWidget* control = nullptr;
    QString text;
    QRect box; // where the control may draw its text
    QRect ink; // where the text lies, placed by the control's alignment
    QColor colour;
};

// The texts of the window's shown labels, buttons, check boxes and frames.
std::vector<ControlText> controlTexts(QWidget& window);

// Success when every shown text of the window fits its box with the system's font and keeps
// clear of every other control, both by the font's metrics and on the screen: the text's
// pixels lie where the metrics put it and do not reach the edge of what is left of its box.
// Value boxes named in `wholeValues` (a report's kind, whose every letter counts) are checked
// the same way with the value they show; a value box not named may show only the start of its value.
// On a failure the screen's picture of the window is saved as "<name>-texts.png".
::testing::AssertionResult textsFit(QWidget& window, const QString& name,
                                    std::initializer_list<const char*> wholeValues = {});

// Success when the window is the active window and the screen shows it as it renders
// itself, so that no other window covers any part of it.
::testing::AssertionResult inFront(QWidget& window, const QString& name);

// With TORMEL_DESKTOP_SHOTS set to a folder, saves the whole screen there as "<name>.png".
void saveScreenShot(const QString& name);

} // namespace TestSupport
