/*
 * Turns the loaded values, and groups compared with them, into a frequency table, a graph, box
 * plots and a sampling tab. New values arrive by followLoad, new classes by followRun or by
 * typing; both lead to fieldsChanged, where readFields turns the two texts into classes_.
 * updateDrawings then builds table_ and the contents of the two drawings from classes_, groups()
 * and the ticked choices, and layOutSurfaces sizes and draws them. Ticked boxes enter at
 * updateDrawings, resizes at layOutSurfaces. Group 0 is the loaded file, and groupLabels_ runs
 * parallel to the groups.
 */
#include "detailwindow.h"

#include "analysisstate.h"
#include "applicationicon.h"
#include "classcounting.h"
#include "condensedfield.h"
#include "controls.h"
#include "datafileloader.h"
#include "detailboxplottab.h"
#include "detailfields.h"
#include "detailgraphpointer.h"
#include "detailplacement.h"
#include "detailsurface.h"
#include "detailworksheet.h"
#include "groupink.h"
#include "japanesefont.h"
#include "pictureexport.h"
#include "picturemenu.h"
#include "programlook.h"
#include "samplingtab.h"
#include "stepfield.h"
#include "tablehtml.h"
#include "worksheetdialog.h"
#include "worksheetexport.h"

#include <functional>
#include <limits>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

constexpr double kControlPoints = 12;
constexpr int kFieldWidth = 120;
// The table takes what it needs up to this share of the drawings' width,
// leaving the graph this much at least.
constexpr double kLargestTableShare = 0.72;
constexpr int kLeastGraphWidth = 320;

// The names the save dialog proposes.
constexpr QStringView kDetailTablePictureName = u"くわしい度数分布表.png";
constexpr QStringView kDetailGraphPictureName = u"くわしいヒストグラム.png";
constexpr QStringView kBoxPlotPictureName = u"箱ひげ図.png";

// The tick is set here, before connectControls connects toggled, so building the window starts no
// redraw.
QCheckBox* AddChoice(QWidget* window, QBoxLayout* row, const QString& name, const QString& text,
                     bool checked) {
    auto* box = new QCheckBox(text, window);
    box->setObjectName(name);
    box->setFont(JapaneseGothicFont(kControlPoints));
    box->setChecked(checked);
    row->addWidget(box);
    return box;
}

} // namespace

// today_ is a function and not a stored date, so a window left open past midnight prints the new
// day.
DetailWindow::DetailWindow(const PlatformServices& services, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , services_(services)
    , today_([] { return QDate::currentDate(); })
    , runDialog_([](QDialog& dialog) { return dialog.exec(); }) {
    setObjectName(u"DetailWindow"_s);
    setWindowTitle(DetailWindowTitle(labels_));
    setWindowIcon(ApplicationIcon());
    setFont(JapaneseGothicFont(kControlPoints));
    setMinimumSize(kSmallestSize);
    // Set before buildControls, whose last step scales the texts by size(). Until the first show
    // Qt holds the resize event back, so resizeEvent does not run before the tabs exist.
    resize(kDefaultSize);
    buildControls();

    // For the projector: F11 fills the screen and gives the window back, and
    // Escape at full screen gives it back rather than closing it.
    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(fullScreen, &QShortcut::activated, this, &DetailWindow::toggleFullScreen);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (isFullScreen())
            toggleFullScreen();
        else
            close();
    });
    // A text field takes Ctrl+V for itself; anywhere else it pastes cells.
    auto* paste = new QShortcut(QKeySequence::Paste, this);
    connect(paste, &QShortcut::activated, this, &DetailWindow::pasteCells);
    // The tab bar only hears Ctrl+Tab while it holds the focus.
    const auto turn = [this](int by) {
        // tabs_->count() is added so that the remainder is not negative: from tab 0 of 3, one step
        // back is (0 - 1 + 3) % 3 = 2.
        tabs_->setCurrentIndex((tabs_->currentIndex() + by + tabs_->count()) % tabs_->count());
    };
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [turn] { turn(1); });
    // Qt reports Shift+Tab as Key_Backtab.
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previous, &QShortcut::activated, this, [turn] { turn(-1); });
}

void DetailWindow::toggleFullScreen() {
    // Keeps a maximised window maximised when it leaves full screen.
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

DetailWindow::~DetailWindow() = default;

// The order of the calls matters. tabs_ must exist before the corner line and the tabs, the fields
// and boxes before connectControls and setTabOrders, and the surfaces before their menus and the
// graph pointer. updateDrawings comes last because it reads nearly all of them; with nothing
// loaded it draws a message.
void DetailWindow::buildControls() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);

    addFieldRow(column);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(u"DetailTabs"_s);
    tabs_->setFont(JapaneseGothicFont(kControlPoints));
    // No frame: the drawings keep the height they had before the tabs.
    tabs_->setDocumentMode(true);
    column->addWidget(tabs_, 1);
    addFieldLines();
    addFrequencyTab();
    boxPlotTab_ = new BoxPlotTab(measure_, tabs_);
    boxPlotTab_->setAccessibleName(u"箱ひげ図"_s);
    tabs_->addTab(boxPlotTab_, u"箱ひげ図"_s);
    samplingTab_ = new SamplingTab(services_, tabs_);
    samplingTab_->setAccessibleName(u"標本調査"_s);
    // The lambda reads today_ at each call, so the tab follows a later change of that member.
    samplingTab_->setToday([this] { return today_(); });
    tabs_->addTab(samplingTab_, u"標本調査"_s);
    connectControls();
    setTabOrders();
    firstValue_->setFocus();

    addPictureMenu(
        tableSurface_, u"DetailTableMenu"_s, &DetailWindow::copyTablePicture,
        &DetailWindow::saveTablePicture,
        {{u"表をコピー（文書用）"_s, std::bind_front(&DetailWindow::copyTableForDocuments, this)}});
    addPictureMenu(graphSurface_, u"DetailGraphMenu"_s, &DetailWindow::copyGraphPicture,
                   &DetailWindow::saveGraphPicture);
    AddPictureMenu(this, boxPlotTab_->picture(), u"BoxPlotMenu"_s,
                   {{u"図をコピー"_s, std::bind_front(&DetailWindow::copyBoxPlotPicture, this)},
                    {u"図を保存…"_s, std::bind_front(&DetailWindow::saveBoxPlotPicture, this)},
                    {u"印刷…"_s, std::bind_front(&DetailWindow::printBoxPlotPicture, this)}},
                   std::bind_front(&DetailWindow::copyBoxPlotPicture, this));
    addGraphPointer();
    updateCompareControls();
    updateDrawings();
}

