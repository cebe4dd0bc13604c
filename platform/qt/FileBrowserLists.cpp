/*
 * These lists let the user pick a drive, a folder and a file, and run a stored handler, if one is
 * set, when the user acts. Nothing here links one list to another: an owner has to pass a new
 * drive or folder on from the handlers. Paths go through cleanPath before they are listed, stored
 * or looked up, so that plain string comparison works. Folder rows carry their full path in an
 * item role, because their text is indented. The file list reads the disk only in refresh, so
 * later changes there do not show until it runs again.
 */
#include "FileBrowserLists.h"

#include "platform/qt/QtText.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace Platform::Ui {

namespace {

constexpr int kPathRole = Qt::UserRole;

QString cleanPath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent)
{
    QStringList drives;
    for (const QFileInfo& root : QDir::drives())
        drives << cleanPath(root.absoluteFilePath());
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid())
            drives << cleanPath(volume.rootPath());
    // The file-system root can come from both loops; the cleaned spelling makes the two strings
    // equal, so one of them goes.
    drives.removeDuplicates();
    std::sort(drives.begin(), drives.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    addItems(drives);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // setDrive does not reach the handler.
    connect(this, &QComboBox::activated, this, [this] {
        if (m_onChanged)
            m_onChanged();
    });
}

QString DriveListBox::drive() const
{
    return currentText();
}

bool DriveListBox::setDrive(const QString& drive)
{
    if (drive.isEmpty())
        return false;
    // findText compares the whole text, case included, so the argument is cleaned as the rows
    // were: "/mnt/data/" finds "/mnt/data".
    const int at = findText(cleanPath(drive));
    if (at < 0)
        return false;
    setCurrentIndex(at);
    return true;
}

QString DriveListBox::driveOf(const QString& path)
{
    const QStorageInfo volume(path);
    if (volume.isValid())
        return cleanPath(volume.rootPath());
    return QDir::rootPath();
}

bool DriveListBox::isReady(const QString& drive)
{
    const QFileInfo root(drive);
    return !drive.isEmpty() && root.isDir() && root.isReadable() && QDir(drive).isReadable();
}

FolderListBox::FolderListBox(QWidget* parent) : QListWidget(parent)
{
    // setPath destroys the rows, this item among them, so the path is copied out first and the
    // item must not be touched afterwards.
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (item == nullptr || !setPath(item->data(kPathRole).toString()))
            return;
        if (m_onChanged)
            m_onChanged();
    });
}

bool FolderListBox::setPath(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable())
        return false;
    m_path = cleanPath(path);
    clear();

    // The folders from the root down, each indented one step further, then the subfolders.
    QStringList chain;
    // For "/home/ann" the chain is "/", "/home", "/home/ann", indented by 0, 2 and 4 spaces; depth
    // then stands at 3, so subfolders get 6.
    for (QDir dir(m_path);;) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& folder : chain) {
        // A root has an empty file name, so its whole path is shown instead.
        const QString name = depth == 0 ? folder : QFileInfo(folder).fileName();
        auto* item = new QListWidgetItem(QString(qsizetype{depth} * 2, QLatin1Char(' ')) + name, this);
        item->setData(kPathRole, folder);
        ++depth;
    }
    // This has to come before the subfolders are added, while the last row is still the current
    // folder.
    setCurrentRow(count() - 1);
    const QDir current(m_path);
    for (const QFileInfo& sub :
         current.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(QString(qsizetype{depth} * 2, QLatin1Char(' ')) + sub.fileName(), this);
        item->setData(kPathRole, cleanPath(sub.absoluteFilePath()));
    }
    return true;
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this] {
        if (m_onClicked)
            m_onClicked();
    });
}

void FileListBox::setPattern(const QString& pattern)
{
    // An empty pattern leaves no name filters, and QDir then lists files of any name.
    m_patterns = pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    refresh();
}

void FileListBox::setFolder(const QString& folder)
{
    m_folder = folder.isEmpty() ? QString() : cleanPath(folder);
    refresh();
}

void FileListBox::refresh()
{
    clear();
    if (m_folder.isEmpty())
        return;
    QDir dir(m_folder);
    dir.setNameFilters(m_patterns);
    // Without QDir::CaseSensitive the pattern matches "DEMO.BGL" and "demo.bgl" alike.
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    addItems(dir.entryList());
}

std::size_t FileListBox::entryCount() const
{
    return static_cast<std::size_t>(count());
}

std::string FileListBox::entry(std::size_t index) const
{
    if (index >= entryCount())
        return {};
    return toAnsi(item(static_cast<int>(index))->text());
}

std::string FileListBox::clickedFileName() const
{
    const QListWidgetItem* current = currentItem();
    return current ? toAnsi(current->text()) : std::string();
}

} // namespace Platform::Ui
