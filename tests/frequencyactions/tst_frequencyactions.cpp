/*
 * Runs MakeFrequencyTable and MakeHistogram with typed texts and checks what they leave in the
 * state, on two recording surfaces and in the message box. init fills the state with leftovers of
 * an earlier run, LoadValues adds the values, then the action runs. Both surfaces report their
 * clearing to one log, which gives the order of the drawings, and the hook whileOpen looks at
 * things in the middle of a run. A run ends in a refusal, which sets ClassCount to 0 and empties
 * both drawings, in a notice about values left out, or without a message.
 */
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

// ClassCount is a double, so infinity typed as 1e400 can reach it: as the first value alone it
// gives minus infinity, in both boxes it gives NaN.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Left in every Frequencies entry before a run, to see what a run resets.
constexpr int kStaleCount = 7;

// The texts of the two refusals. The second one covers a width of 0, more than 40 classes, and
// classes whose bounds look alike once they are written out.
const QString kNotLoaded = u"資料を読み込みましょう。"_s;
const QString kWidenClasses = u"階級の幅を大きくしましょう。"_s;
// The names that the two surfaces enter in clearLog_.
const QString kTable = u"table"_s;
const QString kHistogram = u"histogram"_s;

// A notice and not a refusal. It stands in for NoClass when the width is negative, because then no
// other first value would bring a value into a class. It names no number, so SuggestedFirstValue
// returns an empty string for it.
const QString kNoClassTakesAWidth = u"どの資料も階級に入りません。階級の幅を大きくしましょう。"_s;

// The one message box a refused run shows.
QList<RecordingMessageBox::Message> OneRequest(const QString& text) {
    return {{text, u"お願い"_s}};
}

// The notices of values the table leaves out, with the first value they
// suggest.
QString Below(int count, const QString& lowest) {
    // One call fills both places and takes strings, hence the conversion of the count. The
    // suggested value comes as text because its digits are part of what is checked: 1.1 and 1.10
    // make different notices.
    return u"最初の値より小さい資料が %1 個あります。最初の値を %2 以下にしましょう。"_s.arg(
        QString::number(count), lowest);
}
QString NoClass(const QString& lowest) {
    return u"どの資料も階級に入りません。最初の値を %1 以下にしましょう。"_s.arg(lowest);
}

// The messages of a run: its refusal, or else its notice, or none.
QList<RecordingMessageBox::Message> Messages(const QString& refusal, const QString& notice) {
    // A refusal wins over a notice: no run is expected to show both, and the two differ in their
    // title as well as their text.
    if (!refusal.isEmpty())
        return OneRequest(refusal);
    if (!notice.isEmpty())
        return {{notice, u"お知らせ"_s}};
    return {};
}

// The first value a notice suggests.
QString SuggestedFirstValue(const QString& notice) {
    // The particle and the space matter. Below starts with 最初の値より, so a search for 最初の値 alone
    // would stop at the count of values and not at the suggestion.
    const qsizetype from = notice.indexOf(u"最初の値を "_s);
    const qsizetype to = notice.indexOf(u" 以下"_s);
    if (from < 0 || to < 0)
        return {};
    // The length is taken from the literal without its closing null, here 6 UTF-16 units, so that
    // start is the first digit or the minus sign.
    const qsizetype start = from + QStringView(u"最初の値を ").size();
    return notice.mid(start, to - start);
}

// Both ends are included: Range(0, 39) gives 40 values and Range(0, 40) gives 41, the two sides of
// the class limit at width 1. With to below from the list is empty.
QStringList Range(int from, int to) {
    QStringList values;
    for (int value = from; value <= to; ++value)
        values << QString::number(value);
    return values;
}

// 31 minimum temperatures of 31 January: 22 from -3.5 upwards, 9 below it.
QStringList JanuaryTemperatures() {
    // The values are not sorted, so the smallest, -8.3, has to be searched for. One of them is
    // -3.5 itself, which counts as inside when the classes start there.
    return {u"0.1"_s,  u"1.4"_s,  u"1.5"_s,  u"-2.4"_s, u"-3.4"_s, u"-0.7"_s, u"-1.4"_s, u"2.6"_s,
            u"1.7"_s,  u"1.0"_s,  u"0.7"_s,  u"1.5"_s,  u"-2.4"_s, u"-0.2"_s, u"-2.3"_s, u"3.3"_s,
            u"-3.1"_s, u"2.6"_s,  u"-2.9"_s, u"1.7"_s,  u"-1.0"_s, u"-3.5"_s, u"-8.3"_s, u"-4.0"_s,
            u"-5.2"_s, u"-3.6"_s, u"-6.1"_s, u"-4.4"_s, u"-7.5"_s, u"-3.9"_s, u"-5.0"_s};
}