void DetailWindow::addFrequencyTab() {
    frequencyTab_ = new QWidget(tabs_);
    frequencyTab_->setObjectName(u"FrequencyTab"_s);
    frequencyTab_->setAccessibleName(u"度数分布"_s);
    auto* column = new QVBoxLayout(frequencyTab_);
    column->setContentsMargins(0, 2, 0, 0);
    column->setSpacing(6);
    addChoiceRow(column);
    addColumnChoiceRow(column);
    addCompareLines(column);
    addNameFields(column);
    addDrawings(column);
    tabs_->addTab(frequencyTab_, u"度数分布"_s);
}

void DetailWindow::setTabOrders() {
    // The tab bar, the class choices beside it and the 箱ひげ図 tab keep the
    // order they were made in; the rest is set here, each tab's controls
    // after the bar (the hidden tab's are skipped).
    const auto chain = [this](const std::vector<QWidget*>& order) {
        // Links each widget to the one after it: a, b, c gives setTabOrder(a, b) and
        // setTabOrder(b, c).
        for (std::size_t i = 0; i + 1 < order.size(); ++i)
            setTabOrder(order[i], order[i + 1]);
    };
    chain({firstValue_, classWidth_, compare_, paste_, stopComparing_});
    std::vector<QWidget*> order{threeDecimals_, relativeAxis_, histogram_, polygon_};
    for (const auto& [value, box] : markerChoices_)
        order.push_back(box);
    order.push_back(figures_);
    order.insert(order.end(), {frequencyColumn_, relativeColumn_, cumulativeColumn_});
    for (std::size_t i = 0; i < nameFields_.size(); ++i) {
        order.push_back(nameFields_[i]);
        // Null for group 0, which has no button.
        if (removeButtons_[i])
            order.push_back(removeButtons_[i]);
    }
    order.insert(order.end(), {tableSurface_, graphSurface_});
    chain(order);
}

void DetailWindow::addFieldRow(QBoxLayout* column) {
    auto* fields = new QHBoxLayout;
    const auto addField = [&](const QString& name, const QString& caption) {
        auto* label = new QLabel(caption, this);
        label->setFont(JapaneseGothicFont(kControlPoints, true));
        auto* field = new StepField(this);
        SetNames(field, name, caption);
        field->setFont(JapaneseGothicFont(kControlPoints));
        field->setFixedWidth(kFieldWidth);
        field->setAlignment(Qt::AlignCenter);
        label->setBuddy(field);
        fields->addWidget(label);
        fields->addWidget(field);
        fields->addSpacing(16);
        return field;
    };
    firstValue_ = addField(u"FirstValueField"_s, u"最初の値"_s);
    classWidth_ = addField(u"ClassWidthField"_s, u"階級の幅"_s);
    fields->addStretch(1);
    const auto addButton = [&](const QString& name, const QString& text) {
        auto* button = new QPushButton(text, this);
        SetNames(button, name, text);
        button->setFont(JapaneseGothicFont(kControlPoints));
        button->setAutoDefault(false);
        fields->addWidget(button);
        return button;
    };
    compare_ = addButton(u"CompareButton"_s, u"比べる資料…"_s);
    paste_ = addButton(u"PasteButton"_s, u"貼り付け"_s);
    stopComparing_ = addButton(u"StopComparingButton"_s, u"比べるのをやめる"_s);
    column->addLayout(fields);
}

void DetailWindow::addChoiceRow(QBoxLayout* column) {
    auto* choices = new QHBoxLayout;
    threeDecimals_ =
        AddChoice(frequencyTab_, choices, u"ThreeDecimals"_s, u"小数第3位まで"_s, false);
    relativeAxis_ =
        AddChoice(frequencyTab_, choices, u"RelativeAxis"_s, u"縦軸を相対度数に"_s, false);
    histogram_ = AddChoice(frequencyTab_, choices, u"Histogram"_s, u"ヒストグラム"_s, true);
    polygon_ = AddChoice(frequencyTab_, choices, u"Polygon"_s, u"度数折れ線"_s, true);
    // Each box is kept with its marker's value, so that choices() can read the ticked ones without
    // knowing which markers there are.
    for (const ValueMarkerChoice& marker : ValueMarkerChoices())
        markerChoices_.push_back({marker.value, AddChoice(frequencyTab_, choices, marker.objectName,
                                                          marker.label, false)});
    addFigureChoices(choices);
    choices->addStretch(1);
    column->addLayout(choices);
}

