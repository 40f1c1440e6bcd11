#include "hintswindow.h"

#include "applicationicon.h"
#include "japanesefont.h"
#include "solidbuttonstyle.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

using namespace Qt::StringLiterals;

HintsWindow::HintsWindow()
    : QWidget(nullptr) {
    setObjectName(u"Form2"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"資料の作成のヒント Tavimor"_s);
    setWindowIcon(ApplicationIcon());

    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, Qt::white);
    setPalette(windowPalette);
    setAutoFillBackground(true);
    // On a top-level window this places the client area, not the frame.
    setGeometry(168, 156, 675, 526);

    // The controls keep their places when the window is resized, so each one
    // is placed by hand rather than by a layout.
    label1_ = new QLabel(u"資料〔 1.txt 〕作成のヒント"_s, this);
    label1_->setObjectName(u"Label1"_s);
    label1_->setAccessibleName(label1_->text());
    label1_->setGeometry(8, 8, 307, 27);
    label1_->setFont(JapaneseGothicFont(20.25, true));
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette labelPalette = label1_->palette();
    labelPalette.setColor(QPalette::Window, Qt::white);
    labelPalette.setColor(QPalette::WindowText, Qt::black);
    label1_->setPalette(labelPalette);
    label1_->setAutoFillBackground(true);

    command1_ = new QPushButton(u"閉じる"_s, this);
    command1_->setObjectName(u"Command1"_s);
    command1_->setAccessibleName(command1_->text());
    command1_->setGeometry(560, 8, 105, 25);
    command1_->setFont(JapaneseGothicFont(12));
    QPalette buttonPalette = command1_->palette();
    buttonPalette.setColor(QPalette::Button, QColor(0xFF, 0xC0, 0x80));
    buttonPalette.setColor(QPalette::ButtonText, Qt::black);
    command1_->setPalette(buttonPalette);
    // A child of the window created after the button, so it outlives it.
    auto* faceStyle = new SolidButtonStyle;
    faceStyle->setParent(this);
    command1_->setStyle(faceStyle);
    // Outside a dialog a push button ignores Enter unless it is auto-default.
    command1_->setAutoDefault(true);
    connect(command1_, &QPushButton::clicked, this, &HintsWindow::CloseHints);

    image1_ = new QLabel(this);
    image1_->setObjectName(u"Image1"_s);
    image1_->setAccessibleName(u"資料の作成のヒント"_s);
    image1_->setGeometry(8, 40, 661, 479);
    image1_->setFrameShape(QFrame::NoFrame);
    image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image1_->setScaledContents(false);
    image1_->setFocusPolicy(Qt::NoFocus);
    image1_->setPixmap(QPixmap(u":/hintspicture.jpg"_s));

    command1_->setFocus();
}

void HintsWindow::CloseHints() {
    close();
}
