#pragma once
// Print jobs on the default printer through Qt's print support: plain lines top to bottom,
// a new page when one is full. Without a default printer nothing is printed.
#include "platform/Printer.h"

#include <QString>

namespace Platform::Ui {

class QtPrinter final : public Printer {
public:
    QtPrinter() = default;
    // Prints into a PDF file instead of the default printer (for checks without a printer).
    explicit QtPrinter(QString pdfFile) : m_pdfFile(std::move(pdfFile)) {}

    bool printJob(const std::vector<std::string>& lines) override;

private:
    QString m_pdfFile;
};

} // namespace Platform::Ui