void DetailWindow::addColumnChoiceRow(QBoxLayout* column) {
    columnChoices_ = new QWidget(frequencyTab_);
    auto* row = new QHBoxLayout(columnChoices_);
    row->setContentsMargins(0, 0, 0, 0);
    const ComparedColumnChoice defaults;
    frequencyColumn_ =
        AddChoice(columnChoices_, row, u"FrequencyColumn"_s, u"度数"_s, defaults.frequency);
    relativeColumn_ =
        AddChoice(columnChoices_, row, u"RelativeColumn"_s, u"相対度数"_s, defaults.relative);
    cumulativeColumn_ = AddChoice(columnChoices_, row, u"CumulativeRelativeColumn"_s,
                                  u"累積相対度数"_s, defaults.cumulativeRelative);
    for (QCheckBox* box : {frequencyColumn_, relativeColumn_, cumulativeColumn_})
        box->setAccessibleName(u"各組の列：%1"_s.arg(box->text()));
    row->addStretch(1);
    column->addWidget(columnChoices_);
}

void DetailWindow::addFigureChoices(QBoxLayout* row) {
    // One button with a menu of the choices: the window's rows are full, and
    // a row more would take the smallest window's table its last classes.
    figures_ = new QToolButton(this);
    SetNames(figures_, u"FiguresButton"_s, u"図を加える"_s);
    figures_->setText(u"図を加える"_s);
    figures_->setFont(JapaneseGothicFont(kControlPoints));
    figures_->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(figures_);
    menu->setObjectName(u"FiguresMenu"_s);
    menu->setFont(JapaneseGothicFont(kControlPoints));
    const auto add = [&](const QString& name, const QString& text) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        action->setCheckable(true);
        return action;
    };
    cumulative_ = add(u"CumulativePolygon"_s, u"累積相対度数折れ線"_s);
    readQuartiles_ = add(u"ReadQuartiles"_s, u"グラフから四分位数を読み取る"_s);
    // Read off the polygon, so only with it.
    readQuartiles_->setEnabled(false);
    dotPlot_ = add(u"DotPlot"_s, u"ドットプロット"_s);
    figures_->setMenu(menu);
    row->addWidget(figures_);
}

void DetailWindow::addGraphPointer() {
    // The pointer is given functions instead of texts, so what they return goes by table_ and
    // groups_ as they are at the call. The class text is made with the values of the loaded file,
    // group 0, and is empty while there is no table.
    pointer_ = new DetailGraphPointer(graphSurface_);
    pointer_->dotText = [](const DetailPicture::Dot& dot) {
        return DotText(dot.value, dot.lastValue, dot.valueCount);
    };
    pointer_->classText = [this](int classIndex) {
        return table_ && !groups_.isEmpty()
                   ? ClassText(*table_, classIndex, groups_.groups().front().sortedValues())
                   : QString();
    };
    // A marked class is read back by choices(), so marking one redraws both drawings.
    connect(pointer_, &DetailGraphPointer::markedClassChanged, this, &DetailWindow::updateDrawings);
}

void DetailWindow::addFieldLines() {
    // Beside the tabs, right under the fields it speaks of, with how the
    // classes end and are written, in no row of their own that the drawings
    // would give up.
    auto* corner = new QWidget(tabs_);
    auto* row = new QHBoxLayout(corner);
    row->setContentsMargins(16, 0, 0, 0);
    line_ = new QLabel(corner);
    line_->setObjectName(u"FieldLine"_s);
    line_->setFont(JapaneseGothicFont(kControlPoints, true));
    // Keeps its height when empty, so the drawings do not jump; a long line
    // goes on under itself in the smallest window rather than widen it.
    line_->setMinimumHeight(line_->fontMetrics().height());
    line_->setWordWrap(true);
    row->addWidget(line_, 1);
    closeLastClass_ =
        AddChoice(corner, row, u"CloseLastClass"_s, u"最後の階級を「以下」にする"_s, false);
    classesInWords_ = AddChoice(corner, row, u"ClassesInWords"_s, u"以上・未満で書く"_s, false);
    tabs_->setCornerWidget(corner, Qt::TopRightCorner);
}

void DetailWindow::addCompareLines(QBoxLayout* column) {
    // While comparing: what differs.
    compareLines_ = new QWidget(frequencyTab_);
    auto* lines = new QHBoxLayout(compareLines_);
    lines->setContentsMargins(0, 0, 0, 0);
    unitLine_ = new QLabel(compareLines_);
    unitLine_->setObjectName(u"UnitLine"_s);
    relativeLine_ = new QLabel(compareLines_);
    relativeLine_->setObjectName(u"RelativeLine"_s);
    for (QLabel* label : {unitLine_, relativeLine_}) {
        label->setFont(JapaneseGothicFont(kControlPoints, true));
        lines->addWidget(label);
        lines->addSpacing(16);
    }
    lines->addStretch(1);
    column->addWidget(compareLines_);
}

