/*
 * Checks the Qt side of the platform layer with real widgets: message boxes, leaving a handler,
 * quitting, painting and code page text. Nested calls set the order of work: a modal box holds its
 * caller until it is answered, so the answering click is queued on a zero timer before the box is
 * shown. The pump tests use the same timer to tell queued work from work already done. The text
 * tests compare against UTF-8 bytes written out by hand or made by ansiToUtf8.
 */
#include "platform/qt/QtAppExit.h"
#include "platform/qt/QtEventPump.h"
#include "platform/qt/QtMessages.h"
#include "platform/qt/QtText.h"
#include "platform/Text.h"
#include "tests/common/PlatformFakes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Platform;

TEST(QtMessages, ShowsExactTitleTextIconAndReturnsTheAnswer)
{
    Ui::QtMessages messages;
    struct Case {
        std::string title;
        MessageIcon icon;
        QMessageBox::Icon qtIcon;
    };
    const Case cases[] = {
        {"", MessageIcon::Exclamation, QMessageBox::Warning},
        {"TORMEL 2000 (Version 1.1)", MessageIcon::Information, QMessageBox::Information},
        {"ERROR!", MessageIcon::Critical, QMessageBox::Critical},
    };
    for (const auto& c : cases) {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Queued before show, which returns only once the box is answered. The box's own event
        // loop runs the lambda, so the locals it captures by reference are still alive. The title,
        // text and icon are copied out here because the click ends the box.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(messages.show("M\xFC"
                                "nchen",
                                c.title, c.icon),
                  MessageAnswer::Ok);
        EXPECT_EQ(title.toStdString(), c.title);
        // The one byte FC must arrive as the single character U+00FC, which UTF-8 writes as C3 BC.
        EXPECT_EQ(text, QString::fromUtf8("M\xC3\xBCnchen"));
        EXPECT_EQ(icon, c.qtIcon);
    }

    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(messages.show("Sure?", "", MessageIcon::Question, MessageButtons::YesNo), MessageAnswer::No);
}

TEST(QtAppExit, HandlerStopsAtProgramEnd)
{
    int reached = 0;
    RecordingAppExit exit;
    // False means the handler was cut short: endNow leaves it before the second increment, so the
    // count stays at 1. A handler that runs to its end gives true.
    EXPECT_FALSE(Ui::runHandler([&] {
        ++reached;
        exit.endNow();
        ++reached;
    }));
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(Ui::runHandler([&] { ++reached; }));
    EXPECT_EQ(reached, 2);
}

TEST(QtAppExit, SaysOnceTheProgramHasBeenAskedToEnd)
{
    Ui::QtAppExit exit;
    EXPECT_FALSE(exit.quitRequested());
    QWidget window;
    // Shown first, as a window that was never visible would pass the last check without quit doing
    // anything.
    window.show();
    exit.quit();
    EXPECT_TRUE(exit.quitRequested());
    EXPECT_FALSE(window.isVisible());
}

// Counts the paints of a window.
class PaintCounter final : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(QtEventPump, RepaintsTheWindowAndRunsPendingEventsOnce)
{
    PaintCounter window;
    window.resize(100, 50);
    window.show();
    // Lets the paint caused by show happen now, so that it is not counted in the first pass of the
    // loop.
    QCoreApplication::processEvents();
    for (const auto events : {Ui::QtEventPump::Events::AllEvents, Ui::QtEventPump::Events::PaintOnly}) {
        Ui::QtEventPump pump(window, events);
        // Read again in each pass, since the counter runs on across both event modes.
        const int before = window.paints;
        pump.repaint();
        EXPECT_EQ(window.paints, before + 1);

        // A click queued by the window's own handler, run at the pass's event step and not before.
        int ran = 0;
        // A zero timer still waits for event processing, so ran is 0 until the pump's event step.
        // It must fire in PaintOnly mode too.
        QTimer::singleShot(0, &window, [&] { ++ran; });
        EXPECT_EQ(ran, 0);
        pump.runPendingEvents();
        EXPECT_EQ(ran, 1);
        // The timer was single-shot: a second step finds nothing left and the count stays at 1.
        pump.runPendingEvents();
        EXPECT_EQ(ran, 1);
    }
    // On the heap, so that the window can be destroyed while the pump that was given it lives on.
    auto* gone = new PaintCounter;
    Ui::QtEventPump pump(*gone);
    delete gone;
    pump.repaint(); // the window has been destroyed: nothing to draw
}

TEST(QtText, ConvertsTheCodePage)
{
    EXPECT_EQ(Ui::fromAnsi("\x80 \xE9"), QString::fromUtf8("\xE2\x82\xAC \xC3\xA9"));
    // Every byte, the five unassigned ones and NUL included, as the UTF-8 text gives it, and back.
    std::string all;
    // The counter is an int because a char could not reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = ansiToUtf8(all);
    // The length is passed along because the text starts with NUL; read as a C string it would be
    // empty.
    EXPECT_EQ(Ui::fromAnsi(all), QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    EXPECT_EQ(Ui::toAnsi(Ui::fromAnsi(all)), all);
    // U+4E2D has no place in the code page and becomes a question mark, while the letter before it
    // shrinks from two bytes to one.
    EXPECT_EQ(Ui::toAnsi(QString::fromUtf8("\xC3\xA9\xE4\xB8\xAD")), "\xE9?");
}
