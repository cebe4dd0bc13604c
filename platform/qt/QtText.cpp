#include "QtText.h"

#include "platform/Text.h"

namespace Platform::Ui {

QString fromAnsi(std::string_view ansi)
{
    // One UTF-16 unit for each byte: the code page has no character beyond 0xFFFF.
    QString text(static_cast<qsizetype>(ansi.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : ansi)
        *out++ = QChar(static_cast<char16_t>(ansiCodePoint(static_cast<unsigned char>(c))));
    return text;
}

std::string toAnsi(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return utf8ToAnsi(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace Platform::Ui
