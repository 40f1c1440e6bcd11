/*
 * Lets the user pick a population, draws random samples from it and shows three graphs: the
 * population, one sample, and the means or proportions of many samples. Control edits go through
 * fieldsChanged, which ends a running draw and marks bad input. A press goes through
 * readFields(true) to a Request; one sample is drawn at once, many by runner_, whose result
 * arrives in showSamples. The update methods rebuild a graph's content from population_, sample_
 * or runs_, and drawGraph lays it out. copyMany_ records which draw was shown last, so copying and
 * printing describe that one.
 */
#include "samplingtab.h"

#include "controls.h"
#include "detailsurface.h"
#include "japanesefont.h"
#include "pictureexport.h"
#include "picturemenu.h"
#include "positiondrawing.h"
#include "samplecopytext.h"
#include "samplingcontent.h"
#include "samplingfields.h"
#include "samplingrunner.h"
#include "stepfield.h"

#include <functional>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr double kControlPoints = 12;
constexpr int kFieldWidth = 80;
constexpr int kDefaultSampleSize = 10;
constexpr QStringView kDefaultRepetitions = u"100";
// The threshold field's own refusal: the three others have theirs in the sampler.
constexpr QStringView kThresholdRefusal = u"割合を調べる値を数で入れましょう。";

QLabel* AddRowCaption(QWidget* parent, QBoxLayout* row, const QString& text, bool bold = true) {
    auto* label = new QLabel(text, parent);
    label->setFont(JapaneseGothicFont(kControlPoints, bold));
    row->addWidget(label);
    return label;
}

StepField* AddRowField(QWidget* parent, QBoxLayout* row, const QString& name,
                       const QString& accessibleName, const QString& text) {
    auto* field = new StepField(parent);
    SetNames(field, name, accessibleName);
    field->setFont(JapaneseGothicFont(kControlPoints));
    field->setFixedWidth(kFieldWidth);
    field->setAlignment(Qt::AlignCenter);
    field->setText(text);
    row->addWidget(field);
    return field;
}

// Auto-default is switched off because in a dialog Qt would otherwise let Enter, typed in one of
// the fields, press such a button and start a draw.
QPushButton* AddRowButton(QWidget* parent, QBoxLayout* row, const QString& name,
                          const QString& text) {
    auto* button = new QPushButton(text, parent);
    SetNames(button, name, text);
    button->setFont(JapaneseGothicFont(kControlPoints));
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

// The label wraps, so a long line grows downwards instead of widening its picture column, and its
// text can be selected with the mouse.
QLabel* AddLineLabel(QWidget* parent, QBoxLayout* column, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(JapaneseGothicFont(kControlPoints));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(label);
    return label;
}

} // namespace

// The timer has to exist before buildControls, which connects to it. The runner comes last, so
// runner_ is still null while the controls are built; isDrawing allows for that.
SamplingTab::SamplingTab(const PlatformServices& services, QWidget* parent)
    : QWidget(parent)
    , services_(services)
    , seedSource_([] { return QRandomGenerator::system()->generate(); })
    , today_([] { return QDate::currentDate(); }) {
    setObjectName(u"SamplingTab"_s);
    setFont(JapaneseGothicFont(kControlPoints));
    progressDelay_ = new QTimer(this);
    progressDelay_->setSingleShot(true);
    progressDelay_->setInterval(kProgressDelayMs);
    buildControls();
    setThreadCount(QThread::idealThreadCount());
}

SamplingTab::~SamplingTab() = default;

// Replaces the runner, since the thread count is given only when one is constructed. A draw in
// progress is cancelled first. The old runner's connections go with it, so the three signals are
// connected again for the new one.
void SamplingTab::setThreadCount(int threadCount) {
    if (runner_ != nullptr) {
        cancelRun();
        delete runner_;
    }
    runner_ = new SamplingRunner(threadCount, this);
    connect(runner_, &SamplingRunner::progressed, this, &SamplingTab::showProgress);
    connect(runner_, &SamplingRunner::finished, this, &SamplingTab::showSamples);
    connect(runner_, &SamplingRunner::cancelled, this, &SamplingTab::runCancelled);
}

