#include "mainwindowshot.h"

#include "datafilechooser.h"
#include "desktopopener.h"
#include "frequencytabledrawing.h"
#include "histogramdrawing.h"
#include "localfilesystem.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "printerchooser.h"
#include "savepathchooser.h"
#include "textplacements.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Keeps messages in a list instead of showing them; an entry after the clicks means the run
// failed.
class CollectingMessageBox final : public MessageBox {
public:
    void show(const QString& text, const QString&) override { texts.append(text); }
    QStringList texts;
};

// Reports success without starting an editor, and never calls the Finished callback.
class NoEditor final : public DesktopOpener {
public:
    bool open(const QString&, const QString&, Finished) override { return true; }
};

// The shot never saves, prints or opens a file to compare.
class NoSaveDialog final : public SavePathChooser {
public:
    ChosenSavePath chooseSavePath(const QString&, const QList<PictureFileType>&) override {
        return {};
    }
};

class NoPrintDialog final : public PrinterChooser {
public:
    bool choosePrinter(QPrinter&) override { return false; }
};

class NoOpenDialog final : public DataFileChooser {
public:
    QString chooseDataFile(const QString&) override { return {}; }
};

// Drawing boxes count from the inside of the surface's frame, so the contents corner is mapped,
// not the widget corner. With a surface at (200, 40) and a frame 1 pixel wide, a box at (10, 5)
// lands at (211, 46). A missing surface or an empty box gives an empty result.
QRectF InClient(const QWidget& window, const QString& surfaceName, const QRectF& box) {
    const auto* surface = window.findChild<QFrame*>(surfaceName);
    if (!surface || box.isEmpty())
        return {};
    return box.translated(surface->mapTo(&window, surface->contentsRect().topLeft()));
}

// Each miss overwrites error, so with several controls missing the last one looked up is named.
template <typename Control>
Control* Find(const QWidget& window, const QString& name, QString& error) {
    auto* control = window.findChild<Control*>(name);
    if (!control)
        error = u"the main window has no %1"_s.arg(name);
    return control;
}

} // namespace

std::optional<MainWindowShot> ShootMainWindow(const QString& exampleFile, QString& error) {
    QTemporaryDir programFolder;
    if (!programFolder.isValid() || !QFile::copy(exampleFile, programFolder.filePath(u"1.txt"_s))) {
        error = u"cannot copy %1 into a program folder"_s.arg(exampleFile);
        return std::nullopt;
    }

    // Declared before the window, as is the folder, so that they are destroyed after it.
    LocalFileSystem fileSystem;
    CollectingMessageBox messageBox;
    NoEditor editor;
    NoSaveDialog saveDialog;
    NoPrintDialog printDialog;
    NoOpenDialog openDialog;
    MainWindow window({programFolder.path(), fileSystem, messageBox, editor, saveDialog,
                       printDialog, openDialog});
    // Keyboard focus needs an active window, so it is shown and activated before the Tab press
    // further down.
    window.show();
    window.activateWindow();
    QApplication::processEvents();

    auto* text1 = Find<QLineEdit>(window, u"Text1"_s, error);
    auto* text2 = Find<QLineEdit>(window, u"Text2"_s, error);
    auto* load = Find<QPushButton>(window, u"Command1"_s, error);
    auto* table = Find<QPushButton>(window, u"Command4"_s, error);
    auto* histogram = Find<QPushButton>(window, u"Command5"_s, error);
    auto* edit = Find<QPushButton>(window, u"Command6"_s, error);
    if (!text1 || !text2 || !load || !table || !histogram || !edit)
        return std::nullopt;

    text1->setText(u"2"_s);
    text2->setText(u"0.5"_s);
    // click() runs the connected slots before it returns, so each step finds the results of the
    // one before.
    load->click();
    table->click();
    histogram->click();
    if (!messageBox.texts.isEmpty()) {
        error = u"the run answered with a message: "_s + messageBox.texts.join(u" / "_s);
        return std::nullopt;
    }
    // Reached with Tab from the box before it, as the pupil would: the style
    // draws the focus frame only after a focus change by keyboard.
    text2->setFocus(Qt::OtherFocusReason);
    QKeyEvent tabPress(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QKeyEvent tabRelease(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(text2, &tabPress);
    // The press has already moved the focus, so the release goes to the new holder.
    QApplication::sendEvent(QApplication::focusWidget(), &tabRelease);
    QApplication::processEvents();
    // A changed tab order ends here instead of giving a picture with the focus elsewhere.
    if (!edit->hasFocus()) {
        error = u"Tab from Text2 does not reach Command6"_s;
        return std::nullopt;
    }

    MainWindowShot shot;
    shot.client = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shot.caption = window.windowTitle();
    shot.icon = window.windowIcon().pixmap(32, 32).toImage();
    shot.editButton = edit->geometry();

    // The same drawings again, on surfaces that only note where texts go.
    AnalysisState state = window.state();
    // One recorder per drawing: both may contain the same text, and find() returns only the first
    // match.
    TextPlacements tableTexts;
    DrawFrequencyTable(state, tableTexts);
    TextPlacements histogramTexts;
    DrawHistogram(state, histogramTexts);
    shot.tableVariableName = InClient(window, u"Picture1"_s, tableTexts.find(state.VariableName));
    shot.tableVariableUnit = InClient(window, u"Picture1"_s, tableTexts.find(state.VariableUnit));
    shot.tableFrequencyLabel =
        InClient(window, u"Picture1"_s, tableTexts.find(state.FrequencyLabel));
    shot.tableFrequencyUnit = InClient(window, u"Picture1"_s, tableTexts.find(state.FrequencyUnit));
    shot.histogramTitle =
        InClient(window, u"Picture2"_s, histogramTexts.find(state.FrequencyLabel));
    shot.histogramVariableUnit =
        InClient(window, u"Picture2"_s, histogramTexts.find(state.VariableUnit));
    shot.histogramFrequencyUnit =
        InClient(window, u"Picture2"_s, histogramTexts.find(state.FrequencyUnit));
    for (const QRectF& box :
         {shot.tableVariableName, shot.tableVariableUnit, shot.tableFrequencyLabel,
          shot.tableFrequencyUnit, shot.histogramTitle, shot.histogramVariableUnit,
          shot.histogramFrequencyUnit}) {
        if (box.isEmpty()) {
            error = u"a heading the hints point at was not drawn"_s;
            return std::nullopt;
        }
    }

    // Rows are recognised by the spaced range sign between their bounds and keep the order in
    // which they were drawn.
    for (const TextPlacements::Placement& placement : tableTexts.placements()) {
        if (placement.text.contains(u" ～ "_s))
            shot.tableRows.append(InClient(window, u"Picture1"_s, placement.box));
    }
    for (int i = 0; i < state.LineCount; ++i)
        shot.dataLines.append(state.DataLines[i]);
    return shot;
}
