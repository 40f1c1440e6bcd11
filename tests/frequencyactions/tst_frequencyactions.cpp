#include "analysisstate.h"
#include "countingstate.h"
#include "fakeplatform.h"
#include "frequencyactions.h"
#include "memoryfilesystem.h"
#include "recordingmessagebox.h"
#include "recordingsurface.h"
#include "samenumber.h"

#include <cmath>
#include <limits>
#include <memory>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Left in every Frequencies entry before a run, to see what a run resets.
constexpr int kStaleCount = 7;

const QString kNotLoaded = u"資料を読み込みましょう。"_s;
const QString kWidenClasses = u"階級の幅を大きくしましょう。"_s;
const QString kTable = u"table"_s;
const QString kHistogram = u"histogram"_s;

// The one message box a refused run shows.
QList<RecordingMessageBox::Message> OneRequest(const QString& text) {
    return {{text, u"お願い"_s}};
}

QStringList Range(int from, int to) {
    QStringList values;
    for (int value = from; value <= to; ++value)
        values << QString::number(value);
    return values;
}

} // namespace

class FrequencyActionsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void makeFrequencyTable_data();
    void makeFrequencyTable();
    void makeHistogram_data();
    void makeHistogram();
    void messageComesBeforeTheEmptyDrawings_data();
    void messageComesBeforeTheEmptyDrawings();
    void textsAreNotReadBeforeDataAreLoaded();
    void refusedZeroWidthStillStoresTheTexts();
    void tableActionLeavesTheHistogramAlone();

private:
    void addCountingColumns();

    AnalysisState state_;
    QStringList clearLog_;
    std::unique_ptr<RecordingSurface> table_;
    std::unique_ptr<RecordingSurface> histogram_;
    // Empty, and never to be asked: the actions work on the state alone.
    MemoryFileSystem fileSystem_;
    std::unique_ptr<FakePlatform> platform_;
};

void FrequencyActionsTest::init() {
    // What a long session may have left: counts of an earlier run in every
    // entry, lines of a longer earlier file beyond LineCount.
    state_ = AnalysisState{};
    state_.Frequencies.fill(kStaleCount);
    state_.TotalCount = 99;
    state_.ClassCount = 5;
    state_.BarWidth = 77;
    state_.FirstValue = 123;
    state_.ClassWidth = 456;
    for (QString& line : state_.DataLines)
        line = u"5"_s;

    fileSystem_.calls.clear();
    platform_ = std::make_unique<FakePlatform>(QString(), fileSystem_);
    clearLog_.clear();
    table_ = std::make_unique<RecordingSurface>();
    table_->whenCleared = [this] {
        clearLog_.append(kTable);
    };
    histogram_ = std::make_unique<RecordingSurface>();
    histogram_->whenCleared = [this] {
        clearLog_.append(kHistogram);
    };
}

void FrequencyActionsTest::cleanup() {
    QVERIFY2(fileSystem_.calls.isEmpty(), qPrintable(fileSystem_.calls.join(u", ")));
}

void FrequencyActionsTest::addCountingColumns() {
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("firstValue");
    QTest::addColumn<QString>("classWidth");
}

