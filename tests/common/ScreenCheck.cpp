/*
 * Checks that a window really appears on the screen by comparing a grab of the screen with the
 * picture the widget renders of itself. A test would normally call `waitUntilExposed` first, which
 * runs events until the window system has exposed the window, and then `showsOnScreen`, which runs
 * no event loop while it looks. All pictures are brought to one pixel format, so they can be
 * compared channel by channel.
 */
#include "tests/common/ScreenCheck.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <cstdlib>

namespace TestSupport {

namespace {

// Each channel may differ by up to `within`, inclusive; alpha is ignored.
bool near(QRgb a, QRgb b, int within)
{
    return std::abs(qRed(a) - qRed(b)) <= within && std::abs(qGreen(a) - qGreen(b)) <= within &&
           std::abs(qBlue(a) - qBlue(b)) <= within;
}

} // namespace

QImage screenArea(const QWidget& window)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // Grabbing window 0 takes the whole screen, with offsets counted from that screen's corner. On
    // a second screen starting at x = 1920, a window at global x = 2000 is therefore grabbed from
    // 80.
    const QPoint at = window.mapToGlobal(QPoint(0, 0)) - screen->geometry().topLeft();
    return screen->grabWindow(0, at.x(), at.y(), window.width(), window.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage ownRendering(QWidget& window)
{
    // Renders the widget itself, so the picture is the same when another window covers it.
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts pixels within 40 per channel of the colour, so slightly blended edges of text or lines
// count too.
int pixelsOfColour(const QImage& image, QColor colour)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (near(rgb.pixel(x, y), colour.rgb(), 40))
                ++count;
    return count;
}

::testing::AssertionResult showsOnScreen(QWidget* window, const QString& name, double tolerance)
{
    if (window == nullptr)
        return ::testing::AssertionFailure() << name.toStdString() << ": no such window";
    if (!window->isVisible())
        return ::testing::AssertionFailure() << name.toStdString() << ": the window is not shown";
    // The window manager maps, frames and stacks the window in its own time; the screen is
    // looked at again for a moment, without letting this program's events run, so that a
    // window that the program has not drawn stays undrawn.
    const QImage own = ownRendering(*window);
    const QDeadlineTimer settling(1000);
    QImage screen;
    long differing = 0;
    for (;;) {
        screen = screenArea(*window);
        // Checked before the pixel loop, which reads both pictures at the same coordinates.
        if (screen.size() != own.size())
            return ::testing::AssertionFailure()
                   << name.toStdString() << ": the screen area is " << screen.width() << "x" << screen.height()
                   << ", the window " << own.width() << "x" << own.height();
        // Each round counts afresh on a new grab, so only the last look decides.
        differing = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x)
                if (!near(screen.pixel(x, y), own.pixel(x, y), 16))
                    ++differing;
        // `tolerance` is a share of the area: 0.01 on a 200 by 100 window allows 200 differing
        // pixels. The time limit is tested after the comparison, so there is at least one full
        // look.
        if (static_cast<double>(differing) <= tolerance * own.width() * own.height() || settling.hasExpired())
            break;
        QThread::msleep(10);
    }
    const double share = static_cast<double>(differing) / (static_cast<double>(own.width()) * own.height());
    if (share <= tolerance)
        return ::testing::AssertionSuccess();
    // The pictures are written only on failure, with `name` as the start of the file path.
    screen.save(name + QStringLiteral("-screen.png"));
    own.save(name + QStringLiteral("-own.png"));
    return ::testing::AssertionFailure() << name.toStdString() << ": " << differing << " of "
                                         << own.width() * own.height()
                                         << " pixels on the screen differ from the window's own rendering (see "
                                         << name.toStdString() << "-screen.png and " << name.toStdString()
                                         << "-own.png)";
}

bool waitUntilExposed(QWidget& window)
{
    const QDeadlineTimer deadline(5000);
    // The handle is null until the widget has a native window, so it is tested first.
    auto exposed = [&window] { return window.windowHandle() && window.windowHandle()->isExposed(); };
    while (!exposed() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    // One more pass handles events still queued after the exposure, such as painting. The state is
    // then read again, as those events may have changed it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return exposed();
}

} // namespace TestSupport