void DetailWindow::addNameFields(QBoxLayout* column) {
    // Each group's name in a field over its columns, written in its ink,
    // with a button to take that group out.
    names_ = new QWidget(frequencyTab_);
    // The fields are made once, here, and later only shown, hidden and moved by placeNameFields; i
    // is both the place in nameFields_ and the group's index.
    for (std::size_t i = 0; i < nameFields_.size(); ++i) {
        auto* field = new QLineEdit(names_);
        SetNames(field, u"GroupName%1"_s.arg(i + 1), u"%1つ目の組の名前"_s.arg(i + 1));
        field->setFont(JapaneseGothicFont(kControlPoints));
        field->setAlignment(Qt::AlignCenter);
        // A pasted name is taken whole, as the main window's boxes take text.
        field->setMaxLength(std::numeric_limits<int>::max());
        QPalette ink = field->palette();
        ink.setColor(QPalette::Text, InkOfGroup(i).line);
        field->setPalette(ink);
        nameFields_[i] = field;
        connect(field, &QLineEdit::textChanged, field,
                [field] { CondenseToShowAll(field, kControlPoints); });
        // textEdited comes from typing only, so a setText from code does not rename a group, while
        // textChanged above comes from both and condenses the text in either case.
        connect(field, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            groups_.rename(int(i), text);
            nameGroups();
            updateDrawings();
        });
        // Group 0 is the loaded file and gets no button, so removeButtons_[0] stays empty.
        if (i == 0)
            continue;
        auto* remove = new QToolButton(names_);
        SetNames(remove, u"RemoveGroup%1"_s.arg(i + 1), u"%1つ目の組を外す"_s.arg(i + 1));
        remove->setText(u"×"_s);
        remove->setToolTip(u"この組を外す"_s);
        remove->setFont(JapaneseGothicFont(kControlPoints));
        connect(remove, &QToolButton::clicked, this, [this, i] { removeGroup(int(i)); });
        removeButtons_[i] = remove;
    }
    // names_ has no layout, since its children are placed by hand, so its height has to be given
    // here.
    names_->setFixedHeight(nameFields_[0]->sizeHint().height());
    column->addWidget(names_);
}

