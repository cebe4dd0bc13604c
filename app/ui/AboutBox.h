#pragma once
// "TORMEL 2000 (Version 1.1)" about box ("Form14"): one sentence about the program.
#include <QWidget>

namespace App::Ui {

inline constexpr const char* kAboutText =
    "TORMEL 2000 (Version 1.1) is a Random and Real Weather Generator for Microsoft Flight Simulator 2000.";

class AboutBox final : public QWidget {
public:
    AboutBox();
};

} // namespace App::Ui
