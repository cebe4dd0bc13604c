#pragma once
// "TORMEL 2000 (Version 1.1) - Configuration" ("Form4"): the basic weather settings as
// groups of exclusive check boxes. Every click changes the settings at once.
#include "app/BasicSettings.h"

#include <QWidget>

#include <map>

class QCheckBox;
class QGridLayout;

namespace App::Ui {

class Shell;

class ConfigurationDialog final : public QWidget {
public:
    explicit ConfigurationDialog(Shell& shell);

    // Checks the boxes of the letters in the settings; never clears one.
    void vorchecking();

private:
    QWidget* makeGroup(const App::BasicSettingsGroup& group);
    QWidget* makeWinds();
    void addBox(QWidget* frame, QGridLayout* grid, int row, int column, const App::BasicSettingsBox& box);
    void boxClicked(const std::string& name);
    void showBoxes();
    void saveConfiguration();
    void cancelConfiguration();

    Shell& m_shell;
    App::BasicSettingsBoxes m_boxes;
    std::map<std::string, QCheckBox*> m_widgets;
    std::map<std::string, QWidget*> m_labels;
};

} // namespace App::Ui