// 40 heights, seven of them below 150, the smallest 141.
QStringList Heights() {
    // 150 occurs twice and belongs to the 33 heights that count when the classes start at 150. The
    // largest, 186, needs eight classes of width 5 from there.
    return {u"147"_s, u"182"_s, u"167"_s, u"148"_s, u"174"_s, u"160"_s, u"179"_s, u"175"_s,
            u"150"_s, u"184"_s, u"143"_s, u"175"_s, u"150"_s, u"172"_s, u"145"_s, u"165"_s,
            u"178"_s, u"166"_s, u"182"_s, u"178"_s, u"170"_s, u"170"_s, u"178"_s, u"164"_s,
            u"174"_s, u"141"_s, u"181"_s, u"186"_s, u"145"_s, u"152"_s, u"182"_s, u"156"_s,
            u"162"_s, u"163"_s, u"184"_s, u"164"_s, u"183"_s, u"159"_s, u"147"_s, u"156"_s};
}

// The calls on the surface since its last Clear, of one kind.
int CallsSinceClear(const RecordingSurface& surface, RecordingSurface::Kind kind) {
    // The surface keeps its calls across several runs, so the count starts again at each Clear.
    // What remains is what the last drawing put there, which is what a second run on the same
    // surface has to be judged by.
    int count = 0;
    for (const RecordingSurface::Call& call : surface.calls) {
        if (call.kind == RecordingSurface::Kind::Clear)
            count = 0;
        else if (call.kind == kind)
            ++count;
    }
    return count;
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
    void leftOutValuesAreToldAfterTheDrawings_data();
    void leftOutValuesAreToldAfterTheDrawings();
    void followingTheSuggestionCountsEveryValue_data();
    void followingTheSuggestionCountsEveryValue();
    void histogramWithoutClassesDropsTheEarlierBars();
    void tableWithoutClassesLeavesTheHistogram();

private:
    // Adds the columns that three data functions have in common. They must be called for first,
    // since a row streams its values in the order of the columns, and with exactly the column's
    // type: a class count is written 41.0, not 41.
    void addCountingColumns();

    AnalysisState state_;
    // One log for both surfaces, in the order of their Clear calls. Two separate logs could not
    // show that the table is cleared before the histogram.
    QStringList clearLog_;
    std::unique_ptr<RecordingSurface> table_;
    std::unique_ptr<RecordingSurface> histogram_;
    // Empty, and never to be asked: the actions work on the state alone.
    MemoryFileSystem fileSystem_;
    // Built on fileSystem_, which is declared before it and therefore outlives it. A new one for
    // each row means a message box without old messages and without an old whileOpen hook.
    std::unique_ptr<FakePlatform> platform_;
};

void FrequencyActionsTest::init() {
    // What a long session may have left: counts of an earlier run in every
    // entry, lines of a longer earlier file beyond LineCount.
    state_ = AnalysisState{};
    state_.Frequencies.fill(kStaleCount);
    // Each of these values can be recognised later: a test that expects 5, 77, 123 or 456 says
    // that the run has not touched that field at that moment. A value of 0 could not be told from
    // a reset.
    state_.TotalCount = 99;
    state_.ClassCount = 5;
    state_.BarWidth = 77;
    state_.FirstValue = 123;
    state_.ClassWidth = 456;
    for (QString& line : state_.DataLines)
        line = u"5"_s;

    // The file system is the one fake that lives as long as the test object, so its record is
    // emptied by hand; the platform and the surfaces are made anew.
    fileSystem_.calls.clear();
    platform_ = std::make_unique<FakePlatform>(QString(), fileSystem_);
    clearLog_.clear();
    table_ = std::make_unique<RecordingSurface>();
    // The hook refers to this object's log, so it needs no surface passed to it. It is set before
    // the action runs, as a Clear without it would be missing from clearLog_.
    table_->whenCleared = [this] {
        clearLog_.append(kTable);
    };
    histogram_ = std::make_unique<RecordingSurface>();
    histogram_->whenCleared = [this] {
        clearLog_.append(kHistogram);
    };
}

// Runs after each row as well as after each plain test, so a single file call fails the row that
// made it, and the message lists the calls.
void FrequencyActionsTest::cleanup() {
    QVERIFY2(fileSystem_.calls.isEmpty(), qPrintable(fileSystem_.calls.join(u", ")));
}

void FrequencyActionsTest::addCountingColumns() {
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("firstValue");
    QTest::addColumn<QString>("classWidth");
}

