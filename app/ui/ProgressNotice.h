#pragma once
// "TORMEL 2000 (Version 1.1)" progress notice ("Form22") of the weather writers, which at
// the end of a flight-plan run turns into the closing notice whose OK ends the program;
// and "PLEASE WAIT!" ("Form12", in WaitNotice.h). The loaders are the ports the core
// talks to: they load a window when it is first touched and unload it on close.
#include "state/NoticePorts.h"

#include <QPointer>
#include <QWidget>

class QCloseEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace App::Ui {

class Shell;

class ProgressNotice final : public QWidget {
public:
    explicit ProgressNotice(Shell& shell);

    void setAreaLine(const QString& line);
    void setProgressText(const QString& text);
    void finish(); // the closing notice's texts and button (its OK ends the program); the loader shows it

    QString areaLine() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Shell& m_shell;
    bool m_finished = false; // the closing notice: leaving it ends the program
    QLabel* m_progress;      // Label2
    QPlainTextEdit* m_area;  // Text1
    QLabel* m_closing;       // Label1
    QPushButton* m_ok;       // Command1
};

class ProgressNoticeLoader final : public State::ProgressNoticePort {
public:
    explicit ProgressNoticeLoader(Shell& shell) : m_shell(shell) {}
    void show() override;
    void setAreaLine(const std::string& line) override;
    void setProgressText(const std::string& text) override;
    void finish() override;
    void close() override;

    ProgressNotice* window() const { return m_window.data(); }

private:
    ProgressNotice& load();

    Shell& m_shell;
    QPointer<ProgressNotice> m_window;
};

} // namespace App::Ui