void DetailWindow::addDrawings(QBoxLayout* column) {
    drawings_ = new QWidget(this);
    auto* row = new QHBoxLayout(drawings_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    tableSurface_ = new DetailSurface(drawings_);
    SetNames(tableSurface_, u"DetailTable"_s, u"度数分布表"_s);
    graphSurface_ = new DetailSurface(drawings_);
    SetNames(graphSurface_, u"DetailGraph"_s, u"ヒストグラム"_s);
    row->addWidget(tableSurface_);
    // Only the graph stretches: the table's width is fixed by layOutSurfaces and the graph takes
    // what is left.
    row->addWidget(graphSurface_, 1);
    column->addWidget(drawings_, 1);
    // Changes of the room for the drawings are seen here rather than in resizeEvent, since the
    // rows above can also change it.
    drawings_->installEventFilter(this);
}

void DetailWindow::connectControls() {
    connect(firstValue_, &QLineEdit::textChanged, this, &DetailWindow::fieldsChanged);
    connect(classWidth_, &QLineEdit::textChanged, this, &DetailWindow::fieldsChanged);
    connect(classWidth_, &StepField::stepUp, this, [this] { stepWidth(Step::Up); });
    connect(classWidth_, &StepField::stepDown, this, [this] { stepWidth(Step::Down); });
    connect(firstValue_, &StepField::stepUp, this, [this] { stepFirstValue(Step::Up); });
    connect(firstValue_, &StepField::stepDown, this, [this] { stepFirstValue(Step::Down); });
    for (QCheckBox* box :
         {threeDecimals_, relativeAxis_, histogram_, polygon_, closeLastClass_, classesInWords_})
        connect(box, &QCheckBox::toggled, this, &DetailWindow::choicesChanged);
    for (QAction* action : {cumulative_, readQuartiles_, dotPlot_})
        connect(action, &QAction::toggled, this, &DetailWindow::choicesChanged);
    // Without the polygon the action is disabled but keeps its tick; choices() therefore checks
    // both before quartiles are read.
    connect(cumulative_, &QAction::toggled, readQuartiles_, &QAction::setEnabled);
    for (const auto& [value, box] : markerChoices_)
        connect(box, &QCheckBox::toggled, this, &DetailWindow::choicesChanged);
    // The pupil's own choice of axis is kept when the comparison ends.
    connect(relativeAxis_, &QCheckBox::toggled, this, [this] { axisBeforeSwitch_.reset(); });
    connect(compare_, &QPushButton::clicked, this, &DetailWindow::chooseSource);
    connect(paste_, &QPushButton::clicked, this, &DetailWindow::pasteCells);
    // Each box hands itself over, so that columnChoiceChanged knows which tick to put back.
    for (QCheckBox* box : {frequencyColumn_, relativeColumn_, cumulativeColumn_})
        connect(box, &QCheckBox::toggled, this, [this, box] { columnChoiceChanged(box); });
    connect(stopComparing_, &QPushButton::clicked, this, &DetailWindow::stopComparing);
}

// copy and save are member pointers bound to this window, so both surfaces can share the print and
// worksheet entries; last follows them in the menu.
void DetailWindow::addPictureMenu(DetailSurface* surface, const QString& name,
                                  void (DetailWindow::*copy)(), void (DetailWindow::*save)(),
                                  const QList<PictureMenuEntry>& last) {
    AddPictureMenu(
        this, surface, name,
        QList<PictureMenuEntry>{
            {u"図をコピー"_s, std::bind_front(copy, this)},
            {u"図を保存…"_s, std::bind_front(save, this)},
            {u"印刷…"_s, std::bind_front(&DetailWindow::printPictures, this)},
            {u"ワークシートを保存…"_s, std::bind_front(&DetailWindow::saveWorksheet, this)},
            {u"ワークシートを印刷…"_s, std::bind_front(&DetailWindow::printWorksheet, this)}} +
            last,
        std::bind_front(copy, this));
}

// Takes over a newly loaded file: the old classes go, group 0 is replaced and the other sources
// are read again. The field texts are chosen last, because they have to suit all of groups() as it
// then stands.
void DetailWindow::followLoad(const AnalysisState& state) {
    loaded_ = state.DataLoaded != 0;
    labels_ = SplitHeaderLine(state.DataLines[0]);
    // Cleared because readFields keeps the last accepted classes_ when a reading is refused, and
    // those would belong to the old values.
    classes_.reset();
    table_.reset();
    ValueGroup first(state, GroupNameOfDataFile(u"1.txt"_s));
    const std::span<const QString> lines(state.DataLines);
    loadedTexts_.assign(lines.begin() + 1, lines.begin() + 1 + first.loadedValues().size());
    const bool empty = !loaded_ || first.isEmpty();
    if (groups_.isEmpty()) {
        groups_.add(std::move(first));
        groupLabels_.assign(1, labels_);
    } else {
        // Replaced in place, so the groups compared with it keep their indexes.
        groups_.replace(0, std::move(first));
        groupLabels_[0] = labels_;
    }
    // Without values the compared sources are not read again; the fields are emptied and
    // everything is redrawn.
    if (empty) {
        nameGroups();
        updateCompareControls();
        setFields({});
        updateDrawings();
        return;
    }
    readSourcesAgain();
    nameGroups();
    updateCompareControls();
    // The main window's classes while they hold these values too.
    if (UsableClassCount(state.ClassCount) > 0) {
        const FieldTexts run = FieldsOfRun(state.FirstValue, state.ClassWidth);
        // The main window's first value and width are kept only if they can be read with all
        // groups, since a compared group may hold values they do not suit. Otherwise
        // SuggestClasses chooses anew.
        if (ReadClassFields(run.firstValue, run.classWidth, groups()).classes) {
            setFields(run);
            return;
        }
    }
    setFields(SuggestClasses(groups()));
}

// Ignored while the run has no usable classes or mayCompare() is false; otherwise the run's texts
// replace those in the fields, typed ones too.
void DetailWindow::followRun(const AnalysisState& state) {
    if (UsableClassCount(state.ClassCount) == 0 || !mayCompare())
        return;
    setFields(FieldsOfRun(state.FirstValue, state.ClassWidth));
}

// Puts back the axis that updateDrawings switched by itself. axisBeforeSwitch_ is empty once the
// box has been clicked, and then the box stays as it is. The signal is blocked because this runs
// inside updateDrawings, which toggled would start again.
void DetailWindow::restoreAxis() {
    totalsDiffered_ = false;
    if (axisBeforeSwitch_) {
        const QSignalBlocker quiet(relativeAxis_);
        relativeAxis_->setChecked(*axisBeforeSwitch_);
    }
    axisBeforeSwitch_.reset();
}

// While settingFields_ is set, fieldsChanged returns at once; otherwise going from 0 and 5 to 10
// and 2 would first read 10 with 5. The direct call at the end is needed too: setText with an
// unchanged text sends no textChanged, yet the values behind the fields may have changed.
void DetailWindow::setFields(const FieldTexts& texts) {
    // One redraw for both fields.
    settingFields_ = true;
    firstValue_->setText(texts.firstValue);
    classWidth_->setText(texts.classWidth);
    settingFields_ = false;
    fieldsChanged();
}

void DetailWindow::stepWidth(Step step) {
    takeStep(classWidth_, StepClassWidth(fieldTexts(), step, groups()));
}

void DetailWindow::stepFirstValue(Step step) {
    takeStep(firstValue_, StepFirstValue(fieldTexts(), step, groups()));
}

// A new text goes into the field and so through fieldsChanged as if typed. A step with only a line
// changes no field and shows that line until the next reading overwrites it; with neither, nothing
// happens.
void DetailWindow::takeStep(StepField* field, const FieldStep& step) {
    if (step.text)
        field->setText(*step.text);
    else if (!step.line.isEmpty())
        line_->setText(step.line);
}

FieldTexts DetailWindow::fieldTexts() const {
    return {firstValue_->text(), classWidth_->text()};
}

// A refused reading leaves the drawings at the last accepted classes; only the fields and the line
// show the problem. The marked class is forgotten before the redraw, as choices() reads it and its
// index belongs to the old classes.
void DetailWindow::fieldsChanged() {
    if (settingFields_)
        return;
    if (readFields()) {
        pointer_->forget();
        updateDrawings();
    }
}

bool DetailWindow::readFields() {
    // Returns true without reading, so that fieldsChanged still redraws and the old drawings give
    // way to the message.
    if (!mayCompare()) {
        firstValue_->setProblem({});
        classWidth_->setProblem({});
        line_->clear();
        return true;
    }
    const FieldReading reading = ReadDetailFields(fieldTexts(), groups());
    const bool firstRefused = reading.refusedField == ClassField::FirstValue;
    const bool widthRefused = reading.refusedField == ClassField::ClassWidth;
    // Only the refused field gets the problem, and the other one's is cleared; the line itself is
    // shown either way.
    firstValue_->setProblem(firstRefused ? reading.line : QString());
    classWidth_->setProblem(widthRefused ? reading.line : QString());
    line_->setText(reading.line);
    if (reading.classes)
        classes_ = reading.classes;
    return reading.classes.has_value();
}

void DetailWindow::choicesChanged() {
    updateDrawings();
}

// Keeps at least one column ticked: when only 度数 is ticked and gets unticked, its tick is put
// back. Blocking toggled keeps that from calling this again, and nothing is redrawn since nothing
// has changed.
void DetailWindow::columnChoiceChanged(QCheckBox* changed) {
    if (!frequencyColumn_->isChecked() && !relativeColumn_->isChecked() &&
        !cumulativeColumn_->isChecked()) {
        const QSignalBlocker quiet(changed);
        changed->setChecked(true);
        return;
    }
    updateDrawings();
}

DetailChoices DetailWindow::choices() const {
    DetailChoices chosen{
        threeDecimals_->isChecked() ? RelativeDecimals::Three : RelativeDecimals::Two,
        relativeAxis_->isChecked(),
        polygon_->isChecked(),
        histogram_->isChecked(),
        {},
        {closeLastClass_->isChecked(),
         classesInWords_->isChecked() ? ClassWriting::Words : ClassWriting::Tilde}};
    // The markers come out in the order the boxes were added.
    for (const auto& [value, box] : markerChoices_)
        if (box->isChecked())
            chosen.markers.append(value);
    chosen.cumulative = cumulative_->isChecked();
    chosen.readQuartiles = chosen.cumulative && readQuartiles_->isChecked();
    chosen.dotPlot = dotPlot_->isChecked();
    chosen.markedClass = pointer_ ? pointer_->markedClass() : -1;
    return chosen;
}

// Builds the contents anew from the current state in three cases: a message when nothing is loaded
// or mayCompare() is false, the table and graph when there are classes_, and empty contents
// otherwise. All three end in layOutSurfaces.
void DetailWindow::updateDrawings() {
    tableContent_ = {};
    graphContent_ = {};
    // Offered only where the largest value starts the last class; the tick
    // stays for classes where it applies again.
    closeLastClass_->setEnabled(loaded_ && classes_ && !groups_.isEmpty() &&
                                LastClassCanClose(*classes_, groups()));
    if (!loaded_ || !mayCompare()) {
        tableContent_.message = loaded_ ? kNoValues.toString() : kNothingLoaded.toString();
        graphContent_.message = tableContent_.message;
        table_.reset();
        boxPlotTab_->showMessage(tableContent_.message);
        if (boxPlotsStale_)
            feedSampling();
        // Left set while a message shows, so the box plots are drawn when values arrive.
        boxPlotsStale_ = true;
    } else if (classes_) {
        const DetailChoices chosen = choices();
        table_ = MakeDetailedTable(*classes_, groups(), chosen.decimals, chosen.classes);
        table_->columnChoice = {frequencyColumn_->isChecked(), relativeColumn_->isChecked(),
                                cumulativeColumn_->isChecked()};
        // Groups of different sizes are compared through 相対度数: the
        // vertical axis switches when their 合計 start to differ, and the
        // pupil may switch it back.
        const bool differ = std::any_of(
            table_->groups.begin(), table_->groups.end(),
            [&](const GroupColumns& group) { return group.total != table_->groups[0].total; });
        // The comparison over, by any way: the axis it switched comes back.
        if (table_->groups.size() < 2)
            restoreAxis();
        // Acts only when the totals start to differ, so an axis the pupil switches back stays as
        // it is at the next redraw. Totals of 40, 40 and 38 differ; with the box unticked, false
        // is remembered and the box ticked. Once a single group is left, restoreAxis unticks it
        // again.
        if (differ && !totalsDiffered_) {
            axisBeforeSwitch_ = relativeAxis_->isChecked();
            // toggled would empty axisBeforeSwitch_, just set, and start updateDrawings inside
            // itself.
            const QSignalBlocker quiet(relativeAxis_);
            relativeAxis_->setChecked(true);
        }
        totalsDiffered_ = differ;
        // Says what the axis drawn now means for the comparison.
        QString relativeLine;
        if (differ)
            relativeLine = relativeAxis_->isChecked()
                               ? u"資料の個数がちがうので、相対度数で比べます。"_s
                               : u"資料の個数がちがうので、度数のままでは比べにくいです。"_s;
        relativeLine_->setText(relativeLine);
        // Again: the vertical axis may have switched.
        const DetailChoices drawn = choices();
        const QList<double>& values = groups_.groups().front().sortedValues();
        tableContent_ = TableContent(*table_, groupLabels_);
        tableContent_.markedRow = drawn.markedClass;
        graphContent_ =
            GraphContent(*table_, labels_, drawn, {values.constData(), std::size_t(values.size())});
        // The box plots do not depend on the classes: drawn anew only when
        // the groups or their names change.
        if (boxPlotsStale_) {
            boxPlotTab_->showGroups(groups(), labels_.VariableName + labels_.VariableUnit);
            feedSampling();
        }
        boxPlotsStale_ = false;
        // The sampling tab gets the classes at each redraw, its groups only along with the box
        // plots.
        samplingTab_->setClasses(classes_);
    }
    layOutSurfaces();
}

// Copies each group's values in the order loaded, so that in group 0 loadedTexts_[i] is the text
// of value i; the other groups pass no texts. With nothing loaded the tab gets an empty list of
// groups.
void DetailWindow::feedSampling() {
    std::vector<SamplingGroup> sampled;
    if (loaded_) {
        const std::span<const ValueGroup> shown = groups();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const std::span<const double> values = shown[i].loadedValues();
            sampled.push_back({shown[i].name(),
                               {values.begin(), values.end()},
                               i == 0 ? loadedTexts_ : std::vector<QString>()});
        }
    }
    samplingTab_->setGroups(std::move(sampled), labels_);
}

