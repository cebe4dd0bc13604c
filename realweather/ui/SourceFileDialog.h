#pragma once
// "Form7": the source-file dialog, in its flight-file mode (a simulator flight file copied
// as "tormel.flt") or its real-weather mode (a report file to import), by realWeatherMode
// at its load.
#include "app/ui/Shell.h"
#include "realweather/SourceFileChoice.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Platform::Ui {
class DriveListBox;
class FileListBox;
class FolderListBox;
} // namespace Platform::Ui

namespace RealWeather::Ui {

class RealWeatherRoad;

class SourceFileDialog final : public QWidget, public SourceFileDialogPort {
public:
    SourceFileDialog(App::Ui::Shell& shell, RealWeatherRoad& road);
    ~SourceFileDialog() override;

    // The handlers of the controls, as the user's actions run them.
    void changeDrive();
    void changeFolder(); // detectSimulatorFolder
    void clickFile();    // classifyReportFile
    void confirm();      // confirmSourceFile
    void cancel();
    void showHelp();

    // SourceFileDialogPort
    void setCaption(const std::string& text) override;
    void setLabel(SourceLabel which, const std::string& text) override;
    void setFileText(const std::string& text) override;
    std::string fileText() const override;
    void setFilePattern(const std::string& pattern) override;
    void setOkEnabled(bool enabled) override;
    std::string folderShown() const override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void run(void (SourceFileDialog::*handler)());

    App::Ui::Shell& m_shell;
    RealWeatherRoad& m_road;
    bool m_flightFileMode = true;
    Platform::Ui::DriveListBox* m_drive = nullptr;   // Drive2
    Platform::Ui::FolderListBox* m_folder = nullptr; // Dir2
    Platform::Ui::FileListBox* m_files = nullptr;    // File2
    QLineEdit* m_fileText = nullptr;                 // Text1
    QPushButton* m_ok = nullptr;                     // Command1
};

} // namespace RealWeather::Ui