// The connections are made after the rows are filled, so the starting texts and the checked 平均値 do
// not set off fieldsChanged. The closing updatePopulation writes the prompt to load data, as no
// population is set yet.
void SamplingTab::buildControls() {
    auto* column = new QVBoxLayout(this);
    // Inside the detail window's margins, as its other tabs are.
    column->setContentsMargins(0, 2, 0, 0);
    column->setSpacing(6);
    addPopulationRow(column);
    addSampleRow(column);
    addCompareRow(column);
    addLine(column);
    addPictures(column);
    connectControls();
    updatePopulation();
}

void SamplingTab::addPopulationRow(QBoxLayout* column) {
    auto* row = new QHBoxLayout;
    AddRowCaption(this, row, u"母集団"_s)->setObjectName(u"PopulationCaption"_s);
    populationChoice_ = new QComboBox(this);
    SetNames(populationChoice_, u"PopulationChoice"_s, u"母集団"_s);
    populationChoice_->setFont(JapaneseGothicFont(kControlPoints));
    populationChoice_->setMinimumContentsLength(8);
    row->addWidget(populationChoice_);
    row->addSpacing(12);
    populationLine_ = AddRowCaption(this, row, {}, false);
    populationLine_->setObjectName(u"PopulationLine"_s);
    row->addStretch(1);
    AddRowCaption(this, row, u"調べるもの"_s);
    meanChoice_ = new QRadioButton(u"平均値"_s, this);
    SetNames(meanChoice_, u"MeanChoice"_s, u"平均値"_s);
    proportionChoice_ = new QRadioButton(u"割合"_s, this);
    SetNames(proportionChoice_, u"ProportionChoice"_s, u"割合"_s);
    auto* estimates = new QButtonGroup(this);
    for (QRadioButton* choice : {meanChoice_, proportionChoice_}) {
        choice->setFont(JapaneseGothicFont(kControlPoints));
        estimates->addButton(choice);
        row->addWidget(choice);
    }
    meanChoice_->setChecked(true);
    // Left empty here; populationChanged fills it with a suggestion once there are values to take
    // one from.
    threshold_ = AddRowField(this, row, u"ThresholdField"_s, u"以上の割合を調べる値"_s, {});
    AddRowCaption(this, row, u"以上の割合"_s, false);
    column->addLayout(row);
}

void SamplingTab::addSampleRow(QBoxLayout* column) {
    auto* row = new QHBoxLayout;
    QLabel* sizeCaption = AddRowCaption(this, row, u"標本の大きさ"_s);
    sampleSize_ = AddRowField(this, row, u"SampleSizeField"_s, u"標本の大きさ"_s, {});
    sizeCaption->setBuddy(sampleSize_);
    drawOne_ = AddRowButton(this, row, u"DrawSampleButton"_s, u"標本を取り出す"_s);
    row->addSpacing(24);
    QLabel* countCaption = AddRowCaption(this, row, u"くり返す回数"_s);
    repetitions_ = AddRowField(this, row, u"RepetitionsField"_s, u"くり返す回数"_s,
                               kDefaultRepetitions.toString());
    countCaption->setBuddy(repetitions_);
    drawMany_ = AddRowButton(this, row, u"DrawManyButton"_s, u"くり返し取り出す"_s);
    row->addSpacing(24);
    QLabel* seedCaption = AddRowCaption(this, row, u"乱数の種"_s);
    seed_ = AddRowField(this, row, u"SeedField"_s, u"乱数の種"_s, {});
    seedCaption->setBuddy(seed_);
    row->addSpacing(24);
    dotPlot_ = new QCheckBox(u"ドットプロット"_s, this);
    SetNames(dotPlot_, u"SampleDotPlot"_s, u"ドットプロット"_s);
    dotPlot_->setFont(JapaneseGothicFont(kControlPoints));
    row->addWidget(dotPlot_);
    row->addStretch(1);
    column->addLayout(row);
}

void SamplingTab::addCompareRow(QBoxLayout* column) {
    auto* row = new QHBoxLayout;
    compare_ = new QCheckBox(u"標本の大きさを変えて比べる"_s, this);
    SetNames(compare_, u"CompareSizes"_s, u"標本の大きさを変えて比べる"_s);
    compare_->setFont(JapaneseGothicFont(kControlPoints));
    row->addWidget(compare_);
    // Names count from 1 while the array counts from 0, so the first field is ComparedSize1 and
    // starts with kComparedSizes[0].
    for (std::size_t i = 0; i < comparedSizes_.size(); ++i)
        comparedSizes_[i] =
            AddRowField(this, row, u"ComparedSize%1"_s.arg(i + 1),
                        u"比べる標本の大きさ %1"_s.arg(i + 1), QString::number(kComparedSizes[i]));
    row->addStretch(1);
    column->addLayout(row);
}