// An accepted class count in these rows is (largest value - first value) / width rounded down,
// plus one. With 99, 0 and 2.5 that is 39.6, so 40 classes; with 10, 10.5 and 1 it is -0.5, so 0;
// with 10, 12 and 1 it is -2, so -1. Only a count above 40 is refused for its size. A count below
// 1 is kept as it is and leads to a notice.
void FrequencyActionsTest::makeFrequencyTable_data() {
    addCountingColumns();
    QTest::addColumn<double>("classCount");
    QTest::addColumn<QList<int>>("frequencies");
    QTest::addColumn<int>("totalCount");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("notice");

    const QStringList upTo100{u"0"_s, u"5"_s, u"10"_s, u"99.9"_s, u"100"_s};

    QTest::newRow("maximum 100, width 2.5: 41 classes refused")
        << true << QStringList{u"0"_s, u"50"_s, u"100"_s} << u"0"_s << u"2.5"_s << 0.0
        << QList<int>{} << 0 << kWidenClasses << QString();
    QTest::newRow("maximum 99, width 2.5: 40 classes accepted")
        << true << QStringList{u"0"_s, u"50"_s, u"99"_s} << u"0"_s << u"2.5"_s << 40.0 <<
        [] {
            // 50 / 2.5 is 20, so 50 sits on the lower bound of class 20 and counts there. 99 falls
            // into the last class, 97.5 to 100.
            QList<int> counts(40, 0);
            counts[0] = counts[20] = counts[39] = 1;
            return counts;
        }()
        << 3 << QString() << QString();
    QTest::newRow("40 classes of one value each")
        << true << Range(0, 39) << u"0"_s << u"1"_s << 40.0 << QList<int>(40, 1) << 40 << QString()
        << QString();
    QTest::newRow("41 classes refused") << true << Range(0, 40) << u"0"_s << u"1"_s << 0.0
                                        << QList<int>{} << 0 << kWidenClasses << QString();
    // 0 and 5 share the first class, 10 opens the second, 99.9 is in the tenth. 100 is on that
    // one's upper bound, which does not belong to it, so an eleventh class is needed.
    QTest::newRow("width 10: 100 in the last of 11 classes")
        << true << upTo100 << u"0"_s << u"10"_s << 11.0
        << QList<int>{2, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1} << 5 << QString() << QString();
    QTest::newRow("2.5 in 2.5 ～ 3.0, not in 2.0 ～ 2.5")
        << true << QStringList{u"2.25"_s, u"2.5"_s} << u"2"_s << u"0.5"_s << 2.0 << QList<int>{1, 1}
        << 2 << QString() << QString();
    // In binary arithmetic 0.3 / 0.1 comes out slightly below 3, so rounding the quotient down
    // would put 0.3 into class 2. The expected 1 at index 3 rules that out.
    QTest::newRow("0.3 in 0.3 ～ 0.4")
        << true << QStringList{u"0.3"_s, u"0.5"_s} << u"0"_s << u"0.1"_s << 6.0
        << QList<int>{0, 0, 0, 1, 0, 1} << 2 << QString() << QString();
    // Written with six significant digits both values would read 155 and move up a class. They
    // have to stay below the bound, while 155 itself opens the second class.
    QTest::newRow("154.99999 and 154.999995 in 150 ～ 155")
        << true << QStringList{u"154.99999"_s, u"154.999995"_s, u"155"_s} << u"150"_s << u"5"_s
        << 2.0 << QList<int>{2, 1} << 3 << QString() << QString();
    // Only 12 is counted. 9.99 misses the first value by a hundredth and is left out like 3 and
    // -2, and the notice names the smallest of the three.
    QTest::newRow("values below the first value counted nowhere")
        << true << QStringList{u"3"_s, u"-2"_s, u"12"_s, u"9.99"_s} << u"10"_s << u"5"_s << 1.0
        << QList<int>{1} << 1 << QString() << Below(3, u"-2"_s);
    QTest::newRow("non-numeric first value reads as 0")
        << true << QStringList{u"0.5"_s, u"1.5"_s} << u"abc"_s << u"1"_s << 2.0 << QList<int>{1, 1}
        << 2 << QString() << QString();
    // 10 / -1 + 1 is -9. The count is below 1, so there is no class at all, yet the advice is
    // about the width and not about the first value.
    QTest::newRow("negative width, maximum above the first value")
        << true << QStringList{u"5"_s, u"10"_s} << u"0"_s << u"-1"_s << -9.0 << QList<int>{} << 0
        << QString() << kNoClassTakesAWidth;
    // (10 - 20) / -1 + 1 is 11, a count within the limit, so the table gets eleven classes. None
    // of them takes a value, and the total of 0 still leads to the notice.
    QTest::newRow("negative width, first value above: classes run backwards")
        << true << QStringList{u"5"_s, u"10"_s} << u"20"_s << u"-1"_s << 11.0 << QList<int>(11, 0)
        << 0 << QString() << kNoClassTakesAWidth;
    // The suggestion is written 10.0 here and 10 in the rows after it, because the first value
    // 10.5 brings one decimal into the table.
    QTest::newRow("first value above the maximum by half a width: ClassCount 0")
        << true << QStringList{u"10"_s} << u"10.5"_s << u"1"_s << 0.0 << QList<int>{} << 0
        << QString() << NoClass(u"10.0"_s);
    QTest::newRow("first value above by two widths: ClassCount -1")
        << true << QStringList{u"10"_s} << u"12"_s << u"1"_s << -1.0 << QList<int>{} << 0
        << QString() << NoClass(u"10"_s);
    QTest::newRow("first value above by three widths: ClassCount -2")
        << true << QStringList{u"10"_s} << u"13"_s << u"1"_s << -2.0 << QList<int>{} << 0
        << QString() << NoClass(u"10"_s);
    QTest::newRow("first value above by four widths: ClassCount -3")
        << true << QStringList{u"10"_s} << u"14"_s << u"1"_s << -3.0 << QList<int>{} << 0
        << QString() << NoClass(u"10"_s);
    QTest::newRow("header line only: one class, nothing counted")
        << true << QStringList{} << u"0"_s << u"1"_s << 1.0 << QList<int>{0} << 0 << QString()
        << QString();
    // The full-width digits, point and minus sign are read as numbers: 140 and 142.5 fall into the
    // first class, 155 into the fourth. The notice answers in ordinary digits.
    QTest::newRow("typed with the input method: full-width values and boxes")
        << true << QStringList{u"１４０"_s, u"１４２。５"_s, u"－１"_s, u"１５５"_s} << u"１４０"_s
        << u"５"_s << 4.0 << QList<int>{2, 0, 0, 1} << 3 << QString() << Below(1, u"-1"_s);
    // Past 15 digits: what the table shows decides where a value is counted.
    QTest::newRow("1000000000000000 by 0.5: the bounds meet, refused")
        << true << QStringList{u"1000000000000000"_s} << u"1000000000000000"_s << u"0.5"_s << 0.0
        << QList<int>{} << 0 << kWidenClasses << QString();
    QTest::newRow("1000000000000000 by 0.01: the bounds meet, refused")
        << true << QStringList{u"1000000000000000"_s, u"1000000000000000.5"_s}
        << u"1000000000000000"_s << u"0.01"_s << 0.0 << QList<int>{} << 0 << kWidenClasses
        << QString();
    // With 15 digits a number of this size is written to the nearest ten. Bounds ten apart
    // therefore stay different, and the value ending in 12 reads as the second bound and counts in
    // the class above it.
    QTest::newRow("1000000000000000 by 10: the bounds stay apart")
        << true << QStringList{u"1000000000000000"_s, u"1000000000000012"_s}
        << u"1000000000000000"_s << u"10"_s << 2.0 << QList<int>{1, 1} << 2 << QString()
        << QString();
    // The largest value equals the width, so it lies on the upper bound of the first class and
    // needs a second one, even with more digits than the table shows. 0.1 stays alone in the first
    // class.
    QTest::newRow("width 0.5555555555555554: the maximum opens a second class")
        << true << QStringList{u"0.5555555555555554"_s, u"0.1"_s} << u"0"_s
        << u"0.5555555555555554"_s << 2.0 << QList<int>{1, 1} << 2 << QString() << QString();
    QTest::newRow("maximum 99.9999999999999, width 2.5: 40 classes accepted")
        << true << QStringList{u"1"_s, u"99.9999999999999"_s} << u"0"_s << u"2.5"_s << 40.0 <<
        [] {
            QList<int> counts(40, 0);
            counts[0] = counts[39] = 1;
            return counts;
        }()
        << 2 << QString() << QString();
    // At 15 digits the first value and the smallest value both read 2, so the value must not be
    // reported as lying below the first value.
    QTest::newRow("the value 1.9999999999999998 shows as the first value 2")
        << true << QStringList{u"1.9999999999999998"_s, u"2.5"_s} << u"1.9999999999999998"_s
        << u"1"_s << 1.0 << QList<int>{2} << 2 << QString() << QString();
    // 2.9999999999999997 reads 3 in the table. Counted by its exact value it would be in 2 ～ 3,
    // and a pupil who checks the table by hand would get a different result.
    QTest::newRow("a value that shows as a bound counts in the class above it")
        << true << QStringList{u"2.9999999999999997"_s, u"3.5"_s} << u"2"_s << u"1"_s << 2.0
        << QList<int>{0, 2} << 2 << QString() << QString();
    QTest::newRow("nothing loaded, empty texts")
        << false << QStringList{} << QString() << QString() << 0.0 << QList<int>{} << 0
        << kNotLoaded << QString();
    // An empty box has the same outcome as a typed 0: a refusal and not a division by zero.
    QTest::newRow("empty width") << true << upTo100 << u"0"_s << QString() << 0.0 << QList<int>{}
                                 << 0 << kWidenClasses << QString();
    QTest::newRow("width 0") << true << upTo100 << u"0"_s << u"0"_s << 0.0 << QList<int>{} << 0
                             << kWidenClasses << QString();
    // An infinite width makes one class from the first value upwards.
    QTest::newRow("1e400 as the width")
        << true << QStringList{u"3"_s, u"-1"_s, u"1e6"_s} << u"0"_s << u"1e400"_s << 1.0
        << QList<int>{2} << 2 << QString() << Below(1, u"-1"_s);
    // (3 - inf) / 1 is minus infinity, which is not above 40. The run is therefore not refused and
    // goes on to the notice with no class.
    QTest::newRow("1e400 as the first value")
        << true << QStringList{u"3"_s} << u"1e400"_s << u"1"_s << -kInfinity << QList<int>{} << 0
        << QString() << NoClass(u"3"_s);
    // The opposite case: 3 + inf is above 40, so the run is refused and ClassCount ends at 0.
    QTest::newRow("-1e400 as the first value")
        << true << QStringList{u"3"_s} << u"-1e400"_s << u"1"_s << 0.0 << QList<int>{} << 0
        << kWidenClasses << QString();
    // (3 - inf) / inf is NaN: not more than 40, so not refused, and no class.
    QTest::newRow("1e400 in both boxes")
        << true << QStringList{u"3"_s} << u"1e400"_s << u"1e400"_s << kNaN << QList<int>{} << 0
        << QString() << NoClass(u"3"_s);
    // Too large to count: loading names it and leaves it out of MaxValue, so
    // the classes reach only the finite values and no notice names it again.
    QTest::newRow("1e400 among the values is left out of the classes")
        << true << QStringList{u"1"_s, u"1e400"_s} << u"0"_s << u"1"_s << 2.0 << QList<int>{0, 1}
        << 1 << QString() << QString();
    // The smallest value a notice names is the smallest finite one.
    QTest::newRow("-1e400 and 1e400 beside a value below: -2 is named")
        << true << QStringList{u"3"_s, u"-1e400"_s, u"-2"_s, u"12"_s, u"1e400"_s} << u"0"_s
        << u"5"_s << 3.0 << QList<int>{1, 0, 1} << 2 << QString() << Below(1, u"-2"_s);
    // The only value below the first value is an infinite one, and that alone raises no notice.
    QTest::newRow("-1e400 among the values is counted nowhere")
        << true << QStringList{u"1"_s, u"2"_s, u"-1e400"_s} << u"0"_s << u"1"_s << 3.0
        << QList<int>{0, 1, 1} << 2 << QString() << QString();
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
    QFETCH(QString, notice);

    if (loaded)
        LoadValues(state_, values);
    MakeFrequencyTable(state_, firstValue, classWidth, platform_->services, *table_, *histogram_);

    // NaN is not equal to itself under ==, so the rows that expect it need a comparison that takes
    // NaN for NaN. The second argument prints the actual count when the check fails.
    QVERIFY2(SameNumber(state_.ClassCount, classCount),
             QByteArray::number(state_.ClassCount).constData());
    // A row lists only the entries of its classes. The rest of the reset range must be 0, also
    // after a refusal and with nothing loaded, so no count of an earlier run survives there.
    for (int k = 0; k < AnalysisState::kResetFrequencies; ++k)
        QCOMPARE(state_.Frequencies[k], k < frequencies.size() ? frequencies[k] : 0);
    // Entries past the reset range keep the number that init put there: a run neither clears them
    // nor counts into them.
    for (int k = AnalysisState::kResetFrequencies; k < AnalysisState::kFrequencySlots; ++k)
        QCOMPARE(state_.Frequencies[k], kStaleCount);
    QCOMPARE(state_.TotalCount, totalCount);

    QCOMPARE(platform_->messageBox.messages, Messages(message, notice));
    // A refusal empties the histogram too, even though only the table was asked for. A notice does
    // not: the table alone is redrawn.
    QCOMPARE(clearLog_,
             (message.isEmpty() ? QStringList{kTable} : QStringList{kTable, kHistogram}));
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

    // 5 lies in the class 0 ～ 10, the only one. Bar widths are checked at one class, at eleven and
    // at the limit of 40; in the rows without bars the 77 from init must remain.
    QTest::newRow("one class: bar width 145")
        << true << QStringList{u"5"_s} << u"0"_s << u"10"_s << 1.0 << 145.0 << tableThenHistogram;
    // (7.4 - 2) / 0.5 is 10.8, so eleven classes. Several tests below start from this same run and
    // its bar width 33.
    QTest::newRow("11 classes from 2 by 0.5: bar width 33")
        << true << QStringList{u"2"_s, u"7.4"_s} << u"2"_s << u"0.5"_s << 11.0 << 33.0
        << tableThenHistogram;
    QTest::newRow("40 classes: bar width 10")
        << true << Range(0, 39) << u"0"_s << u"1"_s << 40.0 << 10.0 << tableThenHistogram;
    // No class: the histogram is emptied as after a refusal, and the bar
    // width, which no bar uses, stays.
    QTest::newRow("ClassCount 0: histogram emptied")
        << true << QStringList{u"10"_s} << u"10.5"_s << u"1"_s << 0.0 << 77.0 << tableThenHistogram;
    QTest::newRow("ClassCount -1: histogram emptied")
        << true << QStringList{u"10"_s} << u"12"_s << u"1"_s << -1.0 << 77.0 << tableThenHistogram;
    QTest::newRow("ClassCount -2: histogram emptied")
        << true << QStringList{u"10"_s} << u"13"_s << u"1"_s << -2.0 << 77.0 << tableThenHistogram;
    QTest::newRow("ClassCount -3: histogram emptied")
        << true << QStringList{u"10"_s} << u"14"_s << u"1"_s << -3.0 << 77.0 << tableThenHistogram;
    // A refusal has already emptied both surfaces, so the histogram's own drawing must not follow:
    // that would put a second histogram entry into the log.
    QTest::newRow("refused width: histogram emptied once, bar width kept")
        << true << QStringList{u"10"_s} << u"0"_s << u"0"_s << 0.0 << 77.0 << tableThenHistogram;
    QTest::newRow("nothing loaded: histogram emptied once")
        << false << QStringList{} << u"0"_s << u"1"_s << 0.0 << 77.0 << tableThenHistogram;
    QTest::newRow("NaN ClassCount: histogram emptied")
        << true << QStringList{u"3"_s} << u"1e400"_s << u"1e400"_s << kNaN << 77.0
        << tableThenHistogram;
    QTest::newRow("ClassCount minus infinity: histogram emptied")
        << true << QStringList{u"3"_s} << u"1e400"_s << u"1"_s << -kInfinity << 77.0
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
    // Without a class only the empty axes are drawn: no bar, no text.
    if (!(classCount >= 1 && classCount <= AnalysisState::kMaxClassCount)) {
        // The range test above is written as a negation so that NaN comes in here as well: each
        // comparison with NaN is false, and ClassCount < 1 would have passed it by.
        QCOMPARE(histogram_->textsSinceClear(), QStringList());
        QCOMPARE(histogram_->callsOf(RecordingSurface::Kind::FillBox).size(), 0);
    }
}

