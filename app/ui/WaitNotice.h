#pragma once
// "PLEASE WAIT!" ("Form12"), shown while airport information is read from scenery files.
// The user cannot close it.
#include "state/NoticePorts.h"

#include <QPointer>
#include <QWidget>

namespace App::Ui {

class WaitNotice final : public QWidget {
public:
    WaitNotice();
};

class WaitNoticeLoader final : public State::WaitNoticePort {
public:
    void show() override; // load and show; returns once it stands on the screen with its text
    void close() override;
    WaitNotice* window() const { return m_window.data(); }

private:
    QPointer<WaitNotice> m_window;
};

} // namespace App::Ui
