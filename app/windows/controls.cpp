/*
 * Builds labels, buttons and text boxes from a description of their look. Each is made as a child
 * of the window, which deletes it, so the returned pointer is for use and not for owning. No
 * layout is involved: the geometry given is final. SetNames runs for every control, and labels and
 * buttons use their caption as the accessible name.
 */
#include "controls.h"

#include "japanesefont.h"

#include <limits>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

void SetNames(QWidget* widget, const QString& name, const QString& accessibleName) {
    widget->setObjectName(name);
    widget->setAccessibleName(accessibleName);
}

QLabel* AddLabel(QWidget* window, const LabelLook& look) {
    auto* label = new QLabel(look.caption, window);
    SetNames(label, look.name, look.caption);
    label->setGeometry(look.geometry);
    label->setFont(JapaneseGothicFont(look.points, look.bold));
    label->setAlignment(look.alignment);
    // A label paints no background of its own, so without this the Window colour set below would
    // not show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, look.background);
    palette.setColor(QPalette::WindowText, look.text);
    label->setPalette(palette);
    return label;
}

QPushButton* AddButton(QWidget* window, QStyle* faceStyle, const ButtonLook& look) {
    auto* button = new QPushButton(look.caption, window);
    SetNames(button, look.name, look.caption);
    button->setGeometry(look.geometry);
    button->setFont(JapaneseGothicFont(look.points));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, look.face);
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
    // setStyle takes no ownership: the style has to outlive the button.
    button->setStyle(faceStyle);
    // Outside a dialog Qt ignores Enter on a focused button unless it is
    // auto-default; there is no dialog here, so no button becomes the default.
    button->setAutoDefault(true);
    return button;
}

QLineEdit* AddTextBox(QWidget* window, const QString& name, const QString& accessibleName,
                      const QRect& geometry) {
    auto* box = new QLineEdit(window);
    SetNames(box, name, accessibleName);
    box->setGeometry(geometry);
    box->setFont(JapaneseGothicFont(14.25));
    box->setAlignment(Qt::AlignCenter);
    // QLineEdit otherwise cuts its text at 32767 characters.
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}