void FrequencyActionsTest::messageComesBeforeTheEmptyDrawings_data() {
    addCountingColumns();
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("classCountWhileOpen");

    QTest::newRow("nothing loaded")
        << false << QStringList{} << u"0"_s << u"1"_s << kNotLoaded << 5.0;
    QTest::newRow("width 0 keeps the old count while open")
        << true << QStringList{u"10"_s} << u"0"_s << u"0"_s << kWidenClasses << 5.0;
    // The count 41 is already stored when the box opens and is set to 0 only after it closes. In
    // the rows above, the run is refused before it computes a count, so the 5 from init is still
    // there.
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
    // A failing check in here leaves only this function, not the test, so the run goes on. The
    // test asks currentTestFailed after the run and stops there.
    platform_->messageBox.whileOpen = [&] {
        checkedWhileOpen = true;
        QVERIFY(clearLog_.isEmpty());
        QCOMPARE(state_.ClassCount, classCountWhileOpen);
        QCOMPARE(state_.TotalCount, 0);
        QCOMPARE(state_.Frequencies[0], 0);
        // Entry 200 lies far beyond the 40 classes a table may have, so the reset is seen to cover
        // more than the classes in use.
        QCOMPARE(state_.Frequencies[200], 0);
    };
    MakeHistogram(state_, firstValue, classWidth, platform_->services, *table_, *histogram_);
    if (QTest::currentTestFailed())
        return;

    // Without this flag the test would lose the checks above unnoticed if the box did not open.
    QVERIFY(checkedWhileOpen);
    QCOMPARE(platform_->messageBox.messages, OneRequest(message));
    QCOMPARE(state_.ClassCount, 0.0);
    QCOMPARE(clearLog_, (QStringList{kTable, kHistogram}));
}