void SamplingTab::addLine(QBoxLayout* column) {
    auto* row = new QHBoxLayout;
    line_ = new QLabel(this);
    line_->setObjectName(u"SamplingLine"_s);
    line_->setFont(JapaneseGothicFont(kControlPoints, true));
    // Keeps its height when empty, so the pictures do not jump.
    line_->setMinimumHeight(line_->fontMetrics().height());
    row->addWidget(line_, 1);
    progress_ = new QProgressBar(this);
    SetNames(progress_, u"SamplingProgress"_s, u"標本を取り出しています"_s);
    progress_->setFixedWidth(240);
    progress_->hide();
    row->addWidget(progress_);
    column->addLayout(row);
}

// Builds three equal columns, each with a surface on top. The layout functions read the content
// members when they are called, not when they are set, so they can be installed here while those
// contents are still empty.
void SamplingTab::addPictures(QBoxLayout* column) {
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    // Returns the surface with its column, so that the caller can put labels under the picture.
    // The surface takes the column's spare height, and those labels keep their own.
    const auto addColumn = [&](const QString& name, QStringView accessibleName) {
        auto* pictureColumn = new QVBoxLayout;
        auto* surface = new DetailSurface(this);
        SetNames(surface, name, accessibleName.toString());
        surface->setMinimumSize(240, 240);
        pictureColumn->addWidget(surface, 1);
        row->addLayout(pictureColumn, 1);
        return std::pair{surface, pictureColumn};
    };
    QVBoxLayout* under = nullptr;
    std::tie(populationSurface_, under) =
        addColumn(u"SamplingPopulation"_s, kPopulationPictureName);
    std::tie(sampleSurface_, under) = addColumn(u"SamplingSample"_s, kSamplePictureName);
    sampleLine_ = AddLineLabel(this, under, u"SampleLine"_s);
    values_ = new QPlainTextEdit(this);
    SetNames(values_, u"SampleValues"_s, u"標本の値"_s);
    values_->setReadOnly(true);
    values_->setFont(JapaneseGothicFont(kControlPoints));
    values_->setFixedHeight(3 * values_->fontMetrics().lineSpacing() + 12);
    under->addWidget(values_);
    std::tie(figuresSurface_, under) = addColumn(u"SamplingFigures"_s, kFiguresPictureName);
    spreadLine_ = AddLineLabel(this, under, u"SpreadLine"_s);
    column->addLayout(row, 1);

    populationSurface_->setPictureLayout(
        [this](QSizeF size) { return LayOutDetailGraph(populationContent_, size, measure_); });
    sampleSurface_->setPictureLayout(
        [this](QSizeF size) { return LayOutDetailGraph(sampleContent_, size, measure_); });
    figuresSurface_->setPictureLayout(
        [this](QSizeF size) { return LayOutDetailGraph(figuresContent_, size, measure_); });
    addPictureMenu(populationSurface_, u"SamplingPopulationMenu"_s, u"標本調査の母集団.png"_s);
    addPictureMenu(sampleSurface_, u"SamplingSampleMenu"_s, u"標本調査の標本.png"_s);
    addPictureMenu(figuresSurface_, u"SamplingFiguresMenu"_s, u"標本調査の標本の平均値.png"_s);
}

void SamplingTab::addPictureMenu(DetailSurface* surface, const QString& name,
                                 const QString& fileName) {
    // Captures the surface and asks for its picture only when the action runs, so what is copied
    // is the picture of that moment, not of the time the menu was built.
    const auto copy = [this, surface] {
        copyPicture(surface);
    };
    AddPictureMenu(this, surface, name,
                   {{u"図をコピー"_s, copy},
                    {u"図を保存…"_s,
                     [this, surface, fileName] {
                         SaveNamedPicture(surface->picture(), fileName, services_);
                     }},
                    {u"印刷…"_s,
                     [this, surface] {
                         printPicture(surface);
                     }}},
                   copy);
}

