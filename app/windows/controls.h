#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QStyle;
class QWidget;

// How both windows build their controls: each is placed by hand at its
// place, so it keeps it when the window is resized, and carries its name for
// tests and its accessible name for screen readers.

struct LabelLook {
    QString name;
    QString caption;
    QRect geometry;
    QColor background;
    QColor text;
    double points;
    bool bold;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

struct ButtonLook {
    QString name;
    QString caption;
    QRect geometry;
    QColor face;
    double points;
};

void SetNames(QWidget* widget, const QString& name, const QString& accessibleName);

QLabel* AddLabel(QWidget* window, const LabelLook& look);

// faceStyle paints the face in the look's exact colour; the window owns it.
QPushButton* AddButton(QWidget* window, QStyle* faceStyle, const ButtonLook& look);

QLineEdit* AddTextBox(QWidget* window, const QString& name, const QString& accessibleName,
                      const QRect& geometry);