void FrequencyActionsTest::textsAreNotReadBeforeDataAreLoaded() {
    MakeFrequencyTable(state_, u"2"_s, u"0.5"_s, platform_->services, *table_, *histogram_);
    // 123 and 456 come from init. Had the texts been read, the fields would hold 2 and 0.5.
    QCOMPARE(state_.FirstValue, 123.0);
    QCOMPARE(state_.ClassWidth, 456.0);
}

void FrequencyActionsTest::refusedZeroWidthStillStoresTheTexts() {
    LoadValues(state_, {u"3"_s});
    MakeFrequencyTable(state_, u"2"_s, u"0"_s, platform_->services, *table_, *histogram_);
    // In contrast to the refusal for missing data, this one comes after both boxes have been read,
    // so the state holds the refused width.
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

    // From 2 by 1 the largest value 7.4 gives 5.4 and thus six classes. The bar width must not
    // follow this count, since the eleven bars still on the surface were drawn with 33.
    MakeFrequencyTable(state_, u"2"_s, u"1"_s, platform_->services, *table_, *histogram_);
    QCOMPARE(state_.ClassCount, 6.0);
    QCOMPARE(clearLog_, (QStringList{kTable, kHistogram, kTable}));
    QCOMPARE(histogram_->textsSinceClear(), histogramTexts);
    QCOMPARE(state_.BarWidth, 33.0);
}

