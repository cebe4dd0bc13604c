#pragma once
// Finding windows and controls in window tests, by their form and control names, and
// the user's clicks on them.
#include "platform/qt/WindowSupport.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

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

// A click on a button of the window, which must be enabled.
inline void clickButton(QWidget* window, const char* button)
{
    auto* b = child<QPushButton>(window, button);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled()) << button;
    b->click();
}

// A click on the line of a list that reads `text` (blanks around it aside), or with
// startsWith the first that begins with it: the line becomes the current one, then the click.
inline void clickLine(QWidget* window, const char* list, const QString& text, bool startsWith = false)
{
    auto* box = child<QListWidget>(window, list);
    ASSERT_NE(box, nullptr);
    for (int i = 0; i < box->count(); ++i) {
        const QString line = box->item(i)->text();
        if (startsWith ? line.startsWith(text) : line == text || line.trimmed() == text) {
            box->setCurrentRow(i);
            emit box->itemClicked(box->item(i));
            return;
        }
    }
    ADD_FAILURE() << "no line " << text.toStdString();
}

// A double click on the folder that the folder list "Dir2" shows as `name`.
inline void openFolder(QWidget* window, const QString& name)
{
    auto* folders = child<QListWidget>(window, "Dir2");
    ASSERT_NE(folders, nullptr);
    for (int i = 0; i < folders->count(); ++i) {
        if (folders->item(i)->text().trimmed() == name) {
            emit folders->itemActivated(folders->item(i));
            return;
        }
    }
    ADD_FAILURE() << "no folder " << name.toStdString();
}

// Opens a folder of the setup's folder list "Dir1" as the user does: its entry if the list
// shows it, else first the deepest folder above it that the list shows.
inline void openFolderAt(QWidget* window, const std::filesystem::path& folder)
{
    auto* list = child<QListWidget>(window, "Dir1");
    ASSERT_NE(list, nullptr);
    const QString wanted = Platform::Ui::qtPath(folder);
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->data(Qt::UserRole).toString() == wanted) {
            emit list->itemActivated(list->item(i));
            return;
        }
    }
    ASSERT_TRUE(folder.has_parent_path() && folder.parent_path() != folder) << folder;
    openFolderAt(window, folder.parent_path());
    openFolderAt(window, folder);
}

// Lets windows closed with deferred deletion go, then the pending events run.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace TestSupport