void SamplingTab::connectControls() {
    connect(populationChoice_, &QComboBox::currentIndexChanged, this,
            &SamplingTab::populationChanged);
    // textChanged also fires when the program sets a text. Suggestions written by
    // populationChanged are therefore checked like typed ones, and the seed written by
    // seedForPress needs the writingSeed_ guard.
    for (StepField* field : {sampleSize_, repetitions_, seed_, threshold_})
        connect(field, &QLineEdit::textChanged, this, &SamplingTab::fieldsChanged);
    for (StepField* field : comparedSizes_)
        connect(field, &QLineEdit::textChanged, this, &SamplingTab::fieldsChanged);
    connect(threshold_, &QLineEdit::textChanged, this, &SamplingTab::updatePopulation);
    // textEdited fires for the user's edits but not for setText, which is how a typed seed is told
    // from one the program wrote. Emptying the field, or leaving only spaces, gives the choice of
    // seed back to the program.
    connect(seed_, &QLineEdit::textEdited, this,
            [this](const QString& text) { seedTyped_ = !text.trimmed().isEmpty(); });
    // One connection covers both radio buttons: they are exclusive, so choosing 平均値 also toggles
    // this one, to off.
    connect(proportionChoice_, &QRadioButton::toggled, this, [this] {
        fieldsChanged();
        updatePopulation();
    });
    connect(compare_, &QCheckBox::toggled, this, &SamplingTab::fieldsChanged);
    connect(dotPlot_, &QCheckBox::toggled, this, &SamplingTab::updateSample);
    connect(drawOne_, &QPushButton::clicked, this, &SamplingTab::drawOneSample);
    connect(drawMany_, &QPushButton::clicked, this, &SamplingTab::drawManySamples);
    // The delay keeps the bar from flashing up for a short draw. The draw may be over when the
    // timer fires, hence the check.
    connect(progressDelay_, &QTimer::timeout, this, [this] {
        if (isDrawing())
            progress_->show();
    });
}

// Takes new data from the window. If the selected group keeps its index, values and texts and the
// labels are equal, the samples drawn from it are still right and are kept. Otherwise the samples
// are dropped, and the group with the same name is selected again, or the first one if that name
// is gone.
void SamplingTab::setGroups(std::vector<SamplingGroup> groups, const HeaderLabels& labels) {
    const int index = populationChoice_->currentIndex();
    const auto at = std::size_t(index);
    // A name typed over a group: the samples stay, under the new name.
    if (index >= 0 && at < groups_.size() && at < groups.size() && labels == labels_ &&
        groups[at].values == groups_[at].values && groups[at].texts == groups_[at].texts) {
        groups_ = std::move(groups);
        // Refilled with signals blocked: a currentIndexChanged here would reach populationChanged
        // and throw away the samples this branch is meant to keep.
        fillChoice(index);
        population_.emplace(groups_[at].name, groups_[at].values, groups_[at].texts);
        updatePopulation();
        updateSample();
        updateFigures();
        return;
    }
    cancelRun();
    // The name has to be read before fillChoice clears the list. If several groups share it,
    // findText gives the first of them.
    const QString chosen = populationChoice_->currentText();
    groups_ = std::move(groups);
    labels_ = labels;
    fillChoice(-1);
    const int kept = populationChoice_->findText(chosen);
    {
        const QSignalBlocker quiet(populationChoice_);
        populationChoice_->setCurrentIndex(kept >= 0 ? kept : 0);
    }
    // Called directly because the signal was blocked, and because the index may be the same as
    // before although the data behind it is new. With no groups the index stays -1 and population_
    // ends up empty.
    populationChanged();
}

// Blocks the signals of both clearing and adding, since Qt itself selects the first item added to
// an empty box. With a negative current that selection stands until the caller sets another.
void SamplingTab::fillChoice(int current) {
    const QSignalBlocker quiet(populationChoice_);
    populationChoice_->clear();
    for (const SamplingGroup& group : groups_)
        populationChoice_->addItem(group.name);
    if (current >= 0)
        populationChoice_->setCurrentIndex(current);
}

