/*
 * Checks windows on a live desktop by comparing two accounts of them: where style and font metrics
 * place each text, and which pixels the screen really shows. controlTexts gathers the shown texts
 * with their box, laid-out rectangle and colour, all in window coordinates; textsFit adds the
 * named value boxes and tests both accounts. standsCentred and inFront poll through waitFor, since
 * a window manager answers in its own time, and isFramed has to hold before they read the native
 * frame.
 */
#include "tests/common/DesktopCheck.h"

#include "platform/qt/WindowSupport.h"
#include "tests/common/ScreenCheck.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QThread>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace TestSupport {

namespace {

bool shownIn(const QWidget& widget, const QWidget& window)
{
    // isVisibleTo asks about the chain of parents below the window, so a control on a hidden page
    // is left out even if it was never hidden itself. A control without width or height has
    // nothing to show.
    return widget.isVisibleTo(&window) && widget.width() > 0 && widget.height() > 0;
}

QRect inWindow(const QWidget& widget, const QWidget& window, QRect rect)
{
    // mapTo needs `window` to be the widget itself or one of its ancestors. Both callers' lists
    // come from findChild or findChildren on that window, which ensures it.
    return rect.translated(widget.mapTo(&window, QPoint(0, 0)));
}

std::string describe(const QWidget& widget)
{
    return widget.objectName().isEmpty() ? std::string(widget.metaObject()->className())
                                         : widget.objectName().toStdString();
}

std::string describe(QRect r)
{
    // Written as size and then position: a rectangle 120 wide and 30 high at (8, 40) becomes
    // 120x30+8+40.
    std::ostringstream out;
    out << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
    return out.str();
}

// The rectangle a text takes when laid out in `box` by these flags.
QRect laidOut(const QFontMetrics& metrics, QRect box, int flags, const QString& text)
{
    // The result is not clipped to the box. A text too long for it yields a larger rectangle, and
    // that excess is what textsFit detects.
    return metrics.boundingRect(box, flags, text);
}

// Controls that cover what lies beneath them; a text running onto one of them is hidden or
// collides. Labels count by their text, plain containers not at all.
bool isSolid(const QWidget& widget)
{
    if (qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget) ||
        qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QAbstractSlider*>(&widget) ||
        qobject_cast<const QPlainTextEdit*>(&widget) || qobject_cast<const QGroupBox*>(&widget))
        return true;
    // QLabel derives from QFrame and has to be excluded here, or a label drawn as a line would
    // count twice, by its text and by its area. Of the other frames only separator lines block; a
    // framed panel is a container.
    if (const auto* frame = qobject_cast<const QFrame*>(&widget); frame && !qobject_cast<const QLabel*>(&widget))
        return frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine;
    return false;
}

bool related(const QWidget* a, const QWidget* b)
{
    // A control lies inside its group box by design, so parents and children are not obstacles to
    // one another.
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

int distance(QRgb a, QRgb b)
{
    // The largest difference of the three channels, from 0 to 255. (255, 0, 0) against (200, 30,
    // 0) gives 55, which still passes for text under the limit of 70 in textsFit.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

QColor textColour(const QWidget& control, QPalette::ColorRole role)
{
    // The active palette group is taken even while the window is inactive; only a disabled control
    // gets its own, usually greyer, colour. The pixel search depends on the colour that is really
    // drawn.
    return control.palette().color(control.isEnabled() ? QPalette::Active : QPalette::Disabled, role);
}

// The value a value box shows, where the box draws it: its contents less the two pixels
// that a line edit keeps clear on either side of its text.
ControlText valueText(QLineEdit& box, const QWidget& window)
{
    QStyleOptionFrame option;
    // The option is filled by hand with what the style needs to place the contents: frame width,
    // sunken state and the full rectangle. Without the frame width the text area would come out
    // too large.
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box).marginsRemoved(box.textMargins());
    const QRect area = contents.adjusted(2, 0, -2, 0);
    ControlText t;
    t.control = &box;
    t.text = box.text();
    t.box = inWindow(box, window, area);
    t.ink = inWindow(box, window, laidOut(QFontMetrics(box.font()), area, Qt::AlignLeft | Qt::AlignVCenter, t.text));
    t.colour = textColour(box, QPalette::Text);
    return t;
}

} // namespace

