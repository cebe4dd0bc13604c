#pragma once
// The drive, folder and file lists of the old platform's file windows. Drives are the
// file-system roots and mount points; a folder list shows the folders from the root down
// to the current one and then its subfolders; a file list shows the files of one folder
// that match a pattern such as "*.bgl;*.tml", without regard to case. Setting a list from
// code runs no handler; only the user's changes do. Paths are real paths.
#include <QComboBox>
#include <QListWidget>

#include <cstddef>
#include <functional>
#include <string>

namespace Platform::Ui {

class DriveListBox final : public QComboBox {
public:
    explicit DriveListBox(QWidget* parent = nullptr);

    QString drive() const; // the root path shown, "/" or "/mnt/data"
    // Shows the drive; false (nothing changes) when it is not in the list.
    bool setDrive(const QString& drive);
    // The drive (root or mount point) that holds `path`.
    static QString driveOf(const QString& path);
    // False when the drive cannot be read ("Drive is not ready").
    static bool isReady(const QString& drive);

    // The user picked a drive.
    void setOnChanged(std::function<void()> handler) { m_onChanged = std::move(handler); }

private:
    std::function<void()> m_onChanged;
};

class FolderListBox final : public QListWidget {
public:
    explicit FolderListBox(QWidget* parent = nullptr);

    QString path() const { return m_path; }
    // Shows the folder; false (nothing changes) when it does not exist or cannot be read.
    bool setPath(const QString& path);

    // The user opened a folder of the list (double click or Enter); path() is the new one.
    void setOnChanged(std::function<void()> handler) { m_onChanged = std::move(handler); }

private:
    QString m_path;
    std::function<void()> m_onChanged;
};

class FileListBox final : public QListWidget {
public:
    explicit FileListBox(QWidget* parent = nullptr);

    void setPattern(const QString& pattern); // "*.bgl;*.tml"
    void setFolder(const QString& folder);   // lists its files again
    QString folder() const { return m_folder; }
    void refresh();

    std::size_t entryCount() const;
    std::string entry(std::size_t index) const; // Windows code page; empty past the end
    std::string clickedFileName() const;        // the current entry; empty when none

    // The user clicked a file; clickedFileName() names it.
    void setOnClicked(std::function<void()> handler) { m_onClicked = std::move(handler); }

private:
    QString m_folder;
    QStringList m_patterns;
    std::function<void()> m_onClicked;
};

} // namespace Platform::Ui
