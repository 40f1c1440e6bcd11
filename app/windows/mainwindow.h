#pragma once

#include "analysisstate.h"
#include "platformservices.h"

#include <functional>
#include <QPointer>
#include <QWidget>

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
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(const PlatformServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    const AnalysisState& state() const { return state_; }
    // Replaces what ending the run does; tests keep their own process alive.
    void setQuitAction(std::function<void()> quit) { quit_ = std::move(quit); }

private:
    // One per button; each runs to its end before the next event.
    void LoadDataFile();
    void EditDataFile();
    void MakeFrequencyTable();
    void MakeHistogram();
    void ShowHints();
    void QuitApplication();

    PlatformServices services_;
    AnalysisState state_;
    std::function<void()> quit_;

    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    DrawingSurface* picture1_ = nullptr;
    DrawingSurface* picture2_ = nullptr;
    QPointer<HintsWindow> hints_;
};
