#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

// Everything the hints point at, in pixels of the finished picture.
struct HintTargets {
    // In the editor window.
    QRectF editorWindow;
    QRectF editorVariableName;
    QRectF editorVariableUnit;
    QRectF editorGap;
    QRectF editorFrequencyLabel;
    QRectF editorFrequencyUnit;
    QRectF editorValueLines;
    QRectF editorTextArea;
    QRectF editorMenuBar;
    QList<QRectF> editorChrome; // title and menu texts
    // In the main window.
    QRectF editButton;
    QRectF tableVariableName;
    QRectF tableVariableUnit;
    QRectF tableFrequencyLabel;
    QRectF tableFrequencyUnit;
    QRectF histogramTitle;
    QRectF histogramVariableUnit;
    QRectF histogramFrequencyUnit;
    QList<QRectF> tableRows;
};

// The red hints about the two names and the blue ones about the two units,
// their texts and arrows, drawn over the picture.
// Fails with a reason when an arrow finds no clear way.
bool PaintHintAnnotations(QImage& picture, const HintTargets& targets, QString& error);
