#pragma once
// "Help for TORMEL 2000 (Version 1.1) " ("Form15"): the lines of one help topic of "hi.lfe".
#include <QWidget>

class QPlainTextEdit;

namespace State {
struct ProgramState;
struct Services;
} // namespace State

namespace App::Ui {

class HelpViewer final : public QWidget {
public:
    // Loading shows the topic in state.runState.helpTopic.
    HelpViewer(const State::ProgramState& state, const State::Services& services);

    QString text() const;

private:
    QPlainTextEdit* m_text;
};

} // namespace App::Ui
