#include "WindowSupport.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMargins>
#include <QPalette>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QWindow>

#include <algorithm>
#include <map>

namespace Platform::Ui {

QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height)
{
    return place(new QLabel(fromAnsi(text), parent), name, left, top, width, height);
}

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
}

QPushButton* button(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height)
{
    return place(new WrappingButton(fromAnsi(text), parent), name, left, top, width, height);
}

void fitText(QLabel& label)
{
    const QFontMetrics metrics(label.font());
    const int margins = 2 * label.margin() + label.contentsMargins().left() + label.contentsMargins().right();
    if (label.wordWrap()) {
        const int height = metrics
                               .boundingRect(QRect(0, 0, label.width() - margins, 10000),
                                             Qt::TextWordWrap | static_cast<int>(label.alignment()), label.text())
                               .height() +
                           2 * label.margin() + label.contentsMargins().top() + label.contentsMargins().bottom();
        if (height > label.height())
            label.resize(label.width(), height);
        return;
    }
    const int width = metrics.horizontalAdvance(label.text()) + margins + 1;
    if (width > label.width())
        label.resize(width, label.height());
}

void fitText(QPushButton& button)
{
    const QFontMetrics metrics(button.font());
    const QRect area = button.rect().adjusted(3, 2, -3, -2);
    const int height = metrics
                           .boundingRect(QRect(0, 0, area.width(), 10000),
                                         Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, button.text())
                           .height() +
                       4;
    if (height > button.height())
        button.resize(button.width(), height);
}

void fitValue(QLineEdit& box, const QString& longest)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box).marginsRemoved(box.textMargins());
    // A line edit keeps two pixels clear on either side of its text, and scrolls a text that
    // needs a pixel more than the room left; the letters' ink may reach beyond their advance.
    const int room = contents.width() - 2 * 2;
    const QFontMetrics metrics(box.font());
    const int needed = std::max(metrics.horizontalAdvance(longest) + 1,
                                metrics.boundingRect(QRect(0, 0, 10000, box.height()), Qt::AlignLeft, longest).width());
    if (needed > room)
        box.resize(box.width() + needed - room, box.height());
}

void fitTexts(QWidget& window)
{
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->parentWidget() && !label->parentWidget()->layout())
            fitText(*label);
    for (WrappingButton* wrapping : window.findChildren<WrappingButton*>())
        if (wrapping->parentWidget() && !wrapping->parentWidget()->layout())
            fitText(*wrapping);
}

void keepClearOf(QLabel& label, const QLabel& left)
{
    const int textEnd = left.x() + left.contentsMargins().left() + left.margin() +
                        QFontMetrics(left.font()).horizontalAdvance(left.text()) + 4;
    if (label.x() < textEnd && label.x() >= left.x())
        label.move(textEnd, label.y());
}

QString qtPath(const std::filesystem::path& path)
{
    const std::u8string u8 = path.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(u8.data()), static_cast<qsizetype>(u8.size()));
}

namespace {

// The frame that the window manager gave the last framed window of each kind: a window
// about to be shown for the first time is placed with it, so that it rarely has to move
// once its own frame is known.
QMargins& lastFrame(Qt::WindowFlags flags)
{
    static std::map<int, QMargins> frames;
    return frames[static_cast<int>(flags.toInt())];
}

// The frame as the window system has it now (the widget's own copy may lag behind). While
// the window manager is still framing the window the window system can answer nonsense
// (negative margins, the window's own size): that counts as no frame yet.
QMargins frameOf(const QWidget& window)
{
    if (!window.isVisible() || !window.windowHandle())
        return {};
    const QMargins frame = window.windowHandle()->frameMargins();
    const auto plausible = [](int margin) { return margin >= 0 && margin <= 200; };
    if (!plausible(frame.left()) || !plausible(frame.top()) || !plausible(frame.right()) || !plausible(frame.bottom()))
        return {};
    return frame;
}

void moveFrameToCentre(QWidget& window, const QMargins& frame)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window.size().grownBy(frame);
    const QPoint corner(area.left() + (area.width() - size.width()) / 2,
                        area.top() + (area.height() - size.height()) / 2);
    // A shown window is placed by its frame's corner, as the window system has it; one not
    // shown yet by move(), which places the frame's corner too.
    if (QWindow* handle = window.isVisible() ? window.windowHandle() : nullptr) {
        if (handle->framePosition() != corner)
            handle->setFramePosition(corner);
    } else {
        window.move(corner);
    }
}

// The frame is known only once the window manager has framed the shown window: centres
// the window again then, once.
class CentreWhenFramed final : public QObject {
public:
    explicit CentreWhenFramed(QWidget& window) : QObject(&window)
    {
        setObjectName(kName);
        window.installEventFilter(this);
    }
    static constexpr const char* kName = "centreWhenFramed";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isVisible())
            return false;
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
        case QEvent::WindowActivate:
            break;
        default:
            return false;
        }
        const QMargins frame = frameOf(*window);
        if (frame.isNull())
            return false;
        lastFrame(window->windowFlags()) = frame;
        window->removeEventFilter(this);
        deleteLater();
        moveFrameToCentre(*window, frame);
        return false;
    }
};

} // namespace

void centreOnScreen(QWidget& window)
{
    if (window.isVisible() && !frameOf(window).isNull()) {
        moveFrameToCentre(window, frameOf(window));
        return;
    }
    moveFrameToCentre(window, lastFrame(window.windowFlags()));
    if (window.findChild<QObject*>(fromAnsi(CentreWhenFramed::kName), Qt::FindDirectChildrenOnly) == nullptr)
        new CentreWhenFramed(window);
}

void setTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget.setPalette(palette);
}

} // namespace Platform::Ui