bool waitFor(const std::function<bool()>& done, int milliseconds)
{
    // The condition is tried before the deadline is looked at, so one that already holds succeeds
    // even with a wait of zero. Between tries events are handled, without which the window could
    // never change its state.
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(2);
    }
    // One more round after success, so that events queued along with the awaited change are
    // handled before the caller looks.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

bool isFramed(const QWidget& window)
{
    // The order protects the calls: the native handle is null until the window has been created,
    // and frame margins mean nothing before it is exposed.
    if (!window.isVisible() || !window.windowHandle() || !window.windowHandle()->isExposed())
        return false;
    const QMargins frame = window.windowHandle()->frameMargins();
    // All margins zero means that no window manager has framed the window yet. One side above zero
    // is enough, so a window with only a title bar passes.
    return !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
}

::testing::AssertionResult standsCentred(QWidget& window, const QString& name)
{
    // The full screen area, including any part reserved for task bars, is the measure for the
    // centre.
    const QRect screen = (window.screen() ? window.screen() : QGuiApplication::primaryScreen())->geometry();
    auto centred = [&] {
        const QRect frame = window.windowHandle()->frameGeometry();
        // Halving drops the fraction, hence the tolerance of one pixel. On a screen 1920 wide a
        // frame of 807 should start at (1920 - 807) / 2 = 556, and 555 to 557 pass.
        return std::abs(frame.left() - screen.left() - (screen.width() - frame.width()) / 2) <= 1 &&
               std::abs(frame.top() - screen.top() - (screen.height() - frame.height()) / 2) <= 1;
    };
    // Waits for the frame first, so that a desktop without a window manager is reported as such
    // and not as a badly placed window.
    if (!waitFor([&] { return isFramed(window); }))
        return ::testing::AssertionFailure() << name.toStdString() << ": no frame from a window manager (window "
                                             << describe(window.geometry()) << ")";
    // isFramed is asked again ahead of centred(), which uses the native handle without testing it.
    if (waitFor([&] { return isFramed(window) && centred(); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name.toStdString() << ": its frame stands at "
                                         << describe(window.frameGeometry()) << " on a screen of " << describe(screen)
                                         << ", not centred";
}

std::vector<ControlText> controlTexts(QWidget& window)
{
    std::vector<ControlText> texts;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!shownIn(*control, window))
            continue;
        ControlText t;
        t.control = control;
        const QFontMetrics metrics(control->font());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // Labels set to rich text are passed over, because plain font metrics cannot measure
            // markup.
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            const int margin = label->margin();
            const QRect box = label->contentsRect().adjusted(margin, margin, -margin, -margin);
            // Turns left and right around for a right-to-left layout, so the text is measured on
            // the side where it is drawn.
            int flags = static_cast<int>(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
            if (label->wordWrap())
                flags |= Qt::TextWordWrap;
            t.text = label->text();
            t.box = inWindow(*label, window, label->rect());
            t.ink = inWindow(*label, window, laidOut(metrics, box, flags, t.text));
            t.colour = textColour(*label, QPalette::WindowText);
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            if (button->text().isEmpty())
                continue;
            QRect box;
            // With the mnemonic flag the ampersand takes no width: "&Save" is measured as "Save".
            int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
            if (dynamic_cast<Platform::Ui::WrappingButton*>(button)) {
                // A wrapping button is measured by fixed insets in place of the style's contents:
                // a button of 80 by 30 leaves 74 by 26 for its wrapped text.
                box = button->rect().adjusted(3, 2, -3, -2);
                flags |= Qt::TextWordWrap;
            } else {
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            }
            t.text = button->text();
            t.box = inWindow(*button, window, box);
            t.ink = inWindow(*button, window, laidOut(metrics, box, flags, t.text));
            t.colour = textColour(*button, QPalette::ButtonText);
        } else if (auto* check = qobject_cast<QAbstractButton*>(control);
                   check && (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control))) {
            if (check->text().isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(check);
            option.text = check->text();
            // The style's contents rectangle begins beside the tick or radio mark, so the mark is
            // not taken for text.
            const QRect box = check->style()->subElementRect(qobject_cast<QCheckBox*>(control)
                                                                 ? QStyle::SE_CheckBoxContents
                                                                 : QStyle::SE_RadioButtonContents,
                                                             &option, check);
            t.text = check->text();
            t.box = inWindow(*check, window, box.intersected(check->rect()));
            t.ink = inWindow(*check, window,
                             laidOut(metrics, box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, t.text));
            t.colour = textColour(*check, QPalette::WindowText);
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            if (group->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.textAlignment = group->alignment();
            option.lineWidth = 1;
            const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                                               group);
            t.text = group->title();
            // The title may use the full width but only the strip at the top. With the title
            // ending in row 15 the height is 17, rows 0 to 16, one row more than the title.
            t.box = inWindow(*group, window, QRect(0, 0, group->width(), title.bottom() + 2));
            t.ink = inWindow(*group, window, laidOut(metrics, title, Qt::AlignCenter | Qt::TextShowMnemonic, t.text));
            t.colour = textColour(*group, QPalette::WindowText);
        } else {
            // Line edits, lists and the like give no entry here; textsFit adds the value boxes its
            // caller names.
            continue;
        }
        // What lies outside the window is not shown.
        t.box = t.box.intersected(window.rect());
        texts.push_back(t);
    }
    return texts;
}

::testing::AssertionResult textsFit(QWidget& window, const QString& name,
                                    std::initializer_list<const char*> wholeValues)
{
    // What the controls show now, on the screen.
    window.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    std::vector<ControlText> texts = controlTexts(window);
    std::ostringstream faults;
    for (const char* boxName : wholeValues) {
        auto* box = window.findChild<QLineEdit*>(Platform::Ui::fromAnsi(boxName));
        // An empty or hidden box counts as a fault, since a value that is not there would
        // otherwise pass unchecked.
        if (!box || !shownIn(*box, window) || box->text().isEmpty())
            faults << "\n  " << boxName << ": no value box showing a value";
        else
            texts.push_back(valueText(*box, window));
    }
    // Grabbed once, after the repaint and its events. The pixel checks below index this image with
    // window coordinates.
    const QImage screen = screenArea(window);

    // Whatever another control covers, of a text's own box.
    auto obstacles = [&](const ControlText& t) {
        // Two kinds of obstacle: the laid-out text of unrelated controls, and the whole area of
        // unrelated solid ones. A label thus blocks only where its text lies, not across its empty
        // remainder.
        std::vector<QRect> rects;
        for (const ControlText& other : texts)
            if (!related(other.control, t.control))
                rects.push_back(other.ink);
        for (QWidget* widget : window.findChildren<QWidget*>())
            if (shownIn(*widget, window) && isSolid(*widget) && !related(widget, t.control))
                rects.push_back(inWindow(*widget, window, widget->rect()));
        return rects;
    };

    for (const ControlText& t : texts) {
        const std::string control = describe(*t.control) + " \"" + t.text.toStdString() + "\"";
        // By the metrics: the text inside its box, a pixel of room for smoothing allowed...
        if (!t.box.contains(t.ink))
            faults << "\n  " << control << ": needs " << describe(t.ink) << ", its box is " << describe(t.box);
        // ...and clear of every other control.
        const QRect core = t.ink.adjusted(1, 1, -1, -1);
        for (const QRect& other : obstacles(t)) {
            if (core.intersects(other)) {
                faults << "\n  " << control << ": its text " << describe(t.ink) << " runs into " << describe(other);
                break;
            }
        }
        // On the screen: the text's pixels within what its neighbours leave of its box, and
        // none at that part's right or bottom edge, where a cut-off text would end.
        QRect visible = t.box.intersected(inWindow(*t.control, window, t.control->rect()));
        // A button's bevel is no text: its text is looked for where the font puts it.
        if (qobject_cast<QPushButton*>(t.control))
            visible = visible.intersected(t.ink.adjusted(-3, -3, 3, 3));
        for (const QRect& other : obstacles(t)) {
            if (!visible.intersects(other))
                continue;
            // Of the parts beside the other control, the largest.
            QRect best;
            // Invalid strips drop out. If the visible part spans columns 0 to 99 and rows 0 to 19
            // and a neighbour covers columns 60 to 99 at full height, only the left strip of 60 by
            // 20 is valid and wins.
            auto consider = [&best](QRect part) {
                if (part.isValid() && part.width() * part.height() > best.width() * best.height())
                    best = part;
            };
            consider(QRect(visible.topLeft(), QPoint(other.left() - 1, visible.bottom())));
            consider(QRect(visible.topLeft(), QPoint(visible.right(), other.top() - 1)));
            consider(QRect(QPoint(visible.left(), other.bottom() + 1), visible.bottomRight()));
            consider(QRect(QPoint(other.right() + 1, visible.top()), visible.bottomRight()));
            // Each neighbour cuts down what the last one left. Full cover leaves an empty
            // rectangle, which meets no further neighbour and is reported below as hidden.
            visible = best;
        }
        // Keeps the pixel reads inside the grabbed image.
        visible = visible.intersected(screen.rect());
        if (visible.isEmpty()) {
            faults << "\n  " << control << ": hidden by its neighbours";
            continue;
        }
        QRect found;
        bool atRight = false, atBottom = false;
        for (int y = visible.top(); y <= visible.bottom(); ++y) {
            for (int x = visible.left(); x <= visible.right(); ++x) {
                // The limit of 70 lets in pixels blended by font smoothing: for black text a grey
                // of 60 counts, one of 90 does not.
                if (distance(screen.pixel(x, y), t.colour.rgb()) > 70)
                    continue;
                found |= QRect(x, y, 1, 1);
                atRight = atRight || x == visible.right();
                atBottom = atBottom || y == visible.bottom();
            }
        }
        if (found.isEmpty())
            faults << "\n  " << control << ": no text on the screen in " << describe(visible);
        else if ((atRight && visible.right() < t.ink.right()) || (atBottom && visible.bottom() < t.ink.bottom()))
            faults << "\n  " << control << ": on the screen its text is cut at the edge of " << describe(visible);
        else if (!qobject_cast<QPushButton*>(t.control) &&
                 (found.left() < t.ink.left() - 3 || found.right() > t.ink.right() + 3))
            faults << "\n  " << control << ": on the screen its text lies at " << describe(found)
                   << ", beyond its place by the font " << describe(t.ink);
    }
    if (faults.str().empty())
        return ::testing::AssertionSuccess();
    // The picture is kept only on failure, under a path relative to the working directory unless
    // the name carries its own.
    screen.save(name + QStringLiteral("-texts.png"));
    return ::testing::AssertionFailure() << name.toStdString() << " (font " << window.font().family().toStdString()
                                         << "), see " << name.toStdString() << "-texts.png:" << faults.str();
}

::testing::AssertionResult inFront(QWidget& window, const QString& name)
{
    if (!waitFor([&] { return window.isActiveWindow() && isFramed(window); }))
        return ::testing::AssertionFailure() << name.toStdString() << ": not the active window";
    // The window manager may still be placing it.
    waitFor(
        [&] {
            const QImage screen = screenArea(window), own = ownRendering(window);
            // Pictures of different size cannot be compared pixel by pixel; this try fails and the
            // next one grabs both anew.
            if (screen.size() != own.size())
                return false;
            long differing = 0;
            for (int y = 0; y < own.height(); ++y)
                for (int x = 0; x < own.width(); ++x)
                    if (distance(screen.pixel(x, y), own.pixel(x, y)) > 16)
                        ++differing;
            // One pixel in 500 may differ: a window of 400 by 300 has 120000 pixels and is let
            // through with up to 240 of them off by more than 16.
            return differing <= own.width() * own.height() / 500;
        },
        1000);
    // The outcome of the wait is not used. After a second at most the verdict is left to
    // showsOnScreen, and the frame's place is added to its message.
    return showsOnScreen(&window, name) << " (its frame at " << describe(window.windowHandle()->frameGeometry()) << ")";
}

void saveScreenShot(const QString& name)
{
    const char* folder = std::getenv("TORMEL_DESKTOP_SHOTS");
    // Without a folder in the environment, or with an empty one, no picture is taken, so ordinary
    // runs leave no files behind.
    if (!folder || !*folder)
        return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(folder) + QStringLiteral("/") + name +
                                                         QStringLiteral(".png"));
}

} // namespace TestSupport
