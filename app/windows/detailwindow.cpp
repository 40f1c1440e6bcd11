#include "detailwindow.h"

#include "analysisstate.h"
#include "applicationicon.h"
#include "classcounting.h"
#include "controls.h"
#include "detailexport.h"
#include "detailsurface.h"
#include "japanesefont.h"
#include "pictureexport.h"
#include "programlook.h"
#include "stepfield.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace {

constexpr double kControlPoints = 12;
constexpr int kFieldWidth = 120;
// The table takes what it needs up to this share of the drawings' width,
// leaving the graph this much at least.
constexpr double kLargestTableShare = 0.72;
constexpr int kLeastGraphWidth = 320;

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

DetailWindow::DetailWindow(const PlatformServices& services, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , services_(services)
    , today_([] { return QDate::currentDate(); }) {
    setObjectName(u"DetailWindow"_s);
    setWindowTitle(DetailWindowTitle(labels_));
    setWindowIcon(ApplicationIcon());
    setFont(JapaneseGothicFont(kControlPoints));
    setMinimumSize(kSmallestSize);
    resize(kDefaultSize);
    buildControls();

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

DetailWindow::~DetailWindow() = default;

void DetailWindow::buildControls() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);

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
    column->addLayout(fields);

    auto* choices = new QHBoxLayout;
    threeDecimals_ = AddChoice(this, choices, u"ThreeDecimals"_s, u"小数第3位まで"_s, false);
    relativeAxis_ = AddChoice(this, choices, u"RelativeAxis"_s, u"縦軸を相対度数に"_s, false);
    polygon_ = AddChoice(this, choices, u"Polygon"_s, u"度数折れ線"_s, true);
    mean_ = AddChoice(this, choices, u"MeanMarker"_s, u"平均値"_s, false);
    median_ = AddChoice(this, choices, u"MedianMarker"_s, u"中央値"_s, false);
    mode_ = AddChoice(this, choices, u"ModeMarker"_s, u"最頻値"_s, false);
    choices->addStretch(1);
    column->addLayout(choices);

    line_ = new QLabel(this);
    line_->setObjectName(u"FieldLine"_s);
    line_->setFont(JapaneseGothicFont(kControlPoints, true));
    // Keeps its height when empty, so the drawings do not jump.
    line_->setMinimumHeight(line_->fontMetrics().height());
    column->addWidget(line_);

    drawings_ = new QWidget(this);
    auto* row = new QHBoxLayout(drawings_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    tableSurface_ = new DetailSurface(drawings_);
    SetNames(tableSurface_, u"DetailTable"_s, u"度数分布表"_s);
    graphSurface_ = new DetailSurface(drawings_);
    SetNames(graphSurface_, u"DetailGraph"_s, u"ヒストグラム"_s);
    row->addWidget(tableSurface_);
    row->addWidget(graphSurface_, 1);
    column->addWidget(drawings_, 1);
    drawings_->installEventFilter(this);

    connect(firstValue_, &QLineEdit::textChanged, this, &DetailWindow::fieldsChanged);
    connect(classWidth_, &QLineEdit::textChanged, this, &DetailWindow::fieldsChanged);
    connect(classWidth_, &StepField::stepUp, this, [this] { stepWidth(Step::Up); });
    connect(classWidth_, &StepField::stepDown, this, [this] { stepWidth(Step::Down); });
    connect(firstValue_, &StepField::stepUp, this, [this] { stepFirstValue(Step::Up); });
    connect(firstValue_, &StepField::stepDown, this, [this] { stepFirstValue(Step::Down); });
    for (QCheckBox* box : {threeDecimals_, relativeAxis_, polygon_, mean_, median_, mode_})
        connect(box, &QCheckBox::toggled, this, &DetailWindow::choicesChanged);

    QWidget* const order[] = {firstValue_,   classWidth_,  threeDecimals_, relativeAxis_,
                              polygon_,      mean_,        median_,        mode_,
                              tableSurface_, graphSurface_};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    firstValue_->setFocus();

    addPictureMenu(tableSurface_, u"DetailTableMenu"_s, &DetailWindow::copyTablePicture,
                   &DetailWindow::saveTablePicture);
    addPictureMenu(graphSurface_, u"DetailGraphMenu"_s, &DetailWindow::copyGraphPicture,
                   &DetailWindow::saveGraphPicture);
    render();
}

QMenu* DetailWindow::addPictureMenu(DetailSurface* surface, const QString& name,
                                    void (DetailWindow::*copy)(), void (DetailWindow::*save)()) {
    auto* menu = new QMenu(this);
    menu->setObjectName(name);
    menu->setFont(ProgramBaseFont());
    connect(menu->addAction(u"図をコピー"_s), &QAction::triggered, this, copy);
    connect(menu->addAction(u"図を保存…"_s), &QAction::triggered, this, save);
    connect(menu->addAction(u"印刷…"_s), &QAction::triggered, this, &DetailWindow::printPictures);
    connect(surface, &DetailSurface::contextMenuRequested, menu,
            [menu](const QPoint& place) { menu->popup(place); });
    connect(surface, &DetailSurface::copyRequested, this, copy);
    return menu;
}

void DetailWindow::followLoad(const AnalysisState& state) {
    loaded_ = state.DataLoaded != 0;
    groups_.clear();
    if (loaded_)
        groups_.emplace_back(state);
    labels_ = SplitHeaderLine(state.DataLines[0]);
    setWindowTitle(DetailWindowTitle(labels_));
    classes_.reset();
    table_.reset();
    if (!loaded_ || groups_.front().isEmpty()) {
        setFields({});
        render();
        return;
    }
    // The main window's classes while they hold these values too.
    if (UsableClassCount(state.ClassCount) > 0) {
        const FieldTexts run = FieldsOfRun(state.FirstValue, state.ClassWidth);
        if (ReadClassFields(run.firstValue, run.classWidth, groups()).classes) {
            setFields(run);
            return;
        }
    }
    setFields(SuggestClasses(groups()));
}

void DetailWindow::followRun(const AnalysisState& state) {
    if (UsableClassCount(state.ClassCount) == 0 || !loaded_ || groups_.front().isEmpty())
        return;
    setFields(FieldsOfRun(state.FirstValue, state.ClassWidth));
}

void DetailWindow::setFields(const FieldTexts& texts) {
    // One redraw for both fields.
    settingFields_ = true;
    firstValue_->setText(texts.firstValue);
    classWidth_->setText(texts.classWidth);
    settingFields_ = false;
    fieldsChanged();
}

void DetailWindow::stepWidth(Step step) {
    if (const auto stepped = SteppedClassWidth(classWidth_->text(), step))
        classWidth_->setText(*stepped);
}

void DetailWindow::stepFirstValue(Step step) {
    if (const auto stepped = SteppedFirstValue(firstValue_->text(), classWidth_->text(), step))
        firstValue_->setText(*stepped);
}

void DetailWindow::fieldsChanged() {
    if (settingFields_)
        return;
    if (!loaded_ || groups_.empty() || groups_.front().isEmpty()) {
        firstValue_->setProblem({});
        classWidth_->setProblem({});
        line_->clear();
        render();
        return;
    }
    const FieldReading reading =
        ReadClassFields(firstValue_->text(), classWidth_->text(), groups());
    const bool firstRefused = reading.refusedField == ClassField::FirstValue;
    const bool widthRefused = reading.refusedField == ClassField::ClassWidth;
    firstValue_->setProblem(firstRefused ? reading.line : QString());
    classWidth_->setProblem(widthRefused ? reading.line : QString());
    line_->setText(reading.line);
    if (reading.classes) {
        classes_ = reading.classes;
        render();
    }
}

void DetailWindow::choicesChanged() {
    render();
}

DetailChoices DetailWindow::choices() const {
    return {threeDecimals_->isChecked() ? RelativeDecimals::Three : RelativeDecimals::Two,
            relativeAxis_->isChecked(),
            polygon_->isChecked(),
            mean_->isChecked(),
            median_->isChecked(),
            mode_->isChecked()};
}

void DetailWindow::render() {
    tableContent_ = {};
    graphContent_ = {};
    if (!loaded_) {
        tableContent_.message = kNothingLoaded.toString();
        graphContent_.message = tableContent_.message;
        table_.reset();
    } else if (groups_.empty() || groups_.front().isEmpty()) {
        tableContent_.message = kNoValues.toString();
        graphContent_.message = tableContent_.message;
        table_.reset();
    } else if (classes_) {
        table_ = MakeDetailedTable(*classes_, groups(), choices().decimals);
        tableContent_ = TableContent(*table_, labels_);
        graphContent_ = GraphContent(*table_, labels_, choices());
    }
    layOutSurfaces();
}

void DetailWindow::layOutSurfaces() {
    const QSize room = drawings_->size();
    const int border = 2 * DetailSurface::kBorderWidth;
    const double largest = std::min(std::floor(room.width() * kLargestTableShare),
                                    double(room.width() - kLeastGraphWidth)) -
                           border;
    const double width = PreferredDetailTableWidth(
        tableContent_, QSizeF(std::max(1.0, largest), std::max(1, room.height() - border)),
        measure_);
    const int outer = static_cast<int>(width) + border;
    tableSurface_->setLayout(
        [this](QSizeF size) { return LayOutDetailTable(tableContent_, size, measure_); });
    graphSurface_->setLayout(
        [this](QSizeF size) { return LayOutDetailGraph(graphContent_, size, measure_); });
    if (tableSurface_->width() != outer) {
        tableSurface_->setFixedWidth(outer);
        // Now, not at the next event: both drawings are laid out once, for
        // their new sizes, before the window shows them.
        drawings_->layout()->activate();
    }
    tableSurface_->drawIfStale();
    graphSurface_->drawIfStale();
}

bool DetailWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == drawings_ && event->type() == QEvent::Resize)
        layOutSurfaces();
    return QWidget::eventFilter(watched, event);
}

QString DetailWindow::tableCopyText() const {
    return table_ ? TableCopyText(*table_) : QString();
}

QString DetailWindow::printedPageLine() const {
    if (!classes_ || groups_.empty())
        return {};
    return PrintedPageLine(labels_, *classes_,
                           static_cast<int>(groups_.front().sortedValues().size()), today_());
}

void DetailWindow::copyTablePicture() {
    CopyPicture(tableSurface_->picture(), tableCopyText());
}

void DetailWindow::copyGraphPicture() {
    CopyPicture(graphSurface_->picture());
}

void DetailWindow::saveTablePicture() {
    SaveDetailPicture(tableSurface_->picture(), kDetailTablePictureName, services_);
}

void DetailWindow::saveGraphPicture() {
    SaveDetailPicture(graphSurface_->picture(), kDetailGraphPictureName, services_);
}

void DetailWindow::printPictures() {
    PrintDetailPictures(tableSurface_->picture(), graphSurface_->picture(), printedPageLine(),
                        services_);
}
