#pragma once

#include "closerlook.h"
#include "comparedgroups.h"
#include "detailcontent.h"
#include "detailsources.h"
#include "headerlabels.h"
#include "picturemenu.h"
#include "platformservices.h"
#include "textinkquery.h"
#include "worksheetchoices.h"
#include "worksheetexport.h"

#include <array>
#include <functional>
#include <optional>
#include <QDate>
#include <QWidget>
#include <utility>
#include <vector>

struct AnalysisState;
class BoxPlotTab;
class SamplingTab;
class DetailGraphPointer;
class DetailSurface;
class QAction;
class QBoxLayout;
class QToolButton;
class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class StepField;
struct FieldStep;

// 「くわしく調べる」: the whole frequency table of the loaded values, their
// representative values and a histogram whose classes change as the pupil
// types, and up to seven more groups to compare, from files or pasted
// cells, in two tabs: 度数分布 (the table and the graph of every group) and
// 箱ひげ図 (the groups' box plots on one number line and their table). A
// window of its own, owned by the main window, which tells it of every load
// and every accepted run; it reads the state then and never writes it. What
// it shows depends only on its own fields and choices.
class DetailWindow final : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{1000, 700};
    static constexpr QSize kSmallestSize{800, 560};

    DetailWindow(const PlatformServices& services, QWidget* owner);
    ~DetailWindow() override;

    // A new load: the values, the labels, every compared source read again
    // (one notice for all), and the fields from the state's last accepted
    // run, or suggested when there is none or it does not fit.
    void followLoad(const AnalysisState& state);
    // A run of the main window: its first value and width when accepted.
    void followRun(const AnalysisState& state);

    // "比べる資料…": asks for a file of groups in the data folder (a sheet
    // of a workbook of several, the columns of a source of several) and
    // compares them with the loaded one; a file that cannot be used is told
    // of and changes nothing.
    void chooseSource();
    // 「貼り付け」 and Ctrl+V outside a text field: the cells on the clipboard.
    void pasteCells();
    // One compared group out, or, after asking when names were typed, all.
    void removeGroup(int index);
    void stopComparing();

    // The day a printed page names; today unless a test says otherwise.
    void setToday(std::function<QDate()> today) { today_ = std::move(today); }
    // Runs the sheet and column dialogs; exec() unless a test answers them.
    void setDialogRunner(std::function<int(QDialog&)> run) { runDialog_ = std::move(run); }

    // What the window shows now, for the copy and for tests.
    const std::optional<DetailedTable>& table() const { return table_; }
    std::span<const ValueGroup> groups() const { return groups_.groups(); }
    QString tableCopyText() const;
    QString boxPlotCopyText() const;
    QString printedPageLine() const;
    // The same in pieces, the groups' names marked, as the page fits it.
    TitleLine printedPageTitle() const;

    void copyTablePicture();
    // 「表をコピー（文書用）」: the table as HTML beside its tab-separated text,
    // to paste into a word processor or a slide as a table.
    void copyTableForDocuments();
    void copyGraphPicture();
    void saveTablePicture();
    void saveGraphPicture();
    void printPictures();
    void copyBoxPlotPicture();
    void saveBoxPlotPicture();
    void printBoxPlotPicture();
    // F11: to full screen and back.
    void toggleFullScreen();
    // 「ワークシート」 asks what to leave blank, then the worksheet goes to
    // the save dialog or the print dialog; the choices are kept for the next
    // one while the window is open.
    void saveWorksheet();
    void printWorksheet();
    // The worksheet's pages for those choices, for the dialogs and for tests.
    std::vector<WorksheetPage> worksheetPages(const WorksheetChoices& chosen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    // Inside the owner's screen, beside the owner where there is room, shrunk
    // from its size where the screen is smaller.
    void placeBesideOwner();
    // The rows of buildControls, top to bottom.
    void addFieldRow(QBoxLayout* column);
    void addFrequencyTab();
    void addChoiceRow(QBoxLayout* column);
    // The figures over the histogram (the cumulative polygon, its readings,
    // the dot plot), from a button at the end of the choices' row.
    void addFigureChoices(QBoxLayout* row);
    void addGraphPointer();
    void addColumnChoiceRow(QBoxLayout* column);
    // Under the fields: why they cannot be used; in the tab, while comparing,
    // what differs.
    void addFieldLines();
    void addCompareLines(QBoxLayout* column);
    void addNameFields(QBoxLayout* column);
    void addDrawings(QBoxLayout* column);
    void connectControls();
    void setTabOrders();
    // The entries every picture has, then the picture's own.
    void addPictureMenu(DetailSurface* surface, const QString& name, void (DetailWindow::*copy)(),
                        void (DetailWindow::*save)(), const QList<PictureMenuEntry>& last = {});
    void setFields(const FieldTexts& texts);
    void stepWidth(Step step);
    void stepFirstValue(Step step);
    // The field's new text, or, where the step stops, why under the fields.
    void takeStep(StepField* field, const FieldStep& step);
    FieldTexts fieldTexts() const;
    // Reads the fields and draws what they give; an unusable field keeps the
    // last good drawing and says why under the fields.
    void fieldsChanged();
    // The fields' classes, kept while they can be used, and why not under the
    // fields; whether there is anything new to draw.
    bool readFields();
    void choicesChanged();
    // Keeps one column ticked at least.
    void columnChoiceChanged(QCheckBox* changed);
    // The table, the representative values, the graph and the box plots anew.
    void updateDrawings();
    void layOutSurfaces();
    // The tabs' pictures' texts at the window's text scale, whichever tab
    // shows: a tab out of sight is not resized with the window.
    void scaleTabTexts(double scale);

    // Comparing (detailcomparing.cpp).
    bool mayCompare() const;
    // The sources' groups read again at a load, told of once.
    void readSourcesAgain();
    // The groups chosen from a source just read: the column dialog when it
    // has several.
    void takeGroups(const QString& path, int sheet,
                    const std::optional<FileSystem::FileStamp>& stamp, const GroupSourceRead& read);
    void groupsChanged();
    // The groups' names, as the teacher typed them or their sources give them.
    void nameGroups();
    // The groups as the 標本調査 tab takes them.
    void feedSampling();
    void updateCompareControls();
    // When the comparison ends.
    void restoreAxis();
    // Over each group's columns in the table, with its button to take it out.
    void placeNameFields();
    QStringList groupNames() const;
    std::optional<WorksheetChoices> askWorksheet(WorksheetOutput output);
    QString worksheetTitle() const;
    DetailChoices choices() const;
    QString unitLine() const;

    PlatformServices services_;
    std::function<QDate()> today_;
    std::function<int(QDialog&)> runDialog_;
    bool loaded_ = false;
    // The loaded file's group first, then the compared ones in the order
    // added; the compared ones are the sources' groups, one for one.
    ComparedGroups groups_;
    DetailSources sources_;
    // Each group's labels, from its file's header line or its column's
    // heading: its unit, and its counts' unit over its own columns.
    std::vector<HeaderLabels> groupLabels_;
    // Whether the groups' 合計 differed at the last drawing: the vertical
    // axis switches to 相対度数 when they start to differ.
    bool totalsDiffered_ = false;
    // The axis as it was before the comparison switched it, while the pupil
    // has not changed it since; given back when the comparison ends.
    std::optional<bool> axisBeforeSwitch_;
    HeaderLabels labels_;
    std::optional<Classes> classes_;
    std::optional<DetailedTable> table_;
    DetailTableContent tableContent_;
    DetailGraphContent graphContent_;
    TextInkQuery measure_;
    bool settingFields_ = false;
    // Placed once, at the first show; after that where the pupil leaves it.
    bool placed_ = false;
    // Whether the 箱ひげ図 tab shows other groups or names than now.
    bool boxPlotsStale_ = true;

    StepField* firstValue_ = nullptr;
    StepField* classWidth_ = nullptr;
    QLabel* line_ = nullptr;
    QPushButton* compare_ = nullptr;
    QPushButton* paste_ = nullptr;
    QPushButton* stopComparing_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QWidget* frequencyTab_ = nullptr;
    BoxPlotTab* boxPlotTab_ = nullptr;
    SamplingTab* samplingTab_ = nullptr;
    // How the loaded file writes each value, for the 標本調査 tab's copy.
    std::vector<QString> loadedTexts_;
    std::array<QLineEdit*, ComparedGroups::kMaxGroups> nameFields_{};
    // No button for the loaded file's group, which is always there.
    std::array<QToolButton*, ComparedGroups::kMaxGroups> removeButtons_{};
    QWidget* names_ = nullptr;
    QWidget* compareLines_ = nullptr;
    QLabel* unitLine_ = nullptr;
    QLabel* relativeLine_ = nullptr;
    QCheckBox* threeDecimals_ = nullptr;
    QCheckBox* relativeAxis_ = nullptr;
    QCheckBox* polygon_ = nullptr;
    QCheckBox* histogram_ = nullptr;
    QCheckBox* closeLastClass_ = nullptr;
    QCheckBox* classesInWords_ = nullptr;
    WorksheetChoices worksheetChoices_;
    QToolButton* figures_ = nullptr;
    QAction* cumulative_ = nullptr;
    QAction* readQuartiles_ = nullptr;
    QAction* dotPlot_ = nullptr;
    // One per value the graph can mark, in the order of ValueMarkerChoices.
    std::vector<std::pair<MarkedValue, QCheckBox*>> markerChoices_;
    QWidget* columnChoices_ = nullptr;
    QCheckBox* frequencyColumn_ = nullptr;
    QCheckBox* relativeColumn_ = nullptr;
    QCheckBox* cumulativeColumn_ = nullptr;
    DetailSurface* tableSurface_ = nullptr;
    DetailSurface* graphSurface_ = nullptr;
    // The class pointed at in the graph, marked there and in the table.
    DetailGraphPointer* pointer_ = nullptr;
    QWidget* drawings_ = nullptr;
};
