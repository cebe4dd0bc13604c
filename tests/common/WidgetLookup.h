#pragma once
// Finding windows and controls in window tests, by their form and control names.
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace TestSupport {

// The top-level window with this form name ("Form3"); with shownOnly, one that is not hidden.
inline QWidget* topLevel(const char* name, bool shownOnly = false)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && !(shownOnly && w->isHidden()))
            return w;
    return nullptr;
}

// The control of a window by its numbered name ("Command1"); a missing window or control
// fails the test and gives null.
template <class T>
T* child(QWidget* window, const char* name)
{
    EXPECT_NE(window, nullptr) << name;
    if (!window)
        return nullptr;
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Lets windows closed with deferred deletion go, then the pending events run.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace TestSupport