// Runs after each change of content and each resize of drawings_. The table's width is settled
// first, then the graph gets the rest, and the name fields are placed last because they follow the
// columns of the table just drawn.
void DetailWindow::layOutSurfaces() {
    // Projected at full screen, the drawings' texts grow with the window.
    tableContent_.textScale = DetailTextScale(size(), kDefaultSize);
    graphContent_.textScale = tableContent_.textScale;
    scaleTabTexts(tableContent_.textScale);
    const QSize room = drawings_->size();
    const int border = 2 * DetailSurface::kBorderWidth;
    // Both limits hold, and which is tighter depends on the room. At 1000 wide, 0.72 gives 720 but
    // leaving 320 for the graph gives 680, so 680; at 1200 they are 864 and 880, so 864. The
    // border comes off because the drawing lies inside it.
    const double largest = std::min(std::floor(room.width() * kLargestTableShare),
                                    double(room.width() - kLeastGraphWidth)) -
                           border;
    // With little room largest turns negative: 200 wide gives 200 - 320 = -120, less the border.
    // At least 1 is passed on each way.
    const double width = PreferredDetailTableWidth(
        tableContent_, QSizeF(std::max(1.0, largest), std::max(1, room.height() - border)),
        measure_);
    const int outer = static_cast<int>(width) + border;
    // The layouts read the contents through this when they run, so a later resize uses the
    // contents of that time.
    tableSurface_->setPictureLayout(
        [this](QSizeF size) { return LayOutDetailTable(tableContent_, size, measure_); });
    graphSurface_->setPictureLayout(
        [this](QSizeF size) { return LayOutDetailGraph(graphContent_, size, measure_); });
    if (tableSurface_->width() != outer) {
        tableSurface_->setFixedWidth(outer);
        // Now, not at the next event: both drawings are laid out once, for
        // their new sizes, before the window shows them.
        drawings_->layout()->activate();
    }
    // Draws only what a resize just forced has not drawn yet; a surface whose size did not change
    // is still stale.
    tableSurface_->drawIfStale();
    graphSurface_->drawIfStale();
    placeNameFields();
}