void FrequencyActionsTest::leftOutValuesAreToldAfterTheDrawings_data() {
    QTest::addColumn<bool>("histogram");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("firstValue");
    QTest::addColumn<QString>("classWidth");
    QTest::addColumn<int>("totalCount");
    QTest::addColumn<QString>("notice");

    // Each case runs for both actions, since both owe the pupil the same notice. Only the surfaces
    // that have been cleared by then differ.
    for (const bool histogram : {false, true}) {
        const char* const action = histogram ? "histogram" : "table";
        // Starts a row with its first column filled and hands it back, so that the calls below
        // stream the other five. The action goes into the name because each case name occurs
        // twice.
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::addRow("%s: %s", action, name) << histogram;
        };
        // 22 counted and 9 left out make up the 31 values. The lowest temperature already has one
        // decimal, so it is suggested unchanged.
        row("31 temperatures from -3.5 by 1: 9 below, the smallest -8.3")
            << JanuaryTemperatures() << u"-3.5"_s << u"1"_s << 22
            << u"最初の値より小さい資料が 9 個あります。最初の値を -8.3 以下にしましょう。"_s;
        row("40 heights from 150 by 5: 7 below, the smallest 141")
            << Heights() << u"150"_s << u"5"_s << 33
            << u"最初の値より小さい資料が 7 個あります。最初の値を 141 以下にしましょう。"_s;
        row("first value above every value")
            << Heights() << u"190"_s << u"5"_s << 0
            << u"どの資料も階級に入りません。最初の値を 141 以下にしましょう。"_s;
        // The table writes 1.25 as 1.3 with one decimal, above the value.
        row("a smallest value the table rounds up is suggested rounded down")
            << QStringList{u"1.25"_s, u"2.3"_s, u"3.1"_s} << u"2"_s << u"0.5"_s << 2
            << u"最初の値より小さい資料が 1 個あります。最初の値を 1.2 以下にしましょう。"_s;
        // Dropping the digit would give -1.2, which is above -1.25 and would leave the value out
        // again. Down means -1.3.
        row("a negative smallest value is rounded down, away from zero")
            << QStringList{u"-1.25"_s, u"2.3"_s} << u"2"_s << u"0.5"_s << 1
            << u"最初の値より小さい資料が 1 個あります。最初の値を -1.3 以下にしましょう。"_s;
        // The width has one decimal and the first value two, and the suggestion follows the
        // longer: 1.10. With first value 2 and width 0.5, as above, it is the width that brings
        // the decimal.
        row("the suggestion has the decimals of the table's first value")
            << QStringList{u"1.1"_s, u"2.5"_s, u"3"_s} << u"2.25"_s << u"0.5"_s << 2
            << u"最初の値より小さい資料が 1 個あります。最初の値を 1.10 以下にしましょう。"_s;
        row("first value above every finite value: -1e400 is not named")
            << QStringList{u"-1e400"_s, u"5"_s, u"7"_s} << u"10"_s << u"1"_s << 0
            << u"どの資料も階級に入りません。最初の値を 5 以下にしましょう。"_s;
        row("a negative width: no first value helps")
            << QStringList{u"5"_s, u"10"_s} << u"20"_s << u"-1"_s << 0
            << u"どの資料も階級に入りません。階級の幅を大きくしましょう。"_s;
    }
}

