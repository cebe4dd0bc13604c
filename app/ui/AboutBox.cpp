/*
 * Builds the small about window: one centred, wrapped sentence above an OK button that closes it.
 */
#include "AboutBox.h"

#include "state/ProgramTitle.h"
#include "platform/qt/WindowSupport.h"
#include "platform/qt/QtText.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace App::Ui {

using Platform::Ui::twips;
using Platform::Ui::sansSerif;
using Platform::Ui::centreOnScreen;

// With `CustomizeWindowHint` the frame gets just the listed parts, a title and a close button.
// There is no parent, so the creator owns the window.
AboutBox::AboutBox()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("Form14");
    setWindowTitle(Platform::Ui::fromAnsi(State::kProgramTitle));

    auto* label = new QLabel(Platform::Ui::fromAnsi(kAboutText), this);
    label->setObjectName("Label1");
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(sansSerif(8.25, true));
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName("Command1");
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label, 1);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // Fixed before centring, because the position depends on the final size. At 96 dpi, 3990 twips
    // are 266 pixels.
    setFixedSize(twips(3990), twips(3270));
    centreOnScreen(*this);
}

} // namespace App::Ui
