#pragma once

#include "analysisstate.h"
#include "platformservices.h"
#include "printedtitle.h"
#include "windowpictures.h"

#include <functional>
#include <optional>
#include <QHash>
#include <QPointer>
#include <QWidget>

class DetailWindow;
class DrawingSurface;
class HintsWindow;
class QLineEdit;
class QPushButton;

// Form1, the program's one working window.
//
// How a click flows: a button's clicked() runs one action (LoadDataFile,
// MakeFrequencyTable, MakeHistogram, EditDataFile from the data and analysis
// libraries) on the window's AnalysisState; the actions draw through the
// SurfaceOperations of the two DrawingSurface widgets, which keep the picture
// as a retained image, and answer the pupil through the MessageBox seam.
//
// Each surface also has a context menu that copies, saves or prints the
// pictures (the picture export library); Ctrl+C on a focused surface copies it.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(const PlatformServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    const AnalysisState& state() const { return state_; }
    // Replaces what ending the run does; tests keep their own process alive.
    void setQuitAction(std::function<void()> quit) { quit_ = std::move(quit); }
    // The two surfaces as they stand in the window, for the pictures taken out.
    WindowPictures pictures() const;
    // The printed page's title line, as printing on that day would write it.
    QString printedTitleLine(QDate date) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Keeps the arrow keys off the buttons and pictures.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One per button; each runs to its end before the next event.
    void LoadDataFile();
    void EditDataFile();
    void MakeFrequencyTable();
    void MakeHistogram();
    void ShowHints();
    void QuitApplication();

    // The controls, placed by hand where the program has always had them.
    void addLabels();
    // Each button connected to its action, by its name.
    QHash<QString, QPushButton*> addButtons();

    // The context menu's entries.
    void copyTablePicture();
    void copyHistogramPicture();
    void saveTablePicture();
    void saveHistogramPicture();
    void saveBothPictures();
    void printBothPictures();
    void addPictureMenu(DrawingSurface* surface, const QString& name, void (MainWindow::*copy)(),
                        void (MainWindow::*save)());

    PlatformServices services_;
    AnalysisState state_;
    // What the histogram shows bars for; none while it is an empty frame.
    std::optional<ClassChoice> histogramChoice_;
    std::function<void()> quit_;

    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    DrawingSurface* picture1_ = nullptr;
    DrawingSurface* picture2_ = nullptr;
    QPointer<HintsWindow> hints_;

    // 「くわしく調べる」, made the first time it is asked for; told of every
    // load and run after the main window's own action has finished.
    void showDetail();
    void tellDetailOfLoad();
    void tellDetailOfRun();
    QPointer<DetailWindow> detail_;
};
