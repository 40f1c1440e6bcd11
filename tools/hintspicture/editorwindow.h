#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QStringList>

// The desktop's plain text editor opened on 1.txt, as a pupil sees it over
// the main window: title, menu bar, the first lines of the file with the text
// cursor at the end of the last one, a vertical scroll bar and the status bar.
struct EditorPicture {
    QImage image;
    // Where the parts of the header line stand, in pixels of the image.
    QRectF variableName;
    QRectF variableUnit;
    QRectF gap; // the space between the two halves
    QRectF frequencyLabel;
    QRectF frequencyUnit;
    // The value lines shown, and the whole writing area.
    QRectF valueLines;
    QRectF textArea;
    QRectF menuBar;
    // The title and the menu items, which no arrow may hide.
    QList<QRectF> chromeTexts;
};

// lines are the file's lines from the header on; as many are shown as
// visibleLines, and the scroll bar tells that totalLines exist.
EditorPicture PaintEditorWindow(QSize outerSize, const QStringList& lines, int visibleLines,
                                int totalLines);
