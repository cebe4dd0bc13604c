#pragma once
// "TORMEL 2000 (Version 1.1) - Advanced Weather Settings" ("Form20"): change interval and
// strength, barometer, minimum visibility and visibility tops of the live weather.
#include "app/AdvancedSettings.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace App::Ui {

class Shell;

class AdvancedSettingsDialog final : public QWidget {
public:
    explicit AdvancedSettingsDialog(Shell& shell);

    // Shows the values in memory; never clears "Random Weather Change".
    void vorchecking();

private:
    void showView();

    Shell& m_shell;
    App::AdvancedSettingsView m_view;
    QLineEdit* m_interval;
    QScrollBar* m_intervalBar;
    QLabel* m_everyLabel;
    QLabel* m_minutesLabel;
    QCheckBox* m_random;
    QCheckBox* m_normal;
    QCheckBox* m_significant;
    QCheckBox* m_barometer;
    QLineEdit* m_visibility;
    QScrollBar* m_visibilityBar;
    QCheckBox* m_lowerTops;
    QCheckBox* m_upperTops;
};

} // namespace App::Ui
