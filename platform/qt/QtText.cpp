#include "QtText.h"

#include "platform/Text.h"

namespace Platform::Ui {

QString fromAnsi(std::string_view ansi)
{
    const std::string utf8 = ansiToUtf8(ansi);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toAnsi(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return utf8ToAnsi(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace Platform::Ui
