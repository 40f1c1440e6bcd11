#pragma once

#include <optional>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

// The real main window after a real run: the example file loaded, first value
// 2, class width 0.5, table and histogram made, the edit button focused.
struct MainWindowShot {
    QImage client; // the client area only, at one device pixel per pixel
    QString caption;
    QImage icon;
    QRect editButton;
    // Where the drawings put the texts the hints point at, in client pixels.
    QRectF tableVariableName;
    QRectF tableVariableUnit;
    QRectF tableFrequencyLabel;
    QRectF tableFrequencyUnit;
    QRectF histogramTitle;
    QRectF histogramVariableUnit;
    QRectF histogramFrequencyUnit;
    QList<QRectF> tableRows; // the class rows' bound texts, top to bottom
    // The file's lines as the program read them, header first.
    QStringList dataLines;
};

// Answers nothing and writes the reason to error when the run does not end
// as a pupil's would (a message box, a missing control, an empty table).
std::optional<MainWindowShot> ShootMainWindow(const QString& exampleFile, QString& error);
