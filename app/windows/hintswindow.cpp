/*
 * Lays out a fixed page by hand: a heading, a close button and one picture taken from the
 * program's resources. The constructor does all the work, and CloseHints() only closes the window,
 * which also destroys it, so nothing may use the object afterwards except through a pointer that
 * notices this.
 */
#include "hintswindow.h"

#include "applicationicon.h"
#include "controls.h"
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

    label1_ = AddLabel(this, {u"Label1"_s,
                              u"資料〔 1.txt 〕作成のヒント"_s,
                              {8, 8, 307, 27},
                              Qt::white,
                              Qt::black,
                              20.25,
                              true,
                              Qt::AlignLeft | Qt::AlignVCenter});

    // Owned by the window, which outlives its button's use of it.
    auto* faceStyle = new SolidButtonStyle;
    faceStyle->setParent(this);
    command1_ =
        AddButton(this, faceStyle,
                  {u"Command1"_s, u"閉じる"_s, {560, 8, 105, 25}, QColor(0xFF, 0xC0, 0x80), 12});
    connect(command1_, &QPushButton::clicked, this, &HintsWindow::CloseHints);

    // The picture is shown at its own size from the top left corner; whatever goes beyond 661 by
    // 479 is cut off, not shrunk.
    image1_ = new QLabel(this);
    SetNames(image1_, u"Image1"_s, u"資料の作成のヒント"_s);
    image1_->setGeometry(8, 40, 661, 479);
    image1_->setFrameShape(QFrame::NoFrame);
    image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image1_->setScaledContents(false);
    image1_->setFocusPolicy(Qt::NoFocus);
    image1_->setPixmap(QPixmap(u":/hintspicture.jpg"_s));

    // With the focus on the button, the space bar closes the window at once.
    command1_->setFocus();
}

void HintsWindow::CloseHints() {
    close();
}
