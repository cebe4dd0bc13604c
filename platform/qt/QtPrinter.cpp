/*
 * Prints lines as one job, either to the default printer or, when a file name was given, to a PDF.
 * The target must be set before the painter begins, since that starts the job.
 */
#include "QtPrinter.h"

#include "platform/qt/QtText.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace Platform::Ui {

bool QtPrinter::printJob(const std::vector<std::string>& lines)
{
    QPrinter printer(QPrinter::HighResolution);
    if (m_pdfFile.isEmpty()) {
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (defaultPrinter.isNull())
            return false;
        printer.setPrinterName(defaultPrinter.printerName());
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_pdfFile);
    }
    printer.setDocName(QStringLiteral("TORMEL 2000"));

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(10.0);
    painter.setFont(font);
    // Measured against the printer, because its resolution differs from the screen's and y counts
    // in its pixels.
    const QFontMetrics metrics(painter.font(), &printer);
    const int lineHeight = metrics.lineSpacing();
    const QRect page = painter.viewport();
    int y = metrics.ascent();
    for (const std::string& line : lines) {
        // y is a baseline. With height 1000, ascent 80 and line height 100, the tenth line sits at
        // 980; the eleventh would be at 1080 and starts a new page.
        if (y > page.height() && lineHeight > 0) {
            if (!printer.newPage())
                break;
            y = metrics.ascent();
        }
        painter.drawText(0, y, fromAnsi(line));
        y += lineHeight;
    }
    return painter.end();
}

} // namespace Platform::Ui