void FrequencyActionsTest::makeFrequencyTable_data() {
    addCountingColumns();
    QTest::addColumn<double>("classCount");
    QTest::addColumn<QList<int>>("frequencies");
    QTest::addColumn<int>("totalCount");
    QTest::addColumn<QString>("message");

    const QStringList upTo100{u"0"_s, u"5"_s, u"10"_s, u"99.9"_s, u"100"_s};

    QTest::newRow("maximum 100, width 2.5: 41 classes refused")
        << true << QStringList{u"0"_s, u"50"_s, u"100"_s} << u"0"_s << u"2.5"_s << 0.0
        << QList<int>{} << 0 << kWidenClasses;
    QTest::newRow("maximum 99, width 2.5: 40 classes accepted")
        << true << QStringList{u"0"_s, u"50"_s, u"99"_s} << u"0"_s << u"2.5"_s << 40.0 <<
        [] {
            QList<int> counts(40, 0);
            counts[0] = counts[20] = counts[39] = 1;
            return counts;
        }()
        << 3 << QString();
    QTest::newRow("40 classes of one value each")
        << true << Range(0, 39) << u"0"_s << u"1"_s << 40.0 << QList<int>(40, 1) << 40 << QString();
    QTest::newRow("41 classes refused")
        << true << Range(0, 40) << u"0"_s << u"1"_s << 0.0 << QList<int>{} << 0 << kWidenClasses;
    QTest::newRow("width 10: 100 in the last of 11 classes")
        << true << upTo100 << u"0"_s << u"10"_s << 11.0
        << QList<int>{2, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1} << 5 << QString();
    QTest::newRow("2.5 in 2.5 ～ 3.0, not in 2.0 ～ 2.5")
        << true << QStringList{u"2.25"_s, u"2.5"_s} << u"2"_s << u"0.5"_s << 2.0 << QList<int>{1, 1}
        << 2 << QString();
    QTest::newRow("0.3 in 0.3 ～ 0.4")
        << true << QStringList{u"0.3"_s, u"0.5"_s} << u"0"_s << u"0.1"_s << 6.0
        << QList<int>{0, 0, 0, 1, 0, 1} << 2 << QString();
    QTest::newRow("154.99999 and 154.999995 in 150 ～ 155")
        << true << QStringList{u"154.99999"_s, u"154.999995"_s, u"155"_s} << u"150"_s << u"5"_s
        << 2.0 << QList<int>{2, 1} << 3 << QString();
    QTest::newRow("values below the first value counted nowhere")
        << true << QStringList{u"3"_s, u"-2"_s, u"12"_s, u"9.99"_s} << u"10"_s << u"5"_s << 1.0
        << QList<int>{1} << 1 << QString();
    QTest::newRow("non-numeric first value reads as 0")
        << true << QStringList{u"0.5"_s, u"1.5"_s} << u"abc"_s << u"1"_s << 2.0 << QList<int>{1, 1}
        << 2 << QString();
    QTest::newRow("negative width, maximum above the first value")
        << true << QStringList{u"5"_s, u"10"_s} << u"0"_s << u"-1"_s << -9.0 << QList<int>{} << 0
        << QString();
    QTest::newRow("negative width, first value above: classes run backwards")
        << true << QStringList{u"5"_s, u"10"_s} << u"20"_s << u"-1"_s << 11.0 << QList<int>(11, 0)
        << 0 << QString();
    QTest::newRow("first value above the maximum by half a width: ClassCount 0")
        << true << QStringList{u"10"_s} << u"10.5"_s << u"1"_s << 0.0 << QList<int>{} << 0
        << QString();
    QTest::newRow("first value above by two widths: ClassCount -1")
        << true << QStringList{u"10"_s} << u"12"_s << u"1"_s << -1.0 << QList<int>{} << 0
        << QString();
    QTest::newRow("first value above by three widths: ClassCount -2")
        << true << QStringList{u"10"_s} << u"13"_s << u"1"_s << -2.0 << QList<int>{} << 0
        << QString();
    QTest::newRow("first value above by four widths: ClassCount -3")
        << true << QStringList{u"10"_s} << u"14"_s << u"1"_s << -3.0 << QList<int>{} << 0
        << QString();
    QTest::newRow("header line only: one class, nothing counted")
        << true << QStringList{} << u"0"_s << u"1"_s << 1.0 << QList<int>{0} << 0 << QString();
    QTest::newRow("typed with the input method: full-width values and boxes")
        << true << QStringList{u"１４０"_s, u"１４２。５"_s, u"－１"_s, u"１５５"_s} << u"１４０"_s
        << u"５"_s << 4.0 << QList<int>{2, 0, 0, 1} << 3 << QString();
    // Past 15 digits: what the table shows decides where a value is counted.
    QTest::newRow("1000000000000000 by 0.5: the bounds meet, refused")
        << true << QStringList{u"1000000000000000"_s} << u"1000000000000000"_s << u"0.5"_s << 0.0
        << QList<int>{} << 0 << kWidenClasses;
    QTest::newRow("1000000000000000 by 0.01: the bounds meet, refused")
        << true << QStringList{u"1000000000000000"_s, u"1000000000000000.5"_s}
        << u"1000000000000000"_s << u"0.01"_s << 0.0 << QList<int>{} << 0 << kWidenClasses;
    QTest::newRow("1000000000000000 by 10: the bounds stay apart")
        << true << QStringList{u"1000000000000000"_s, u"1000000000000012"_s}
        << u"1000000000000000"_s << u"10"_s << 2.0 << QList<int>{1, 1} << 2 << QString();
    QTest::newRow("width 0.5555555555555554: the maximum opens a second class")
        << true << QStringList{u"0.5555555555555554"_s, u"0.1"_s} << u"0"_s
        << u"0.5555555555555554"_s << 2.0 << QList<int>{1, 1} << 2 << QString();
    QTest::newRow("maximum 99.9999999999999, width 2.5: 40 classes accepted")
        << true << QStringList{u"1"_s, u"99.9999999999999"_s} << u"0"_s << u"2.5"_s << 40.0 <<
        [] {
            QList<int> counts(40, 0);
            counts[0] = counts[39] = 1;
            return counts;
        }()
        << 2 << QString();
    QTest::newRow("the value 1.9999999999999998 shows as the first value 2")
        << true << QStringList{u"1.9999999999999998"_s, u"2.5"_s} << u"1.9999999999999998"_s
        << u"1"_s << 1.0 << QList<int>{2} << 2 << QString();
    QTest::newRow("a value that shows as a bound counts in the class above it")
        << true << QStringList{u"2.9999999999999997"_s, u"3.5"_s} << u"2"_s << u"1"_s << 2.0
        << QList<int>{0, 2} << 2 << QString();
    QTest::newRow("nothing loaded, empty texts") << false << QStringList{} << QString() << QString()
                                                 << 0.0 << QList<int>{} << 0 << kNotLoaded;
    QTest::newRow("empty width") << true << upTo100 << u"0"_s << QString() << 0.0 << QList<int>{}
                                 << 0 << kWidenClasses;
    QTest::newRow("width 0") << true << upTo100 << u"0"_s << u"0"_s << 0.0 << QList<int>{} << 0
                             << kWidenClasses;
    // An infinite width makes one class from the first value upwards.
    QTest::newRow("1e400 as the width") << true << QStringList{u"3"_s, u"-1"_s, u"1e6"_s} << u"0"_s
                                        << u"1e400"_s << 1.0 << QList<int>{2} << 2 << QString();
    QTest::newRow("1e400 as the first value") << true << QStringList{u"3"_s} << u"1e400"_s << u"1"_s
                                              << -kInfinity << QList<int>{} << 0 << QString();
    QTest::newRow("-1e400 as the first value")
        << true << QStringList{u"3"_s} << u"-1e400"_s << u"1"_s << 0.0 << QList<int>{} << 0
        << kWidenClasses;
    // (3 - inf) / inf is NaN: not more than 40, so not refused, and no class.
    QTest::newRow("1e400 in both boxes") << true << QStringList{u"3"_s} << u"1e400"_s << u"1e400"_s
                                         << kNaN << QList<int>{} << 0 << QString();
    QTest::newRow("1e400 among the values: no width is wide enough")
        << true << QStringList{u"1"_s, u"1e400"_s} << u"0"_s << u"1"_s << 0.0 << QList<int>{} << 0
        << kWidenClasses;
    QTest::newRow("-1e400 among the values is counted nowhere")
        << true << QStringList{u"1"_s, u"2"_s, u"-1e400"_s} << u"0"_s << u"1"_s << 3.0
        << QList<int>{0, 1, 1} << 2 << QString();
}