// The notice comes once, after the table (and the histogram, or its empty
// axes) are drawn, so that the pupil reads it beside them.
void FrequencyActionsTest::leftOutValuesAreToldAfterTheDrawings() {
    QFETCH(bool, histogram);
    QFETCH(QStringList, values);
    QFETCH(QString, firstValue);
    QFETCH(QString, classWidth);
    QFETCH(int, totalCount);
    QFETCH(QString, notice);

    LoadValues(state_, values);
    QStringList clearsWhileOpen;
    // Keeps a copy of the log as it stands when the box opens. If the box did not open, the copy
    // would stay empty and the comparison below would fail.
    platform_->messageBox.whileOpen = [&] {
        clearsWhileOpen = clearLog_;
    };
    if (histogram)
        MakeHistogram(state_, firstValue, classWidth, platform_->services, *table_, *histogram_);
    else
        MakeFrequencyTable(state_, firstValue, classWidth, platform_->services, *table_,
                           *histogram_);

    // The same number is looked for in the drawing at the end: the last text of a table with
    // classes is the total, padded to three characters, so 22 is expected with one space in front.
    QCOMPARE(state_.TotalCount, totalCount);
    QCOMPARE(platform_->messageBox.messages,
             (QList<RecordingMessageBox::Message>{{notice, u"お知らせ"_s}}));
    QCOMPARE(clearsWhileOpen, (histogram ? QStringList{kTable, kHistogram} : QStringList{kTable}));
    // A table of no class draws no total.
    if (state_.ClassCount > 0)
        QCOMPARE(table_->textsSinceClear().last(), u"%1"_s.arg(totalCount, 3));
}

void FrequencyActionsTest::followingTheSuggestionCountsEveryValue_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("firstValue");
    QTest::addColumn<QString>("classWidth");

    QTest::newRow("temperatures by 1") << JanuaryTemperatures() << u"-3.5"_s << u"1"_s;
    QTest::newRow("heights by 5") << Heights() << u"150"_s << u"5"_s;
    QTest::newRow("first value above every height") << Heights() << u"190"_s << u"5"_s;
    QTest::newRow("1.25 with one decimal")
        << QStringList{u"1.25"_s, u"3.1"_s} << u"2"_s << u"0.5"_s;
    QTest::newRow("-1.25 with one decimal")
        << QStringList{u"-1.25"_s, u"2.3"_s} << u"2"_s << u"0.5"_s;
    // The width 0.25 gives the table two decimals. 1.26 would lie above the value, so the
    // suggestion has to be at or below 1.255.
    QTest::newRow("1.255 with two decimals")
        << QStringList{u"1.255"_s, u"3.1"_s} << u"2"_s << u"0.25"_s;
    // Neither box has a decimal, so the suggestion has to be a whole number: 0, since 1 was the
    // first value that left 0.001 out.
    QTest::newRow("0.001 below a whole first value")
        << QStringList{u"0.001"_s, u"9"_s} << u"1"_s << u"2"_s;
    QTest::newRow("16 digits shown at 15")
        << QStringList{u"0.1234567890123456"_s, u"2"_s} << u"0.5555555555555554"_s << u"0.5"_s;
    // The two differ by one in the fifteenth decimal. The table can still show that, so the value
    // counts as below and a notice must come.
    QTest::newRow("just below a first value of 15 digits")
        << QStringList{u"0.123456789012344"_s, u"2"_s} << u"0.123456789012345"_s << u"0.5"_s;
}