void SamplingTab::setClasses(const std::optional<Classes>& classes) {
    // Unusable fields keep the last pictures, as the window's own graph does.
    if (!classes)
        return;
    // The same classes again change nothing, so the redraw is skipped. The figures graph is not
    // updated below either, because it does not use these classes.
    if (classes_ && classes_->firstValue == classes->firstValue &&
        classes_->classWidth == classes->classWidth && classes_->classCount == classes->classCount)
        return;
    classes_ = classes;
    updatePopulation();
    updateSample();
}

// Starts over with the selected group: the running draw, the sample and the runs all belong to the
// old population and must go before the three pictures are rebuilt.
void SamplingTab::populationChanged() {
    cancelRun();
    const int index = populationChoice_->currentIndex();
    population_.reset();
    if (index >= 0 && std::size_t(index) < groups_.size()) {
        const SamplingGroup& group = groups_[std::size_t(index)];
        population_.emplace(group.name, group.values, group.texts);
    }
    if (population_ && population_->size() > 0) {
        // Fills the field only when it is empty, so a size the user typed survives a change of
        // population. The suggestion is capped by the population: 40 values give 10, but 7 values
        // give 7.
        if (sampleSize_->text().isEmpty())
            sampleSize_->setText(
                QString::number(std::min(kDefaultSampleSize, population_->size())));
        // A threshold among the values, so that the choice of 割合 works at once.
        if (threshold_->text().isEmpty())
            threshold_->setText(ThresholdSuggestion(*population_));
    }
    sample_.reset();
    samplePositions_.clear();
    runs_.clear();
    copyMany_ = false;
    fieldsChanged();
    updatePopulation();
    updateSample();
    updateFigures();
}

// A draw in progress was asked for with the old fields, so an edit ends it. Samples already shown
// stay, and the fields are read again only to renew their marks.
void SamplingTab::fieldsChanged() {
    // seedForPress writes the seed in the middle of a press. Without this guard that write would
    // come back here, cancel a draw and read the fields a second time inside the first reading.
    if (writingSeed_)
        return;
    cancelRun();
    readFields(false);
}

// Clears the old marks, then checks the fields in turn and stops at the first refusal, so one
// field at most is marked and line_ carries its reason. Only a press picks a seed; without one the
// seed in the result is not set from the field, and fieldsChanged ignores the result. Without
// values in the population there is nothing to check against, and the result is empty.
std::optional<SamplingTab::Request> SamplingTab::readFields(bool pressed) {
    std::vector<StepField*> fields{sampleSize_, repetitions_, seed_, threshold_};
    fields.insert(fields.end(), comparedSizes_.begin(), comparedSizes_.end());
    for (StepField* field : fields)
        field->setProblem({});
    line_->clear();
    if (!population_ || population_->size() == 0)
        return std::nullopt;
    const auto refuse = [this](StepField* field, const QString& line) {
        field->setProblem(line);
        line_->setText(line);
        return std::nullopt;
    };
    const int size = population_->size();
    const SamplingReading reading =
        ReadSamplingFields(sampleSize_->text(), repetitions_->text(), seed_->text(), size);
    switch (reading.refusedField) {
    case SamplingField::SampleSize:
        return refuse(sampleSize_, reading.line);
    case SamplingField::Repetitions:
        return refuse(repetitions_, reading.line);
    case SamplingField::Seed:
        return refuse(seed_, reading.line);
    case SamplingField::None:
        break;
    }
    Request request;
    request.sampleSize = reading.sampleSize;
    request.repetitions = reading.repetitions;
    // Compared sizes, and the threshold below, are checked only while their choice is on, so a bad
    // text in a field that is not in use does not block a draw.
    if (compare_->isChecked()) {
        for (StepField* field : comparedSizes_) {
            const std::optional<int> compared = ReadWholeNumber(field->text(), size);
            if (!compared)
                return refuse(field, SampleSizeRefusal(size));
            request.comparedSizes.push_back(*compared);
        }
    }
    if (proportionChoice_->isChecked()) {
        request.threshold = ReadThreshold(threshold_->text());
        if (!request.threshold)
            return refuse(threshold_, kThresholdRefusal.toString());
    }
    // Comes after the last refusal, so a press that is refused leaves the seed field as it was.
    if (pressed)
        request.seed = seedForPress(reading.seed);
    return request;
}