void DetailWindow::scaleTabTexts(double scale) {
    boxPlotTab_->setTextScale(scale);
    samplingTab_->setTextScale(scale);
}

// Lays each name field over its group's columns in the table as last drawn; a field with no such
// columns, or no such group, is hidden with its button.
void DetailWindow::placeNameFields() {
    const std::vector<QRectF>& columns = tableSurface_->laidOut().groupColumns;
    for (std::size_t i = 0; i < nameFields_.size(); ++i) {
        const bool shown = i < columns.size() && int(i) < groups_.size();
        nameFields_[i]->setVisible(shown);
        if (removeButtons_[i])
            removeButtons_[i]->setVisible(shown);
        if (!shown)
            continue;
        const QRectF& span = columns[i];
        // The column's place is counted inside the surface's border. names_ and the surface are
        // not parent and child, so the point goes by way of the window, which holds both.
        const QPoint left = names_->mapFrom(
            this,
            tableSurface_->mapTo(
                this, QPoint(DetailSurface::kBorderWidth + static_cast<int>(span.left()), 0)));
        int width = static_cast<int>(span.width());
        const int height = names_->height();
        if (QToolButton* remove = removeButtons_[i]) {
            // At the right of the group's columns, the field keeping the rest.
            const int side = std::min(height, width / 3);
            // With a height of 28, columns 120 wide give a button of 28 and a field of 92; 60 wide
            // give 60 / 3 = 20 and 40, so the field keeps at least two thirds.
            remove->setGeometry(left.x() + width - side, 0, side, height);
            width -= side;
        }
        nameFields_[i]->setGeometry(left.x(), 0, width, height);
        CondenseToShowAll(nameFields_[i], kControlPoints);
    }
}

// placed_ makes the window find its place at the first show only, so one the user has moved stays
// put later. Spontaneous show events come from the window system, as when a minimised window is
// restored, and do not place it.
void DetailWindow::showEvent(QShowEvent* event) {
    // Qt makes a window with an owner its transient, which some platforms keep
    // over the owner; a pupil going back and forth brings either to the front.
    // It still closes with the main window, which closes it.
    if (QWindow* handle = windowHandle())
        handle->setTransientParent(nullptr);
    // Before the window is mapped, so that it appears where it fits.
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        placeBesideOwner();
    }
    QWidget::showEvent(event);
}

void DetailWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Needed besides the filter on drawings_: while another tab is in front, drawings_ need not be
    // resized, but the texts of the tab shown must still follow the window.
    scaleTabTexts(DetailTextScale(size(), kDefaultSize));
}

