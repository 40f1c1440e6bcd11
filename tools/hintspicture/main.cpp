/*
 * Builds the picture in one pass: it runs the main window off screen, frames its image, lays the
 * painted editor over it, shrinks the result and hands it to PaintHintAnnotations() before writing
 * a JPEG. The boxes start out in two systems, client pixels and editor pixels, and are converted
 * to picture pixels on the way into HintTargets. A step that reports failure ends the program
 * through Fail() with exit code 1.
 */
#include "annotations.h"
#include "editorwindow.h"
#include "mainwindowshot.h"
#include "programlook.h"
#include "windowframe.h"

#include <cstdio>
#include <QApplication>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>

using namespace Qt::StringLiterals;

namespace {

// The main window's frame: 8 pixels at the sides and below, the title bar
// reaching 30 pixels down, so 1000 × 700 becomes 1016 × 738 on the screen.
constexpr WindowFrameMetrics kMainFrame{8, 30};
// The editor as the pupil left it over the main window, in screen pixels:
// over the table's frequency column and the histogram up to its last bar.
constexpr QRect kEditorOnScreen(302, 188, 610, 531);
constexpr int kEditorVisibleLines = 17;
constexpr QSize kPictureSize(661, 479);

// Returns the exit code, so that main can print the reason and leave in one statement.
int Fail(const QString& reason) {
    std::fprintf(stderr, "hints picture: %s\n", qPrintable(reason));
    return 1;
}

} // namespace

// Writes the hints picture, by default over assets/hintspicture.jpg.
int main(int argc, char* argv[]) {
    // Nothing is shown, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is picked while this object is constructed, so the variable above has to
    // be set first.
    QApplication application(argc, argv);
    ApplyProgramLook();

    // Element 0 is the program's own name, so an output path given by the caller is element 1;
    // further arguments are ignored.
    const QStringList arguments = QCoreApplication::arguments();
    const QString output =
        arguments.size() > 1 ? arguments.at(1) : QString::fromUtf8(DOSUBUNPU_HINTS_PICTURE);

    QString error;
    const std::optional<MainWindowShot> shot =
        ShootMainWindow(QString::fromUtf8(DOSUBUNPU_EXAMPLE_FILE), error);
    if (!shot)
        return Fail(error);
    // The header line counts too: a file of exactly 17 lines passes, one of 16 is refused.
    if (shot->dataLines.size() < kEditorVisibleLines)
        return Fail(u"the example file has fewer lines than the editor shows"_s);

    QImage screen = FrameWindow(shot->client, kMainFrame, shot->caption, shot->icon);
    const EditorPicture editor = PaintEditorWindow(kEditorOnScreen.size(), shot->dataLines,
                                                   kEditorVisibleLines, shot->dataLines.size());
    {
        // The block ends the painter before the finished screen is read for scaling.
        QPainter painter(&screen);
        painter.drawImage(kEditorOnScreen.topLeft(), editor.image);
    }

    QImage picture = screen.scaled(kPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The two factors differ slightly, 661 / 1016 = 0.6506 across and 479 / 738 = 0.6491 down, so
    // each axis needs its own. They must match the scaling above, or the boxes drift off the
    // things they mark.
    const QTransform toPicture =
        QTransform::fromScale(double(kPictureSize.width()) / screen.width(),
                              double(kPictureSize.height()) / screen.height());
    const QPointF clientOnScreen(kMainFrame.border, kMainFrame.clientTop);
    // Shift first, scale second, as the offset is in screen pixels: client point (0, 0) becomes
    // (8, 30) on the screen and about (5.2, 19.5) in the picture.
    const auto fromClient = [&](const QRectF& box) {
        return toPicture.mapRect(box.translated(clientOnScreen));
    };
    // The editor's own origin stands at (302, 188) on the screen, which is about (196.5, 122.0) in
    // the picture.
    const auto fromEditor = [&](const QRectF& box) {
        return toPicture.mapRect(box.translated(kEditorOnScreen.topLeft()));
    };

    HintTargets targets;
    targets.editorWindow = toPicture.mapRect(QRectF(kEditorOnScreen));
    targets.editorVariableName = fromEditor(editor.variableName);
    targets.editorVariableUnit = fromEditor(editor.variableUnit);
    targets.editorGap = fromEditor(editor.gap);
    targets.editorFrequencyLabel = fromEditor(editor.frequencyLabel);
    targets.editorFrequencyUnit = fromEditor(editor.frequencyUnit);
    targets.editorValueLines = fromEditor(editor.valueLines);
    targets.editorTextArea = fromEditor(editor.textArea);
    targets.editorMenuBar = fromEditor(editor.menuBar);
    for (const QRectF& box : editor.chromeTexts)
        targets.editorChrome.append(fromEditor(box));
    targets.editButton = fromClient(QRectF(shot->editButton));
    targets.tableVariableName = fromClient(shot->tableVariableName);
    targets.tableVariableUnit = fromClient(shot->tableVariableUnit);
    targets.tableFrequencyLabel = fromClient(shot->tableFrequencyLabel);
    targets.tableFrequencyUnit = fromClient(shot->tableFrequencyUnit);
    targets.histogramTitle = fromClient(shot->histogramTitle);
    targets.histogramVariableUnit = fromClient(shot->histogramVariableUnit);
    targets.histogramFrequencyUnit = fromClient(shot->histogramFrequencyUnit);
    for (const QRectF& row : shot->tableRows)
        targets.tableRows.append(fromClient(row));
    // Runs on the picture already scaled, so that what it paints is not shrunk with the screen.
    if (!PaintHintAnnotations(picture, targets, error))
        return Fail(error);

    // Baseline, not progressive: every JPEG reader shows it.
    QImageWriter writer(output, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(true);
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
        return Fail(u"cannot write %1: %2"_s.arg(output, writer.errorString()));
    return 0;
}