// A typed seed is used again at each press, so the same draw can be repeated; a seed the program
// wrote is replaced. If 42 is typed, the next presses use 42 until the field is emptied. If the
// field shows 42 from an earlier press, seedTyped_ is false and a fresh seed takes its place.
int SamplingTab::seedForPress(const std::optional<int>& typed) {
    if (typed && seedTyped_)
        return *typed;
    const int seed = FreshSeed(seedSource_);
    writingSeed_ = true;
    seed_->setText(QString::number(seed));
    writingSeed_ = false;
    return seed;
}

// Draws right here rather than through runner_, as it is a single sample. The number of
// repetitions and the compared sizes must still be readable, but they are not used. runs_ stays,
// so the figures graph remains while copying turns to this sample.
void SamplingTab::drawOneSample() {
    const std::optional<Request> request = readFields(true);
    if (!request)
        return;
    cancelRun();
    const SampleRequest asked{request->sampleSize, 1, request->seed, request->threshold};
    sample_ = DrawSamples(*population_, asked, 1);
    // sample_ holds the sums and this the positions drawn. Both calls must get the same population
    // size, sample size and seed, or the listed values and marked dots would not belong to the
    // mean shown above them.
    samplePositions_ = SamplePositions(population_->size(), request->sampleSize,
                                       static_cast<std::uint32_t>(request->seed), 1);
    copyMany_ = false;
    updateSample();
}

void SamplingTab::drawManySamples() {
    const std::optional<Request> request = readFields(true);
    if (!request)
        return;
    // The main request has to come first: lastRun and updateFigures take the front run as the main
    // one. The compared sizes follow with the same repetitions, seed and threshold, so they differ
    // from it in size alone.
    std::vector<SampleRequest> requests{
        {request->sampleSize, request->repetitions, request->seed, request->threshold}};
    for (const int size : request->comparedSizes)
        requests.push_back({size, request->repetitions, request->seed, request->threshold});
    // An empty range makes Qt show a busy bar; showProgress puts in the real range with the first
    // report.
    progress_->setRange(0, 0);
    progress_->setValue(0);
    progressDelay_->start();
    runner_->start(*population_, std::move(requests));
}

bool SamplingTab::isDrawing() const {
    return runner_ != nullptr && runner_->isRunning();
}

// May be called at any time: with no draw running it only stops the timer and hides the bar.
void SamplingTab::cancelRun() {
    progressDelay_->stop();
    progress_->hide();
    if (isDrawing())
        runner_->cancel();
}

void SamplingTab::showProgress(int done, int inAll) {
    progress_->setRange(0, inAll);
    progress_->setValue(done);
}

// copyMany_ is set before the signal goes out, so a receiver that asks for copyText gets this draw
// and not an earlier single sample.
void SamplingTab::showSamples(const std::vector<SampleRun>& runs) {
    progressDelay_->stop();
    progress_->hide();
    runs_ = runs;
    copyMany_ = true;
    updateFigures();
    emit samplesShown();
}

// Points into runs_ or sample_, so the result holds only until the next draw or change of
// population. It is null when nothing has been drawn since the population was set.
const SampleRun* SamplingTab::lastRun() const {
    if (copyMany_ && !runs_.empty())
        return &runs_.front();
    if (!copyMany_ && sample_)
        return &*sample_;
    return nullptr;
}

namespace {

// Both factors are widened before multiplying: 50000 values in each of 100000 samples make
// 5000000000, more than a 32-bit int can hold.
qint64 ValuesIn(const SampleRun& run) {
    return qint64(run.request.sampleSize) * qint64(run.scaledSums.size());
}

} // namespace

// Empty when nothing has been drawn or when the values exceed kMostCopiedValues; exactly that many
// are still copied.
QString SamplingTab::copyText() const {
    const SampleRun* run = lastRun();
    if (!population_ || run == nullptr || ValuesIn(*run) > kMostCopiedValues)
        return {};
    return SampleCopyText(*population_, *run);
}

// The picture is copied in either case. The notice appears only when the text was left out for its
// length, not when there was no draw to describe.
void SamplingTab::copyPicture(DetailSurface* surface) {
    const SampleRun* run = lastRun();
    CopyPicture(surface->picture(), copyText());
    if (run != nullptr && ValuesIn(*run) > kMostCopiedValues)
        services_.messageBox.show(u"標本の値が多すぎるので、図だけをコピーしました。"_s,
                                  MessageBox::kNoticeTitle);
}