void DetailWindow::placeBesideOwner() {
    const QWidget* owner = parentWidget();
    // Without an owner or its screen the window keeps the size and place it has.
    if (!owner || !owner->screen())
        return;
    DetailPlacement placement;
    placement.available = owner->screen()->availableGeometry();
    placement.preferred = size();
    placement.smallest = kSmallestSize;
    if (owner->isVisible()) {
        placement.mainFrame = owner->frameGeometry();
        // This window has no frame before it is shown; the window manager
        // gives it the one the main window has.
        const QRect inside = owner->geometry();
        // The frame is what lies between the owner's outer and inner rectangles: left edges at 100
        // and 108 give 8. right() and bottom() name the last pixel in both rectangles, so these
        // differences need no correction by one.
        placement.frame = {inside.left() - placement.mainFrame.left(),
                           inside.top() - placement.mainFrame.top(),
                           placement.mainFrame.right() - inside.right(),
                           placement.mainFrame.bottom() - inside.bottom()};
    } else {
        // A hidden owner counts as an empty rectangle at the screen area's corner, with the frame
        // left at zero margins.
        placement.mainFrame = QRect(placement.available.topLeft(), QSize(0, 0));
    }
    setGeometry(PlaceDetailWindow(placement));
}

bool DetailWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == drawings_ && event->type() == QEvent::Resize)
        layOutSurfaces();
    return QWidget::eventFilter(watched, event);
}

QString DetailWindow::tableCopyText() const {
    return table_ ? TableCopyText(*table_) : QString();
}

QString DetailWindow::boxPlotCopyText() const {
    return boxPlotTab_->copyText();
}

// Empty until there are classes and a group; then each group goes in with its name and number of
// values.
TitleLine DetailWindow::printedPageTitle() const {
    if (!classes_ || groups_.isEmpty())
        return {};
    QList<std::pair<QString, int>> groups;
    for (const ValueGroup& group : groups_.groups())
        groups.append({group.name(), static_cast<int>(group.sortedValues().size())});
    return PrintedPageLine(labels_, *classes_, groups, today_());
}

QString DetailWindow::printedPageLine() const {
    return printedPageTitle().whole();
}

void DetailWindow::copyTableForDocuments() {
    if (!table_)
        return;
    // Hands over the table both as HTML and as plain text, the same text that goes along with the
    // table's picture.
    CopyTableForDocuments(TableHtml(TableCopyCells(*table_), labels_), tableCopyText());
}

void DetailWindow::copyTablePicture() {
    CopyPicture(tableSurface_->picture(), tableCopyText());
}

void DetailWindow::copyGraphPicture() {
    CopyPicture(graphSurface_->picture());
}

void DetailWindow::saveTablePicture() {
    SaveNamedPicture(tableSurface_->picture(), kDetailTablePictureName, services_);
}

void DetailWindow::saveGraphPicture() {
    SaveNamedPicture(graphSurface_->picture(), kDetailGraphPictureName, services_);
}

void DetailWindow::printPictures() {
    // Side by side on the page as in the window, under the page's line.
    const QPoint inside(DetailSurface::kBorderWidth, DetailSurface::kBorderWidth);
    // The places are in window coordinates and inside each border, where the picture itself
    // begins; the last rectangle is the room both drawings share.
    const WindowPictures pictures{tableSurface_->picture(),
                                  graphSurface_->picture(),
                                  tableSurface_->mapTo(this, inside),
                                  graphSurface_->mapTo(this, inside),
                                  DetailSurface::kBorderWidth,
                                  tableSurface_->palette(),
                                  palette().color(QPalette::Window),
                                  QRect(drawings_->mapTo(this, QPoint()), drawings_->size())};
    PrintBothPictures(pictures, printedPageTitle(), services_);
}

void DetailWindow::copyBoxPlotPicture() {
    CopyPicture(boxPlotTab_->picture()->picture(), boxPlotCopyText());
}

void DetailWindow::saveBoxPlotPicture() {
    SaveNamedPicture(boxPlotTab_->picture()->picture(), kBoxPlotPictureName, services_);
}

void DetailWindow::printBoxPlotPicture() {
    PrintBothPictures(AloneOnThePage(*boxPlotTab_->picture(), *this), printedPageTitle(),
                      services_);
}

// Gives nullopt when there is no table or the dialog is cancelled, and the callers then make no
// page. Accepted choices are kept in worksheetChoices_ and passed to the next dialog; cancelled
// ones are dropped.
std::optional<WorksheetChoices> DetailWindow::askWorksheet(WorksheetOutput output) {
    if (!table_ || table_->groups.isEmpty())
        return std::nullopt;
    QStringList valueNames;
    for (const RepresentativeValue& value : table_->groups.front().representativeValues)
        valueNames.append(value.name);
    WorksheetDialog dialog(output, valueNames, table_->groups.size() == 1, worksheetChoices_, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    worksheetChoices_ = dialog.choices();
    return worksheetChoices_;
}

// The pages are laid out for kWorksheetPageArea and not for the window, so its size does not
// change them.
std::vector<WorksheetPage> DetailWindow::worksheetPages(const WorksheetChoices& chosen) {
    std::vector<WorksheetPage> pages;
    if (!table_)
        return pages;
    for (const WorksheetPageContent& content :
         WorksheetContents(*table_, labels_, choices(), chosen, printedPageLine())) {
        pages.push_back(
            PictureOf(LayOutWorksheetPage(content, QSizeF(kWorksheetPageArea), measure_)));
    }
    return pages;
}

QString DetailWindow::worksheetTitle() const {
    return u"ワークシート ― "_s + labels_.VariableName;
}

void DetailWindow::saveWorksheet() {
    if (const auto chosen = askWorksheet(WorksheetOutput::Save))
        SaveWorksheet(worksheetPages(*chosen), worksheetTitle(), services_);
}

void DetailWindow::printWorksheet() {
    if (const auto chosen = askWorksheet(WorksheetOutput::Print))
        PrintWorksheet(worksheetPages(*chosen), worksheetTitle(), services_);
}
