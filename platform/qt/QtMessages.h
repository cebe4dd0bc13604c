#pragma once
// Message boxes shown with QMessageBox, with exactly the given title.
#include "platform/Messages.h"

class QWidget;

namespace Platform::Ui {

class QtMessages final : public Messages {
public:
    explicit QtMessages(QWidget* parent = nullptr) : m_parent(parent) {}
    MessageAnswer show(const std::string& text, const std::string& title, MessageIcon icon,
                       MessageButtons buttons = MessageButtons::Ok) override;

private:
    QWidget* m_parent;
};

} // namespace Platform::Ui