void FrequencyActionsTest::makeFrequencyTable() {
    QFETCH(bool, loaded);
    QFETCH(QStringList, values);
    QFETCH(QString, firstValue);
    QFETCH(QString, classWidth);
    QFETCH(double, classCount);
    QFETCH(QList<int>, frequencies);
    QFETCH(int, totalCount);
    QFETCH(QString, message);

    if (loaded)
        LoadValues(state_, values);
    MakeFrequencyTable(state_, firstValue, classWidth, platform_->services, *table_, *histogram_);

    QVERIFY2(SameNumber(state_.ClassCount, classCount),
             QByteArray::number(state_.ClassCount).constData());
    for (int k = 0; k < AnalysisState::kResetFrequencies; ++k)
        QCOMPARE(state_.Frequencies[k], k < frequencies.size() ? frequencies[k] : 0);
    for (int k = AnalysisState::kResetFrequencies; k < AnalysisState::kFrequencySlots; ++k)
        QCOMPARE(state_.Frequencies[k], kStaleCount);
    QCOMPARE(state_.TotalCount, totalCount);

    if (message.isEmpty()) {
        QVERIFY(platform_->messageBox.messages.isEmpty());
        QCOMPARE(clearLog_, QStringList{kTable});
    } else {
        QCOMPARE(platform_->messageBox.messages, OneRequest(message));
        QCOMPARE(clearLog_, (QStringList{kTable, kHistogram}));
    }
    // Whatever the texts, the table never tells the pupil "nan".
    for (const QString& text : table_->textsSinceClear())
        QVERIFY2(!text.contains(u"nan"_s, Qt::CaseInsensitive), qPrintable(text));
}

