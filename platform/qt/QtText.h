#pragma once
// Where core text (Windows-1252 bytes) meets Qt.
#include <QString>

#include <string>
#include <string_view>

namespace Platform::Ui {

QString fromAnsi(std::string_view ansi);
std::string toAnsi(const QString& text);

} // namespace Platform::Ui