// The suggested first value is at or below the smallest value as the table
// counts it: typed in, it leaves nothing out.
void FrequencyActionsTest::followingTheSuggestionCountsEveryValue() {
    QFETCH(QStringList, values);
    QFETCH(QString, firstValue);
    QFETCH(QString, classWidth);

    LoadValues(state_, values);
    MakeFrequencyTable(state_, firstValue, classWidth, platform_->services, *table_, *histogram_);
    // The first run has to leave something out. Without a notice there would be no suggestion to
    // try.
    QCOMPARE(platform_->messageBox.messages.size(), 1);
    const QString suggested = SuggestedFirstValue(platform_->messageBox.messages.first().text);
    QVERIFY2(!suggested.isEmpty(), qPrintable(platform_->messageBox.messages.first().text));

    // The box collects its messages over several runs, so the old notice must go before the next
    // run can be found silent.
    platform_->messageBox.messages.clear();
    MakeFrequencyTable(state_, suggested, classWidth, platform_->services, *table_, *histogram_);
    QVERIFY2(platform_->messageBox.messages.isEmpty(), qPrintable(suggested));
    // The absence of a notice is not enough: the total must equal the number of values, so a value
    // dropped in silence fails too.
    QCOMPARE(state_.TotalCount, values.size());
}

// A histogram of no class must not leave the bars of an earlier run beside
// an empty table; they are gone before the notice is read.
void FrequencyActionsTest::histogramWithoutClassesDropsTheEarlierBars() {
    LoadValues(state_, {u"2"_s, u"7.4"_s});
    MakeHistogram(state_, u"2"_s, u"0.5"_s, platform_->services, *table_, *histogram_);
    // Eleven bars and the title's box.
    QCOMPARE(CallsSinceClear(*histogram_, RecordingSurface::Kind::FillBox), 12);

    bool checkedWhileOpen = false;
    platform_->messageBox.whileOpen = [&] {
        checkedWhileOpen = true;
        // Four entries while the box is open: both drawings of the first run and both of the
        // second. The histogram is thus already emptied when the notice is shown.
        QCOMPARE(clearLog_, (QStringList{kTable, kHistogram, kTable, kHistogram}));
        QCOMPARE(CallsSinceClear(*histogram_, RecordingSurface::Kind::FillBox), 0);
        QCOMPARE(histogram_->textsSinceClear(), QStringList());
    };
    // All values lie below 8: (7.4 - 8) / 0.5 is -1.2, rounded down -2, plus one -1, so there is
    // no class.
    MakeHistogram(state_, u"8"_s, u"0.5"_s, platform_->services, *table_, *histogram_);
    QVERIFY(checkedWhileOpen);
    QCOMPARE(state_.ClassCount, -1.0);
    // 33 belongs to the first run. A run without bars leaves the width as it found it.
    QCOMPARE(state_.BarWidth, 33.0);
    QCOMPARE(
        platform_->messageBox.messages,
        (QList<RecordingMessageBox::Message>{
            {u"どの資料も階級に入りません。最初の値を 2.0 以下にしましょう。"_s, u"お知らせ"_s}}));
}

// The table's own button redraws the table only, with or without classes;
// the histogram stays until its button is pressed.
void FrequencyActionsTest::tableWithoutClassesLeavesTheHistogram() {
    LoadValues(state_, {u"2"_s, u"7.4"_s});
    MakeHistogram(state_, u"2"_s, u"0.5"_s, platform_->services, *table_, *histogram_);
    const QStringList histogramTexts = histogram_->textsSinceClear();

    // The same first value 8 as in the test above, but through the table's action: the log gains
    // one table entry and no histogram entry, and the texts of the old histogram stay.
    MakeFrequencyTable(state_, u"8"_s, u"0.5"_s, platform_->services, *table_, *histogram_);
    QCOMPARE(clearLog_, (QStringList{kTable, kHistogram, kTable}));
    QCOMPARE(histogram_->textsSinceClear(), histogramTexts);
    // One message after two runs: the first one counted both values and had nothing to tell. The
    // title shows that the second ended in a notice and not in a refusal, which would have emptied
    // the histogram.
    QCOMPARE(platform_->messageBox.messages.size(), 1);
    QCOMPARE(platform_->messageBox.messages.first().title, u"お知らせ"_s);
}

QTEST_MAIN(FrequencyActionsTest)
#include "tst_frequencyactions.moc"
