#pragma once
// Window tests on a real display: what the screen shows where a window stands, grabbed
// from the display server, against what the window renders by itself. A window that the
// window system never drew shows the pixels of whatever lies beneath it instead.
#include <QImage>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace TestSupport {

// The screen's pixels in the window's area (its inside, without the frame).
QImage screenArea(const QWidget& window);

// What the window draws by itself, at the same size.
QImage ownRendering(QWidget& window);

// Pixels of `image` in this colour, give or take a little for smoothed text.
int pixelsOfColour(const QImage& image, QColor colour);

// Success when the screen shows the window as it renders itself: at most `tolerance` of
// its pixels differ. On a failure both pictures are saved beside the test ("<name>-screen.png",
// "<name>-own.png") for a look.
::testing::AssertionResult showsOnScreen(QWidget* window, const QString& name, double tolerance = 0.002);

// Lets paint and expose events run until the window is on the screen (at most five seconds, as
// a window manager may take its time).
bool waitUntilExposed(QWidget& window);

} // namespace TestSupport