void FrequencyActionsTest::makeHistogram_data() {
    addCountingColumns();
    QTest::addColumn<double>("classCount");
    QTest::addColumn<double>("barWidth");
    QTest::addColumn<QStringList>("clears");

    const QStringList tableThenHistogram{kTable, kHistogram};
    const QStringList tableOnly{kTable};

    QTest::newRow("one class: bar width 145")
        << true << QStringList{u"5"_s} << u"0"_s << u"10"_s << 1.0 << 145.0 << tableThenHistogram;
    QTest::newRow("11 classes from 2 by 0.5: bar width 33")
        << true << QStringList{u"2"_s, u"7.4"_s} << u"2"_s << u"0.5"_s << 11.0 << 33.0
        << tableThenHistogram;
    QTest::newRow("40 classes: bar width 10")
        << true << Range(0, 39) << u"0"_s << u"1"_s << 40.0 << 10.0 << tableThenHistogram;
    QTest::newRow("ClassCount 0: histogram left as it was")
        << true << QStringList{u"10"_s} << u"10.5"_s << u"1"_s << 0.0 << 77.0 << tableOnly;
    QTest::newRow("ClassCount -1: bar width 435")
        << true << QStringList{u"10"_s} << u"12"_s << u"1"_s << -1.0 << 435.0 << tableThenHistogram;
    QTest::newRow("ClassCount -2: no room, bar width 0")
        << true << QStringList{u"10"_s} << u"13"_s << u"1"_s << -2.0 << 0.0 << tableThenHistogram;
    QTest::newRow("ClassCount -3: bar width -435")
        << true << QStringList{u"10"_s} << u"14"_s << u"1"_s << -3.0 << -435.0
        << tableThenHistogram;
    QTest::newRow("refused width: histogram emptied once, bar width kept")
        << true << QStringList{u"10"_s} << u"0"_s << u"0"_s << 0.0 << 77.0 << tableThenHistogram;
    QTest::newRow("nothing loaded: histogram emptied once")
        << false << QStringList{} << u"0"_s << u"1"_s << 0.0 << 77.0 << tableThenHistogram;
    QTest::newRow("NaN ClassCount: axes and titles, no bars")
        << true << QStringList{u"3"_s} << u"1e400"_s << u"1e400"_s << kNaN << kNaN
        << tableThenHistogram;
    QTest::newRow("ClassCount minus infinity: bar width 0")
        << true << QStringList{u"3"_s} << u"1e400"_s << u"1"_s << -kInfinity << 0.0
        << tableThenHistogram;
}

void FrequencyActionsTest::makeHistogram() {
    QFETCH(bool, loaded);
    QFETCH(QStringList, values);
    QFETCH(QString, firstValue);
    QFETCH(QString, classWidth);
    QFETCH(double, classCount);
    QFETCH(double, barWidth);
    QFETCH(QStringList, clears);

    if (loaded)
        LoadValues(state_, values);
    MakeHistogram(state_, firstValue, classWidth, platform_->services, *table_, *histogram_);

    QVERIFY2(SameNumber(state_.ClassCount, classCount),
             QByteArray::number(state_.ClassCount).constData());
    QVERIFY2(SameNumber(state_.BarWidth, barWidth),
             QByteArray::number(state_.BarWidth).constData());
    QCOMPARE(clearLog_, clears);
    for (const QString& text : histogram_->textsSinceClear())
        QVERIFY2(!text.contains(u"nan"_s, Qt::CaseInsensitive), qPrintable(text));
}

