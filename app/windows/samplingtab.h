#pragma once

#include "closerlook.h"
#include "detailgraphlayout.h"
#include "headerlabels.h"
#include "platformservices.h"
#include "samplerun.h"
#include "samplingpopulation.h"
#include "textinkquery.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <QDate>
#include <QString>
#include <QWidget>
#include <vector>

class DetailSurface;
class QCheckBox;
class QComboBox;
class QBoxLayout;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class SamplingRunner;
class StepField;

// A group the tab can take as its 母集団: its name, its values in the data's
// order and, one per value when known, how the data writes each.
struct SamplingGroup {
    QString name;
    std::vector<double> values;
    std::vector<QString> texts;
};

// 「標本調査」: random samples of one group, compared with the whole group, and
// the means (or 割合) of many samples with their spread. A widget of its own
// that the detail window shows as a tab; the window hands it its groups and
// classes and it never changes them. The many samples are drawn off the
// window's thread by a SamplingRunner; everything else runs here.
class SamplingTab final : public QWidget {
    Q_OBJECT

public:
    // The progress bar shows once a run has taken this long.
    static constexpr int kProgressDelayMs = 200;
    // The most values the copy writes out: 10,000 samples of 100,000 would
    // be some 10 GB of text, more than memory or any spreadsheet holds.
    static constexpr qint64 kMostCopiedValues = 2'000'000;

    SamplingTab(const PlatformServices& services, QWidget* parent = nullptr);
    ~SamplingTab() override;

    // The groups the 母集団 is chosen from; the choice stays on a group of the
    // same name. Cancels a run and forgets the samples drawn, unless only
    // the groups' names changed.
    void setGroups(std::vector<SamplingGroup> groups, const HeaderLabels& labels);
    // The window's classes for the population's and the sample's histograms;
    // empty while the window's fields cannot be used.
    void setClasses(const std::optional<Classes>& classes);

    // Where new seeds come from: the system's random numbers unless a test
    // says otherwise.
    void setSeedSource(std::function<std::uint32_t()> source) { seedSource_ = std::move(source); }
    void setToday(std::function<QDate()> today) { today_ = std::move(today); }
    // How many times its first size the detail window is: the pictures'
    // texts that many times their size there, as the window's other
    // drawings have them (see DetailTextScale).
    void setTextScale(double scale);
    // How many threads draw many samples.
    void setThreadCount(int threadCount);

    // The last samples as text, for the copy and for tests; empty before
    // any, and when they hold more than kMostCopiedValues values.
    QString copyText() const;
    bool isDrawing() const;

    void drawOneSample();
    void drawManySamples();
    // Shows the runs of a many-sample draw: the first of the size asked, then
    // one per compared size.
    void showSamples(const std::vector<SampleRun>& runs);

signals:
    // The many samples are drawn and shown, or their run was cancelled.
    void samplesShown();
    void runCancelled();

private:
    void buildControls();
    void addPopulationRow(QBoxLayout* column);
    void addSampleRow(QBoxLayout* column);
    void addCompareRow(QBoxLayout* column);
    void addLine(QBoxLayout* column);
    void addPictures(QBoxLayout* column);
    void addPictureMenu(DetailSurface* surface, const QString& name, const QString& fileName);
    void connectControls();

    // The groups' names in the choice, and which is chosen (-1: none yet).
    void fillChoice(int current);
    // The chosen group anew: its line, its picture, and no samples.
    void populationChanged();
    // Any field or choice: the run stops, the line says what cannot be used.
    void fieldsChanged();
    // The fields as they stand, the refused one marked; empty when refused.
    struct Request {
        int sampleSize = 0;
        int repetitions = 0;
        int seed = 0;
        std::optional<double> threshold;
        std::vector<int> comparedSizes;
    };
    std::optional<Request> readFields(bool pressed);
    // The seed of this press: the typed one, or a new one shown in the field.
    int seedForPress(const std::optional<int>& typed);
    void cancelRun();
    void showProgress(int done, int inAll);

    void copyPicture(DetailSurface* surface);
    // The run the copy and the printed page name: the last press's.
    const SampleRun* lastRun() const;
    void printPicture(DetailSurface* surface);
    QString printedPageLine() const;
    void updatePopulation();
    void updateSample();
    void updateFigures();
    // The graph of content on surface, at the text scale, drawn now.
    void drawGraph(DetailSurface* surface, DetailGraphContent& content);

    PlatformServices services_;
    std::function<std::uint32_t()> seedSource_;
    std::function<QDate()> today_;
    std::vector<SamplingGroup> groups_;
    HeaderLabels labels_;
    std::optional<Classes> classes_;
    std::optional<SamplingPopulation> population_;
    // The one sample and its positions, and the many samples: the first run
    // of the size asked, then one per compared size.
    std::optional<SampleRun> sample_;
    std::vector<int> samplePositions_;
    std::vector<SampleRun> runs_;
    // What the copy carries: the last samples drawn.
    bool copyMany_ = false;
    // The pupil's own seed stays until the field is emptied; a seed the tab
    // wrote is replaced at the next press.
    bool seedTyped_ = false;
    bool writingSeed_ = false;
    DetailGraphContent populationContent_;
    DetailGraphContent sampleContent_;
    DetailGraphContent figuresContent_;
    double textScale_ = 1;
    TextInkQuery measure_;

    SamplingRunner* runner_ = nullptr;
    QTimer* progressDelay_ = nullptr;
    QComboBox* populationChoice_ = nullptr;
    QLabel* populationLine_ = nullptr;
    QRadioButton* meanChoice_ = nullptr;
    QRadioButton* proportionChoice_ = nullptr;
    StepField* threshold_ = nullptr;
    StepField* sampleSize_ = nullptr;
    StepField* repetitions_ = nullptr;
    StepField* seed_ = nullptr;
    QPushButton* drawOne_ = nullptr;
    QPushButton* drawMany_ = nullptr;
    QCheckBox* compare_ = nullptr;
    QCheckBox* dotPlot_ = nullptr;
    std::array<StepField*, 4> comparedSizes_{};
    QLabel* line_ = nullptr;
    QProgressBar* progress_ = nullptr;
    DetailSurface* populationSurface_ = nullptr;
    DetailSurface* sampleSurface_ = nullptr;
    DetailSurface* figuresSurface_ = nullptr;
    QLabel* sampleLine_ = nullptr;
    QPlainTextEdit* values_ = nullptr;
    QLabel* spreadLine_ = nullptr;
};