// Size, repetitions and seed come from the run last shown, not from the fields, which may have
// been edited since. The date is put together from plain numbers, so month 3 is printed as 3 and
// not 03.
QString SamplingTab::printedPageLine() const {
    if (!population_)
        return {};
    QString line = u"標本調査　母集団 "_s + population_->name() + u"　資料の個数 "_s +
                   QString::number(population_->size());
    if (const SampleRun* run = lastRun())
        line += u"　標本の大きさ "_s + QString::number(run->request.sampleSize) + u"　回数 "_s +
                QString::number(run->request.repetitions) + u"　乱数の種 "_s +
                QString::number(run->request.seed);
    const QDate day = today_();
    return line + u"　%1年%2月%3日"_s.arg(QString::number(day.year()), QString::number(day.month()),
                                          QString::number(day.day()));
}

void SamplingTab::printPicture(DetailSurface* surface) {
    PrintBothPictures(AloneOnThePage(*surface, *this), printedPageLine(), services_);
}

// Only the layout depends on the scale, so the contents are kept and drawn again without going
// back to the samples.
void SamplingTab::setTextScale(double scale) {
    if (scale == textScale_)
        return;
    textScale_ = scale;
    drawGraph(populationSurface_, populationContent_);
    drawGraph(sampleSurface_, sampleContent_);
    drawGraph(figuresSurface_, figuresContent_);
}

// The update methods replace a content as a whole, which loses its textScale, so it is set again
// here before each layout. The layout function keeps a reference to content and may run later;
// pass a member of the tab, never a local.
void SamplingTab::drawGraph(DetailSurface* surface, DetailGraphContent& content) {
    content.textScale = textScale_;
    surface->setPictureLayout(
        [this, &content](QSizeF size) { return LayOutDetailGraph(content, size, measure_); });
    surface->drawIfStale();
}

// While the threshold cannot be read, the estimate has none and the line falls back to the mean.
// Without classes the line is still written, but the graph stays empty.
void SamplingTab::updatePopulation() {
    populationContent_ = {};
    if (population_ && population_->size() > 0) {
        SamplingEstimate estimate;
        if (proportionChoice_->isChecked())
            estimate.threshold = ReadThreshold(threshold_->text());
        populationLine_->setText(PopulationLine(*population_, estimate));
        if (classes_)
            populationContent_ = PopulationGraph(*population_, *classes_, labels_);
    } else {
        populationLine_->setText(population_ ? u"資料に値がありません。"_s
                                             : u"資料を読み込みましょう。"_s);
    }
    drawGraph(populationSurface_, populationContent_);
}

// Also runs when the ドットプロット box is toggled: the stored sample is drawn in the other form, and no
// new one is taken.
void SamplingTab::updateSample() {
    sampleContent_ = {};
    if (population_ && sample_) {
        sampleLine_->setText(SampleLine(*population_, *sample_));
        values_->setPlainText(SampleValuesLine(*population_, samplePositions_));
        if (classes_)
            sampleContent_ = SampleGraph(*population_, *sample_, samplePositions_, *classes_,
                                         labels_, dotPlot_->isChecked());
    } else {
        sampleLine_->clear();
        values_->clear();
    }
    drawGraph(sampleSurface_, sampleContent_);
}

// Whether these are means or proportions is decided by the run's own request, not by the radio
// buttons, so switching the choice afterwards does not rename figures already drawn. The graph
// gets all the runs, the line under it only the first.
void SamplingTab::updateFigures() {
    figuresContent_ = {};
    spreadLine_->clear();
    const bool proportions = !runs_.empty() && runs_.front().request.threshold.has_value();
    figuresSurface_->setAccessibleName(proportions ? kProportionsPictureName.toString()
                                                   : kFiguresPictureName.toString());
    if (population_ && !runs_.empty() && !runs_.front().scaledSums.empty()) {
        figuresContent_ = FiguresGraph(*population_, runs_, labels_);
        const SampleFigures figures = FiguresOf(*population_, runs_.front());
        spreadLine_->setText(SpreadLine(runs_.front(), figures, SpreadOf(figures)));
    }
    drawGraph(figuresSurface_, figuresContent_);
}