void FrequencyActionsTest::messageComesBeforeTheEmptyDrawings_data() {
    addCountingColumns();
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("classCountWhileOpen");

    QTest::newRow("nothing loaded")
        << false << QStringList{} << u"0"_s << u"1"_s << kNotLoaded << 5.0;
    QTest::newRow("width 0 keeps the old count while open")
        << true << QStringList{u"10"_s} << u"0"_s << u"0"_s << kWidenClasses << 5.0;
    QTest::newRow("41 classes") << true << Range(0, 40) << u"0"_s << u"1"_s << kWidenClasses
                                << 41.0;
    // 1000000000000000 + 3 shows as 1000000000000000; 12 classes reach the
    // maximum, whose last bound 1000000000000033 shows as 1000000000000030.
    QTest::newRow("bounds that meet")
        << true << QStringList{u"1000000000000000"_s, u"1000000000000030"_s}
        << u"1000000000000000"_s << u"3"_s << kWidenClasses << 12.0;
}

// The box is modal: while it is open the counts are already reset, but
// ClassCount and both pictures are not yet touched.
void FrequencyActionsTest::messageComesBeforeTheEmptyDrawings() {
    QFETCH(bool, loaded);
    QFETCH(QStringList, values);
    QFETCH(QString, firstValue);
    QFETCH(QString, classWidth);
    QFETCH(QString, message);
    QFETCH(double, classCountWhileOpen);

    if (loaded)
        LoadValues(state_, values);
    bool checkedWhileOpen = false;
    platform_->messageBox.whileOpen = [&] {
        checkedWhileOpen = true;
        QVERIFY(clearLog_.isEmpty());
        QCOMPARE(state_.ClassCount, classCountWhileOpen);
        QCOMPARE(state_.TotalCount, 0);
        QCOMPARE(state_.Frequencies[0], 0);
        QCOMPARE(state_.Frequencies[200], 0);
    };
    MakeHistogram(state_, firstValue, classWidth, platform_->services, *table_, *histogram_);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(checkedWhileOpen);
    QCOMPARE(platform_->messageBox.messages, OneRequest(message));
    QCOMPARE(state_.ClassCount, 0.0);
    QCOMPARE(clearLog_, (QStringList{kTable, kHistogram}));
}

void FrequencyActionsTest::textsAreNotReadBeforeDataAreLoaded() {
    MakeFrequencyTable(state_, u"2"_s, u"0.5"_s, platform_->services, *table_, *histogram_);
    QCOMPARE(state_.FirstValue, 123.0);
    QCOMPARE(state_.ClassWidth, 456.0);
}

void FrequencyActionsTest::refusedZeroWidthStillStoresTheTexts() {
    LoadValues(state_, {u"3"_s});
    MakeFrequencyTable(state_, u"2"_s, u"0"_s, platform_->services, *table_, *histogram_);
    QCOMPARE(state_.FirstValue, 2.0);
    QCOMPARE(state_.ClassWidth, 0.0);
}

// After a histogram, a new table redraws the table only; the histogram still
// shows the earlier classes, and BarWidth is theirs.
void FrequencyActionsTest::tableActionLeavesTheHistogramAlone() {
    LoadValues(state_, {u"2"_s, u"7.4"_s});
    MakeHistogram(state_, u"2"_s, u"0.5"_s, platform_->services, *table_, *histogram_);
    QCOMPARE(state_.BarWidth, 33.0);
    const QStringList histogramTexts = histogram_->textsSinceClear();

    MakeFrequencyTable(state_, u"2"_s, u"1"_s, platform_->services, *table_, *histogram_);
    QCOMPARE(state_.ClassCount, 6.0);
    QCOMPARE(clearLog_, (QStringList{kTable, kHistogram, kTable}));
    QCOMPARE(histogram_->textsSinceClear(), histogramTexts);
    QCOMPARE(state_.BarWidth, 33.0);
}

QTEST_MAIN(FrequencyActionsTest)
#include "tst_frequencyactions.moc"
