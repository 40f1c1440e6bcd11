/*
 * Exercises the sampling tab, which draws random samples from a group of values and shows the
 * population, one sample and the spread of many samples in three pictures. Most tests build a Tab
 * over fake services, give it groups and classes, fill its fields by object name and press one of
 * its two draw buttons. A single sample is there when the press returns; a run of many works in
 * the background, so the tests wait for samplesShown or runCancelled. Results are read from the
 * labels, the laid out pictures and the copied text. Fixed seeds make exact values predictable,
 * and the last test checks the same tab inside the detail window.
 */
#include "detailfixture.h"
#include "detailpicturefaults.h"
#include "detailsurface.h"
#include "fakeplatform.h"
#include "memoryfilesystem.h"
#include "samplingfields.h"
#include "samplingtab.h"
#include "stepfield.h"
#include "textscale.h"

#include <algorithm>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The copy's population: 1.50 written with its zero, as a file may write it.
SamplingGroup FourValues() {
    // Number and written form stand at the same index in the two lists. The mean is 9.5 / 4 =
    // 2.375, which the tests expect rounded, as 2.38.
    return {u"1組"_s, {1.5, 2, 2, 4}, {u"1.50"_s, u"2"_s, u" 2 "_s, u"4"_s}};
}

// 40 heights from 138.4 to 167.2 (one decimal) and a second group of 199.
std::vector<SamplingGroup> Heights() {
    // Since 7 and 40 have no common factor, i * 7 % 40 takes every number from 0 to 39 once, in
    // mixed order. The mean is therefore 138.4 + 19.5 × 0.72 = 152.44. The last list stays empty:
    // these values have no written forms.
    SamplingGroup first{u"1組"_s, {}, {}};
    for (int i = 0; i < 40; ++i)
        first.values.push_back(138.4 + (i * 7 % 40) * 0.72);
    // 37 and 199 share no factor either, so the 199 values are all different, in steps of 0.15
    // from 140.
    SamplingGroup second{u"2組"_s, {}, {}};
    for (int i = 0; i < 199; ++i)
        second.values.push_back(140 + (i * 37 % 199) * 0.15);
    return {first, second};
}

// Long enough that it is still drawing when a field changes: 10^9 positions.
SamplingGroup Large() {
    // The values go from 140 to 170 in hundredths. The largest product, 99999 × 7919, is about 792
    // million and still fits a 32-bit int; many more values or a larger factor would overflow it.
    SamplingGroup group{u"学年"_s, {}, {}};
    for (int i = 0; i < 100000; ++i)
        group.values.push_back(140 + (i * 7919 % 3001) / 100.0);
    return group;
}

// Name and unit are joined in the pictures, as in 身長(cm), and the unit returns on the axis of the
// sample means.
const HeaderLabels kHeights{u"身長"_s, u"(cm)"_s, u"人数"_s, u"(人)"_s};
// First value, width and number of classes: 135 to 170 in steps of 5, which holds all values of
// both groups of Heights.
const Classes kHeightClasses{135, 5, 7};

// The tab on its own, without the detail window, together with the fakes it works on and short
// ways to reach its widgets.
class Tab {
public:
    // The size is fixed so that the pictures are laid out alike in each test that does not resize
    // the tab. The tab stays hidden unless a test shows it.
    Tab() {
        tab.resize(1000, 640);
        tab.setThreadCount(2);
    }

    // Searches the whole tree under the tab. A wrong name ends the test program with that name in
    // the message, so callers can use the result without a check.
    template <typename T> T* child(const QString& name) const {
        T* found = tab.findChild<T*>(name);
        if (found == nullptr)
            qFatal("no %s", qPrintable(name));
        return found;
    }
    StepField* field(const QString& name) const { return child<StepField>(name); }
    // The message line under the fields: empty while every field can be used, otherwise it tells
    // which range or kind of number is wanted.
    QString line() const { return child<QLabel>(u"SamplingLine"_s)->text(); }
    void press(const QString& button) { child<QPushButton>(button)->click(); }
    DetailSurface* surface(const QString& name) const { return child<DetailSurface>(name); }

    // Built from top to bottom and destroyed in reverse: the platform needs the files, and the tab
    // needs the platform's services for its whole life.
    MemoryFileSystem files;
    FakePlatform platform{u"/program"_s, files};
    SamplingTab tab{platform.services};
};

// What is wrong with a number the tab writes, or nothing: every word of the
// text (split at spaces, 「：」 and 「～」) at most as long as the general form
// writes a 15-digit number, 「約 」 aside, and never nan or inf.
QString NumberFault(const QString& text) {
    // Plain search for the letters in either case, so a label that merely contained them would be
    // reported too. An empty result means no fault.
    if (text.contains(u"nan"_s, Qt::CaseInsensitive) ||
        text.contains(u"inf"_s, Qt::CaseInsensitive))
        return u"not a number: "_s + text;
    static const QRegularExpression gaps(u"[ 　：～]+"_s);
    // The limit of 22 is the longest general form: a sign, 15 digits, the point and an exponent
    // such as E+308 make 1 + 15 + 1 + 5. Fixed notation of 1e300 would run to hundreds of digits
    // and be caught here.
    for (const QString& word : text.split(gaps, Qt::SkipEmptyParts))
        if (word.size() > 22)
            return u"too long: 「"_s + word + u"」 in "_s + text;
    return {};
}

} // namespace

// Tests with a _data slot run once per row, and each run builds a new Tab or DetailFixture, so no
// samples or field texts carry over.
class SamplingTabTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheFirstGroupAndTheFieldsAtTheirDefaults();
    void refusesFieldsItCannotUse_data();
    void refusesFieldsItCannotUse();
    void oneSampleShowsItsValuesAndBothMeans();
    void copyCarriesTheRunAsTheDataWritesIt_data();
    void copyCarriesTheRunAsTheDataWritesIt();
    void copyOfTooManyValuesIsThePictureAlone_data();
    void copyOfTooManyValuesIsThePictureAlone();
    void seedIsNewAtEachPressUnlessTyped();
    void progressShowsOnlyOnceTheTimerFires();
    void aChangeCancelsTheRun_data();
    void aChangeCancelsTheRun();
    void manySamplesShowTheirSpreadAndComparedSizes_data();
    void manySamplesShowTheirSpreadAndComparedSizes();
    void picturesStayLegible_data();
    void picturesStayLegible();
    void picturesTextsFollowTheWindowsScale_data();
    void picturesTextsFollowTheWindowsScale();
    void numbersOfAnySizeStayReadable_data();
    void numbersOfAnySizeStayReadable();
    void renamingKeepsTheSamplesAndNewGroupsForgetThem();
    void savesAndPrintsEachPicture_data();
    void savesAndPrintsEachPicture();
    void detailWindowOpensItOnItsValuesAndClasses();
};

void SamplingTabTest::startsWithTheFirstGroupAndTheFieldsAtTheirDefaults() {
    Tab t;
    t.tab.setGroups(Heights(), kHeights);
    t.tab.setClasses(kHeightClasses);
    QCOMPARE(t.child<QComboBox>(u"PopulationChoice"_s)->currentText(), u"1組"_s);
    // Both groups are offered, with the first one chosen.
    QCOMPARE(t.child<QComboBox>(u"PopulationChoice"_s)->count(), 2);
    // The mean of the 40 heights is 152.44 exactly, written with two decimals.
    QCOMPARE(t.child<QLabel>(u"PopulationLine"_s)->text(),
             u"資料の個数 40　母集団の平均値 152.44"_s);
    QCOMPARE(t.field(u"SampleSizeField"_s)->text(), u"10"_s);
    QCOMPARE(t.field(u"RepetitionsField"_s)->text(), u"100"_s);
    QCOMPARE(t.field(u"SeedField"_s)->text(), QString());
    // The fields are numbered from 1 while the array counts from 0, hence the i + 1.
    for (std::size_t i = 0; i < kComparedSizes.size(); ++i)
        QCOMPARE(t.field(u"ComparedSize%1"_s.arg(i + 1))->text(),
                 QString::number(kComparedSizes[i]));
    QVERIFY(t.child<QRadioButton>(u"MeanChoice"_s)->isChecked());
    QVERIFY(!t.child<QCheckBox>(u"CompareSizes"_s)->isChecked());
    // With all fields at their defaults there is nothing to complain about, and before any draw
    // there is nothing to copy.
    QCOMPARE(t.line(), QString());
    QVERIFY(t.tab.copyText().isEmpty());
    // The population's histogram on the window's classes, in 相対度数.
    const QStringList texts = DetailFixture::texts(t.surface(u"SamplingPopulation"_s)->laidOut());
    QVERIFY2(texts.contains(u"相対度数"_s) && texts.contains(u"135"_s) &&
                 texts.contains(u"身長(cm)"_s),
             qPrintable(texts.join(u' ')));
    // Every picture is named for a screen reader as the tab's.
    for (const QString& name : {u"SamplingPopulation"_s, u"SamplingSample"_s, u"SamplingFigures"_s})
        QVERIFY(t.surface(name)->accessibleName().startsWith(u"標本調査"_s));
}

void SamplingTabTest::refusesFieldsItCannotUse_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("proportion");
    QTest::addColumn<QString>("expected");
    // The upper limit in this message is the size of the chosen group, 40 for the first one. The
    // limits of the count and the seed are fixed.
    const QString size = u"標本の大きさは 1 から 40 までの整数にしましょう。"_s;
    const QString count = u"くり返す回数は 1 から 10000 までの整数にしましょう。"_s;
    const QString seed = u"乱数の種は 1 から 999999 までの整数にしましょう。"_s;
    QTest::newRow("size zero") << u"SampleSizeField"_s << u"0"_s << false << size;
    QTest::newRow("size past the population") << u"SampleSizeField"_s << u"41"_s << false << size;
    QTest::newRow("size not whole") << u"SampleSizeField"_s << u"2.5"_s << false << size;
    // An empty size is refused, unlike an empty seed, which is the default and lets the tab pick
    // one.
    QTest::newRow("size empty") << u"SampleSizeField"_s << QString() << false << size;
    QTest::newRow("count past 10000") << u"RepetitionsField"_s << u"10001"_s << false << count;
    QTest::newRow("count letters") << u"RepetitionsField"_s << u"たくさん"_s << false << count;
    QTest::newRow("seed zero") << u"SeedField"_s << u"0"_s << false << seed;
    QTest::newRow("seed past 999999") << u"SeedField"_s << u"1000000"_s << false << seed;
    // A compared size has the same limit as the sample size and gives the same message.
    QTest::newRow("compared size past the population")
        << u"ComparedSize4"_s << u"50"_s << false << size;
    QTest::newRow("threshold not a number")
        << u"ThresholdField"_s << u"高い"_s << true << u"割合を調べる値を数で入れましょう。"_s;
}

void SamplingTabTest::refusesFieldsItCannotUse() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, proportion);
    QFETCH(QString, expected);
    Tab t;
    t.tab.setGroups(Heights(), kHeights);
    t.tab.setClasses(kHeightClasses);
    // Turned on for every row, though only the row for ComparedSize4 changes a compared size.
    t.child<QCheckBox>(u"CompareSizes"_s)->setChecked(true);
    // The threshold belongs to the proportion, so its row chooses that estimate; the other rows
    // keep to the mean.
    t.child<QRadioButton>(proportion ? u"ProportionChoice"_s : u"MeanChoice"_s)->setChecked(true);
    t.field(field)->setText(text);
    // Read straight after the text is set, with no button pressed: the tab has to check its fields
    // as they change.
    QCOMPARE(t.line(), expected);
    QVERIFY(t.field(field)->hasProblem());
    // Neither press draws anything while the field cannot be used.
    t.press(u"DrawSampleButton"_s);
    t.press(u"DrawManyButton"_s);
    QVERIFY(!t.tab.isDrawing());
    QVERIFY(t.tab.copyText().isEmpty());
    QVERIFY(t.child<QPlainTextEdit>(u"SampleValues"_s)->toPlainText().isEmpty());
    // Putting it right clears the line and the mark.
    t.field(field)->setText(field == u"ThresholdField"_s ? u"150"_s : u"5"_s);
    // The 5 put in suits every whole number field at once, as it lies within 1 to 40, 1 to 10000
    // and 1 to 999999. The threshold takes 150 because any number will do there.
    QCOMPARE(t.line(), QString());
    QVERIFY(!t.field(field)->hasProblem());
}

void SamplingTabTest::oneSampleShowsItsValuesAndBothMeans() {
    Tab t;
    t.tab.setGroups({FourValues()}, kHeights);
    // Classes of width 1 from 1 to 5, which hold all four values.
    t.tab.setClasses(Classes{1, 1, 4});
    t.field(u"SampleSizeField"_s)->setText(u"3"_s);
    t.field(u"SeedField"_s)->setText(u"4"_s);
    // Sent by hand, as typing would send it. The tab keeps a seed that was typed and picks a new
    // one otherwise, so with setText alone the press could replace the 4.
    t.field(u"SeedField"_s)->textEdited(u"4"_s);
    t.press(u"DrawSampleButton"_s);
    // Sample 1 of seed 4 takes positions 1, 2, 3.
    QCOMPARE(t.child<QPlainTextEdit>(u"SampleValues"_s)->toPlainText(), u"標本の値：2 2 4"_s);
    // The sample's mean is 8 / 3, written 2.67, and the population's 2.375, written 2.38. Both are
    // rounded and so carry 約; the 152.44 of Heights is exact and has none.
    QCOMPARE(t.child<QLabel>(u"SampleLine"_s)->text(),
             u"標本の平均値 約 2.67　母集団の平均値 約 2.38"_s);
    const DetailPicture& picture = t.surface(u"SamplingSample"_s)->laidOut();
    const QStringList texts = DetailFixture::texts(picture);
    QVERIFY2(texts.contains(u"標本の平均値"_s) && texts.contains(u"母集団の平均値"_s),
             qPrintable(texts.join(u' ')));
    // Without the check box the picture must have no dots at all, so the count further down shows
    // what the box adds.
    QVERIFY(picture.dots.empty());
    // With the ドットプロット: a dot for each of the population's values.
    t.child<QCheckBox>(u"SampleDotPlot"_s)->setChecked(true);
    QCOMPARE(t.surface(u"SamplingSample"_s)->laidOut().dots.size(), std::size_t(4));

    // With 割合: the sample's against the population's.
    t.child<QRadioButton>(u"ProportionChoice"_s)->setChecked(true);
    t.field(u"ThresholdField"_s)->setText(u"2"_s);
    // The seed still counts as typed, so this press draws 2 2 4 again. A value equal to the
    // threshold counts as 以上: all three of the sample reach 2, giving 1, and three of the four in
    // the population, giving 0.75.
    t.press(u"DrawSampleButton"_s);
    QCOMPARE(t.child<QLabel>(u"SampleLine"_s)->text(),
             u"標本の2 以上の割合 1　母集団の2 以上の割合 0.75"_s);
    QCOMPARE(t.child<QLabel>(u"PopulationLine"_s)->text(), u"資料の個数 4　2 以上の割合 0.75"_s);
}

void SamplingTabTest::copyCarriesTheRunAsTheDataWritesIt_data() {
    QTest::addColumn<bool>("many");
    QTest::addColumn<QString>("expected");
    // Positions of seed 4: {1, 2, 3}, {2, 3, 1}, {2, 0, 1}; the values as the
    // data writes them (「1.50」, 「 2 」 without its spaces), means without 「約」.
    QTest::newRow("one sample") << false
                                << u"母集団\t1組\t資料の個数\t4\t母集団の平均値\t2.38\n"
                                   "標本の大きさ\t3\t回数\t1\t乱数の種\t4\n"
                                   "\n"
                                   "回\t標本の平均値\t標本の値\n"
                                   "1\t2.67\t2 2 4\n"_s;
    // The first sample is the same as in the row above, as a run starts from the same seed. The
    // values stand in the order drawn, so positions 2, 3, 1 give 2 4 2, and the third mean is (2 +
    // 1.5 + 2) / 3 = 1.83.
    QTest::newRow("many samples") << true
                                  << u"母集団\t1組\t資料の個数\t4\t母集団の平均値\t2.38\n"
                                     "標本の大きさ\t3\t回数\t3\t乱数の種\t4\n"
                                     "\n"
                                     "回\t標本の平均値\t標本の値\n"
                                     "1\t2.67\t2 2 4\n"
                                     "2\t2.67\t2 4 2\n"
                                     "3\t1.83\t2 1.50 2\n"_s;
}

void SamplingTabTest::copyCarriesTheRunAsTheDataWritesIt() {
    QFETCH(bool, many);
    QFETCH(QString, expected);
    Tab t;
    t.tab.setGroups({FourValues()}, kHeights);
    t.tab.setClasses(Classes{1, 1, 4});
    t.field(u"SampleSizeField"_s)->setText(u"3"_s);
    t.field(u"RepetitionsField"_s)->setText(u"3"_s);
    t.field(u"SeedField"_s)->setText(u"4"_s);
    t.field(u"SeedField"_s)->textEdited(u"4"_s);
    if (many) {
        // The spy is made before the press so that no signal can be missed. Its wait succeeds only
        // on a signal that arrives while it waits, so the result has to come through the event
        // loop after the press has returned.
        QSignalSpy shown(&t.tab, &SamplingTab::samplesShown);
        t.press(u"DrawManyButton"_s);
        QVERIFY(shown.wait(10000));
    } else {
        t.press(u"DrawSampleButton"_s);
    }
    QCOMPARE(t.tab.copyText(), expected);

    // 図をコピー of each picture puts the picture and the same text on the clipboard.
    for (const QString& menu :
         {u"SamplingPopulationMenu"_s, u"SamplingSampleMenu"_s, u"SamplingFiguresMenu"_s}) {
        // Cleared in every round, so each menu must fill the clipboard itself and cannot pass on
        // what the one before it left.
        QGuiApplication::clipboard()->clear();
        // The copy entry has to be the first in each menu; the check of its text guards this
        // index, which other tests use without checking.
        QAction* copy = t.child<QMenu>(menu)->actions().value(0);
        QCOMPARE(copy->text(), u"図をコピー"_s);
        copy->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasImage());
        QCOMPARE(data->text(), expected);
    }
}

// The limit is on values and not on samples: 20 × 100,000 = 2,000,000 are still written out, and
// 21 samples make 2,100,000.
void SamplingTabTest::copyOfTooManyValuesIsThePictureAlone_data() {
    QTest::addColumn<int>("repetitions");
    QTest::addColumn<bool>("withText");
    // Samples of 100,000: 20 of them are the most values the copy writes.
    QTest::newRow("at the most") << 20 << true;
    QTest::newRow("one sample more") << 21 << false;
}

// Each sample takes the whole population, which reaches the limit with few repetitions. The
// picture must be copied in both cases; only the text is dropped, and the user is told so.
void SamplingTabTest::copyOfTooManyValuesIsThePictureAlone() {
    QFETCH(int, repetitions);
    QFETCH(bool, withText);
    Tab t;
    t.tab.setGroups({Large()}, kHeights);
    t.field(u"SampleSizeField"_s)->setText(u"100000"_s);
    t.field(u"RepetitionsField"_s)->setText(QString::number(repetitions));
    QSignalSpy shown(&t.tab, &SamplingTab::samplesShown);
    t.press(u"DrawManyButton"_s);
    QVERIFY(shown.wait(30000));
    QGuiApplication::clipboard()->clear();
    t.child<QMenu>(u"SamplingFiguresMenu"_s)->actions().value(0)->trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasImage());
    if (withText) {
        // Nothing is reported when the text fits.
        QVERIFY(t.platform.messageBox.messages.isEmpty());
        const QStringList lines = data->text().split(u'\n');
        // Five lines before the samples, and the empty one after the last.
        QCOMPARE(lines.size(), 5 + repetitions);
        // The samples begin at index 4, after two lines of figures, an empty one and the headings.
        // With 20 samples the last is therefore at 5 + 20 - 2 = 23. Columns are parted by tabs, so
        // the spaces in a line are just those between its 100,000 values.
        QCOMPARE(lines[5 + repetitions - 2].count(u' '), 100000 - 1);
    } else {
        // Either form will do: no text format on the clipboard at all, or an empty one.
        QVERIFY(!data->hasText() || data->text().isEmpty());
        QCOMPARE(t.platform.messageBox.messages.size(), 1);
        QCOMPARE(t.platform.messageBox.messages[0].text,
                 u"標本の値が多すぎるので、図だけをコピーしました。"_s);
        QCOMPARE(t.platform.messageBox.messages[0].title, u"お知らせ"_s);
    }
}

void SamplingTabTest::seedIsNewAtEachPressUnlessTyped() {
    Tab t;
    t.tab.setGroups(Heights(), kHeights);
    t.tab.setClasses(kHeightClasses);
    // Raw numbers n give the seed n % 999999 + 1.
    std::uint32_t next = 10;
    // The lambda counts up in next, so the test can tell how often the tab asked for a number. The
    // remainder lies between 0 and 999998, and adding 1 brings it into the seed's range of 1 to
    // 999999; 10 becomes 11.
    t.tab.setSeedSource([&next] { return next++; });
    StepField* seed = t.field(u"SeedField"_s);
    t.press(u"DrawSampleButton"_s);
    QCOMPARE(seed->text(), u"11"_s);
    t.press(u"DrawSampleButton"_s);
    // The 11 that the tab wrote into the field itself does not count as typed, so the second press
    // asks for another.
    QCOMPARE(seed->text(), u"12"_s);
    QVERIFY(t.tab.copyText().contains(u"乱数の種\t12\n"_s));

    // Typed, it stays for every press.
    QTest::keyClick(seed, Qt::Key_A, Qt::ControlModifier);
    // Real key events, unlike the setText of other tests; with everything selected they replace
    // the old seed.
    QTest::keyClicks(seed, u"777"_s);
    t.press(u"DrawSampleButton"_s);
    t.press(u"DrawSampleButton"_s);
    QCOMPARE(seed->text(), u"777"_s);
    QVERIFY(t.tab.copyText().contains(u"乱数の種\t777\n"_s));
    // Still 12 after two more presses: the source is not even asked while a typed seed stands.
    QCOMPARE(next, 12u);

    // Cleared, each press brings a new one again.
    QTest::keyClick(seed, Qt::Key_A, Qt::ControlModifier);
    // An empty field hands the choice back to the tab. The source goes on from 12, which gives 13.
    QTest::keyClick(seed, Qt::Key_Delete);
    t.press(u"DrawSampleButton"_s);
    QCOMPARE(seed->text(), u"13"_s);
}

void SamplingTabTest::progressShowsOnlyOnceTheTimerFires() {
    Tab t;
    t.tab.setGroups({Large()}, kHeights);
    t.field(u"SampleSizeField"_s)->setText(u"100000"_s);
    // 10,000 samples of 100,000 make 10^9 positions, so the run cannot finish before the progress
    // bar has been looked at.
    t.field(u"RepetitionsField"_s)->setText(u"10000"_s);
    auto* progress = t.child<QProgressBar>(u"SamplingProgress"_s);
    t.press(u"DrawManyButton"_s);
    // The press returns while the samples are still being drawn.
    QVERIFY(t.tab.isDrawing());
    // Nothing yet: no event has run, so the 200 ms timer has not fired.
    QVERIFY(progress->isHidden());
    // The macro runs the event loop while it polls, which lets the timer fire. The ten seconds are
    // only an upper limit for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!progress->isHidden(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 10000);
    // The bar counts samples, so its end is the number of repetitions.
    QCOMPARE(progress->maximum(), 10000);
    // The window answers while it draws: the fields still take typing.
    QSignalSpy cancelled(&t.tab, &SamplingTab::runCancelled);
    // One more digit in the count is an edit like any other and cancels the run.
    QTest::keyClicks(t.field(u"RepetitionsField"_s), u"0"_s);
    // The bar goes at once, within the key event; the notice that the run has ended comes later
    // through the event loop, which is why the next check waits.
    QVERIFY(progress->isHidden());
    QVERIFY(cancelled.wait(10000));
    QVERIFY(!t.tab.isDrawing());
}

// Each row names the widget to change. The size compared is among them although the comparison is
// off by default: editing it cancels all the same.
void SamplingTabTest::aChangeCancelsTheRun_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("size") << u"SampleSizeField"_s;
    QTest::newRow("count") << u"RepetitionsField"_s;
    QTest::newRow("seed") << u"SeedField"_s;
    QTest::newRow("compared size") << u"ComparedSize2"_s;
    QTest::newRow("estimate") << u"ProportionChoice"_s;
    QTest::newRow("population") << u"PopulationChoice"_s;
}

void SamplingTabTest::aChangeCancelsTheRun() {
    QFETCH(QString, change);
    Tab t;
    // Two groups with the same values and name, so that there is a second one to choose. Moving to
    // it cancels the run even though the numbers are equal.
    t.tab.setGroups({Large(), Large()}, kHeights);
    t.field(u"SampleSizeField"_s)->setText(u"100000"_s);
    t.field(u"RepetitionsField"_s)->setText(u"10000"_s);
    QSignalSpy shown(&t.tab, &SamplingTab::samplesShown);
    QSignalSpy cancelled(&t.tab, &SamplingTab::runCancelled);
    t.press(u"DrawManyButton"_s);
    QVERIFY(t.tab.isDrawing());
    // Radio button, combo box and text field each need their own call. The 7 differs from what any
    // of the fields held, so it is a real change in every row.
    if (change == u"ProportionChoice"_s)
        t.child<QRadioButton>(change)->setChecked(true);
    else if (change == u"PopulationChoice"_s)
        t.child<QComboBox>(change)->setCurrentIndex(1);
    else
        t.field(change)->setText(u"7"_s);
    // The tab stops counting as drawing right away, while runCancelled arrives only afterwards.
    QVERIFY(!t.tab.isDrawing());
    QVERIFY(cancelled.wait(10000));
    // Checked after the cancellation has come through, so results of the abandoned run that turned
    // up late would be seen here.
    QCOMPARE(shown.count(), 0);
    QVERIFY(t.tab.copyText().isEmpty());
}

// The means' axis carries the unit of the values; a proportion has no unit, so its axis is the
// bare name.
void SamplingTabTest::manySamplesShowTheirSpreadAndComparedSizes_data() {
    QTest::addColumn<bool>("proportion");
    QTest::addColumn<QString>("figures");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("axis");
    QTest::newRow("means") << false << u"標本の平均値"_s << u"母集団の平均値"_s
                           << u"標本の平均値(cm)"_s;
    QTest::newRow("proportions") << true << u"標本の割合"_s << u"母集団の割合"_s << u"標本の割合"_s;
}

void SamplingTabTest::manySamplesShowTheirSpreadAndComparedSizes() {
    QFETCH(bool, proportion);
    QFETCH(QString, figures);
    QFETCH(QString, whole);
    QFETCH(QString, axis);
    Tab t;
    t.tab.setGroups(Heights(), kHeights);
    t.tab.setClasses(kHeightClasses);
    // No threshold is entered for the proportion, so the tab's own suggestion has to be usable as
    // it stands.
    t.child<QRadioButton>(proportion ? u"ProportionChoice"_s : u"MeanChoice"_s)->setChecked(true);
    t.field(u"SeedField"_s)->setText(u"2024"_s);
    t.field(u"SeedField"_s)->textEdited(u"2024"_s);
    t.child<QCheckBox>(u"CompareSizes"_s)->setChecked(true);
    QSignalSpy shown(&t.tab, &SamplingTab::samplesShown);
    t.press(u"DrawManyButton"_s);
    QVERIFY(shown.wait(10000));
    const QString spread = t.child<QLabel>(u"SpreadLine"_s)->text();
    // The figures themselves are not pinned here; only the three labels of the line and their
    // order at the start are.
    QVERIFY2(spread.startsWith(figures + u"の平均値 "_s) && spread.contains(u"　範囲 "_s) &&
                 spread.contains(u"　四分位範囲 "_s),
             qPrintable(spread));
    const DetailPicture& picture = t.surface(u"SamplingFigures"_s)->laidOut();
    const QStringList texts = DetailFixture::texts(picture);
    // The four sizes are the defaults of the compared fields. The last, 40, is the whole first
    // group, which is still allowed.
    for (const QString& name : {u"大きさ 5"_s, u"大きさ 10"_s, u"大きさ 20"_s, u"大きさ 40"_s,
                                whole, axis, u"度数(回)"_s})
        QVERIFY2(texts.contains(name), qPrintable(name + u": "_s + texts.join(u' ')));
    // Box plots one under another, the larger sizes lower down.
    double previous = -1;
    for (const QString& name : {u"大きさ 5"_s, u"大きさ 10"_s, u"大きさ 20"_s, u"大きさ 40"_s}) {
        // The size labels are matched by their whole text, and the position of each then stands
        // for its box plot.
        const auto at = std::find_if(picture.texts.begin(), picture.texts.end(),
                                     [&](const PictureText& text) { return text.text == name; });
        QVERIFY(at != picture.texts.end());
        // y grows downwards, so each label has to lie strictly below the one before it.
        QVERIFY(at->position.y() > previous);
        previous = at->position.y();
    }
}

void SamplingTabTest::picturesStayLegible_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("proportion");
    QTest::addColumn<bool>("dots");
    // The rows cover the tab at three sizes. The dots and the proportion are mixed in because they
    // change what shares the room with the texts.
    QTest::newRow("window's default, means") << QSize(1000, 640) << false << false;
    QTest::newRow("window's default, proportions") << QSize(1000, 640) << true << false;
    QTest::newRow("window's default, dots") << QSize(1000, 640) << false << true;
    QTest::newRow("window's smallest") << QSize(800, 500) << false << false;
    QTest::newRow("window's smallest, dots") << QSize(800, 500) << true << true;
    QTest::newRow("large") << QSize(1600, 900) << false << true;
}

void SamplingTabTest::picturesStayLegible() {
    QFETCH(QSize, size);
    QFETCH(bool, proportion);
    QFETCH(bool, dots);
    Tab t;
    t.tab.resize(size);
    // Shown after the resize, so the layout gives the pictures their real sizes before anything is
    // drawn.
    t.tab.show();
    t.tab.setGroups(Heights(), kHeights);
    t.tab.setClasses(kHeightClasses);
    t.field(u"SampleSizeField"_s)->setText(u"20"_s);
    t.field(u"RepetitionsField"_s)->setText(u"1000"_s);
    t.field(u"SeedField"_s)->setText(u"99"_s);
    t.field(u"SeedField"_s)->textEdited(u"99"_s);
    t.child<QCheckBox>(u"CompareSizes"_s)->setChecked(true);
    t.child<QCheckBox>(u"SampleDotPlot"_s)->setChecked(dots);
    if (proportion) {
        t.child<QRadioButton>(u"ProportionChoice"_s)->setChecked(true);
        t.field(u"ThresholdField"_s)->setText(u"155"_s);
    }
    // One sample and then a run of many, so that the sample's picture and the figures both have
    // content to check.
    t.press(u"DrawSampleButton"_s);
    QSignalSpy shown(&t.tab, &SamplingTab::samplesShown);
    t.press(u"DrawManyButton"_s);
    QVERIFY(shown.wait(10000));
    for (const QString& name :
         {u"SamplingPopulation"_s, u"SamplingSample"_s, u"SamplingFigures"_s}) {
        const DetailPicture& picture = t.surface(name)->laidOut();
        // An empty picture would have no faults to find, so it must be ruled out before the next
        // check means anything.
        QVERIFY2(!picture.texts.empty(), qPrintable(name));
        const QString fault = PictureTextFaults(picture);
        QVERIFY2(fault.isEmpty(), qPrintable(name + u": "_s + fault));
    }
}

void SamplingTabTest::picturesTextsFollowTheWindowsScale_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("proportion");
    QTest::addColumn<bool>("scaledFirst");
    // The tab in the detail window at its first size, then maximised or at
    // full screen on 1600 × 1000 and 1920 × 1080, with the window's scale there.
    QTest::newRow("first size") << QSize(1000, 640) << 1.0 << false << false;
    QTest::newRow("1600 × 1000, means") << QSize(1590, 880) << 1.43 << false << false;
    QTest::newRow("1600 × 1000, proportions") << QSize(1590, 880) << 1.43 << true << false;
    QTest::newRow("1920 × 1080, means") << QSize(1910, 960) << 1.54 << false << false;
    QTest::newRow("1920 × 1080, proportions") << QSize(1910, 960) << 1.54 << true << false;
    // The same size and scale as the row for the means, with the scale set first, so that both
    // orders must end in the same text size.
    QTest::newRow("1920 × 1080, scaled before the samples")
        << QSize(1910, 960) << 1.54 << false << true;
}

// Every picture's texts at the size the window's scale gives the graph's
// (the largest of them; a legend may fit smaller), whether the scale comes
// before the samples or after them, and clear of the rest.
void SamplingTabTest::picturesTextsFollowTheWindowsScale() {
    QFETCH(QSize, size);
    QFETCH(double, scale);
    QFETCH(bool, proportion);
    QFETCH(bool, scaledFirst);
    Tab t;
    t.tab.resize(size);
    t.tab.show();
    // Set before there are any groups, the scale has to be remembered for the pictures drawn
    // later.
    if (scaledFirst)
        t.tab.setTextScale(scale);
    t.tab.setGroups(Heights(), kHeights);
    t.tab.setClasses(kHeightClasses);
    t.field(u"SeedField"_s)->setText(u"5"_s);
    t.field(u"SeedField"_s)->textEdited(u"5"_s);
    t.child<QCheckBox>(u"CompareSizes"_s)->setChecked(true);
    t.child<QCheckBox>(u"SampleDotPlot"_s)->setChecked(true);
    if (proportion) {
        t.child<QRadioButton>(u"ProportionChoice"_s)->setChecked(true);
        t.field(u"ThresholdField"_s)->setText(u"155"_s);
    }
    t.press(u"DrawSampleButton"_s);
    QSignalSpy shown(&t.tab, &SamplingTab::samplesShown);
    t.press(u"DrawManyButton"_s);
    QVERIFY(shown.wait(10000));
    // Here the pictures already exist, so the tab must lay them out again by itself.
    if (!scaledFirst)
        t.tab.setTextScale(scale);
    const double expected = ScaledPoints(kDetailGraphPoints, scale);
    for (const QString& name :
         {u"SamplingPopulation"_s, u"SamplingSample"_s, u"SamplingFigures"_s}) {
        const DetailPicture& picture = t.surface(name)->laidOut();
        QVERIFY2(!picture.texts.empty(), qPrintable(name));
        double largest = 0;
        for (const PictureText& text : picture.texts)
            largest = std::max(largest, text.points);
        // Compared exactly and not within a margin, so the tab has to arrive at the very number
        // ScaledPoints gives. The message names the picture, which a bare comparison inside the
        // loop would not.
        QVERIFY2(largest == expected,
                 qPrintable(u"%1: %2 pt, not %3"_s.arg(name).arg(largest).arg(expected)));
        const QString fault = PictureTextFaults(picture);
        QVERIFY2(fault.isEmpty(), qPrintable(name + u": "_s + fault));
    }
}

void SamplingTabTest::numbersOfAnySizeStayReadable_data() {
    QTest::addColumn<std::vector<double>>("values");
    QTest::addColumn<double>("firstValue");
    QTest::addColumn<double>("classWidth");
    QTest::addColumn<int>("classCount");
    QTest::addColumn<int>("sampleSize");
    QTest::addColumn<bool>("proportion");
    QTest::addColumn<QString>("populationLine");
    // The threshold that the tab fills in unasked. In all these rows it is the mean rounded down
    // to a whole number: 53 stays 53, -0.875 gives -1 and 0.55 gives 0.
    QTest::addColumn<QString>("threshold");
    // A text each picture holds: a bound at least. None for the figures'
    // histogram whose classes, of round widths, would end past the doubles:
    // it is left out rather than drawn out of place.
    QTest::addColumn<QString>("populationText");
    QTest::addColumn<QString>("figuresText");

    // Gives the multiples 1 to count of unit, each once but in mixed order, as long as step and
    // count share no factor, as here. With unit 0.1, count 10 and step 3 the first value is (3 %
    // 10 + 1) × 0.1 = 0.4.
    const auto times = [](double unit, int count, int step = 1) {
        std::vector<double> values;
        for (int k = 1; k <= count; ++k)
            values.push_back(double((k * step) % count + 1) * unit);
        return values;
    };
    // Ordinary values, written as ever.
    QTest::newRow("scores 0 to 100")
        << std::vector<double>{0, 100, 50, 75, 25, 60, 40, 90, 10, 80} << 0.0 << 20.0 << 5 << 4
        << false << u"資料の個数 10　母集団の平均値 53"_s << u"53"_s << u"100"_s << u"度数(回)"_s;
    // The sum is -7, so the mean is -0.875 and the threshold -1. Four of the eight values reach
    // it: 0.4, -0.6, 1.8 and 2.2, hence 0.5.
    QTest::newRow("temperatures below zero")
        << std::vector<double>{-3.5, -1.2, 0.4, -2.1, -0.6, 1.8, -4.0, 2.2} << -5.0 << 1.0 << 8 << 3
        << true << u"資料の個数 8　-1 以上の割合 0.5"_s << u"-1"_s << u"-5"_s << u"標本の割合"_s;
    QTest::newRow("0.1 steps") << times(0.1, 10, 3) << 0.0 << 0.2 << 6 << 5 << false
                               << u"資料の個数 10　母集団の平均値 0.55"_s << u"0"_s << u"0.2"_s
                               << u"度数(回)"_s;
    // Past fixed digits' reach, in the general form.
    QTest::newRow("1e300") << times(1e300, 12, 5) << 0.0 << 2e300 << 7 << 4 << false
                           << u"資料の個数 12　母集団の平均値 6.5E+300"_s << u"6.5E+300"_s
                           << u"1E+301"_s << u"E+300"_s;
    // The threshold lies halfway between the 6th and 7th multiples, so 6 of the 12 values reach
    // it. The bound 1E+301 is the fifth step of 2e300 from 0.
    QTest::newRow("1e300, proportions") << times(1e300, 12, 5) << 0.0 << 2e300 << 7 << 4 << true
                                        << u"資料の個数 12　6.5E+300 以上の割合 0.5"_s
                                        << u"6.5E+300"_s << u"1E+301"_s << u"標本の割合"_s;
    // The unit is the smallest positive double, about 4.94e-324. The mean is 15.5 times that,
    // which no double can hold, so it cannot come from a plain sum and division. The width is 4
    // units, and the expected bound is five widths, or 20 units.
    QTest::newRow("subnormal") << times(5e-324, 30, 7) << 0.0 << 2e-323 << 8 << 5 << false
                               << u"資料の個数 30　母集団の平均値 約 7.65801751053932E-323"_s
                               << u"0"_s << u"9.88131291682493E-323"_s << u"E-32"_s;
    QTest::newRow("-1e300 to 1e300")
        << std::vector<double>{-3e300, -1e300, 1e300, 3e300, -2e300, 2e300, 5e300, -5e300} << -6e300
        << 2e300 << 6 << 3 << false << u"資料の個数 8　母集団の平均値 0"_s << u"0"_s << u"-4E+300"_s
        << u"E+300"_s;
    // Means whose range is past the largest double.
    QTest::newRow("near the largest doubles")
        << std::vector<double>{-1.7e308, 1.7e308, -1.6e308, 1.6e308, -1e308, 1e308} << -1e308
        << 5e307 << 4 << 1 << false << u"資料の個数 6　母集団の平均値 0"_s << u"0"_s << u"-1E+308"_s
        << QString();
    // Every value and the mean are ordinary doubles here, but the sum of just the first two,
    // -3.15e308, is already past the largest one. A mean taken from the plain sum would come out
    // infinite.
    QTest::newRow("near the largest doubles, within them")
        << std::vector<double>{-1.6e308, -1.55e308, -1.5e308, -1.45e308} << -1.6e308 << 5e306 << 4
        << 2 << false << u"資料の個数 4　母集団の平均値 -1.525E+308"_s << u"-1.525E+308"_s
        << u"E+308"_s << u"E+308"_s;
}

// The numbers the tab writes beside its pictures and in them, of values of
// any size a double holds: ordinary ones as ever, past fixed digits' reach
// in the general form, never nan and never hundreds of digits long; the
// pictures' texts inside them and apart.
void SamplingTabTest::numbersOfAnySizeStayReadable() {
    QFETCH(std::vector<double>, values);
    QFETCH(double, firstValue);
    QFETCH(double, classWidth);
    QFETCH(int, classCount);
    QFETCH(int, sampleSize);
    QFETCH(bool, proportion);
    QFETCH(QString, populationLine);
    QFETCH(QString, threshold);
    QFETCH(QString, populationText);
    QFETCH(QString, figuresText);
    Tab t;
    t.tab.show();
    // No written forms are given, so the tab has to format every value itself.
    t.tab.setGroups({SamplingGroup{u"1組"_s, values, {}}}, kHeights);
    t.tab.setClasses(Classes{firstValue, classWidth, classCount});
    // Checked before a choice of estimate is made and without any typing: the groups and classes
    // alone must fill it in.
    QCOMPARE(t.field(u"ThresholdField"_s)->text(), threshold);
    t.child<QRadioButton>(proportion ? u"ProportionChoice"_s : u"MeanChoice"_s)->setChecked(true);
    QCOMPARE(t.child<QLabel>(u"PopulationLine"_s)->text(), populationLine);
    t.field(u"SampleSizeField"_s)->setText(QString::number(sampleSize));
    t.field(u"SeedField"_s)->setText(u"7"_s);
    t.field(u"SeedField"_s)->textEdited(u"7"_s);
    t.press(u"DrawSampleButton"_s);
    QSignalSpy shown(&t.tab, &SamplingTab::samplesShown);
    t.press(u"DrawManyButton"_s);
    QVERIFY(shown.wait(10000));
    // Sizes of this kind are no reason to refuse a field.
    QCOMPARE(t.line(), QString());

    const QString valuesLine = t.child<QPlainTextEdit>(u"SampleValues"_s)->toPlainText();
    // The values are parted by single spaces and the label before them has none, so one more than
    // the spaces is the number of values.
    QCOMPARE(valuesLine.count(u' ') + 1, sampleSize);
    for (const QString& text :
         {t.child<QLabel>(u"PopulationLine"_s)->text(), t.child<QLabel>(u"SampleLine"_s)->text(),
          valuesLine, t.child<QLabel>(u"SpreadLine"_s)->text()}) {
        QVERIFY(!text.isEmpty());
        const QString fault = NumberFault(text);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    // The population's and the sample's pictures stand on the same classes, so one bound is
    // expected in both; the figures have classes of their own.
    const std::pair<QString, QString> pictures[] = {{u"SamplingPopulation"_s, populationText},
                                                    {u"SamplingSample"_s, populationText},
                                                    {u"SamplingFigures"_s, figuresText}};
    for (const auto& [name, expected] : pictures) {
        const DetailPicture& picture = t.surface(name)->laidOut();
        const QStringList texts = DetailFixture::texts(picture);
        // An empty expectation means that the picture must hold no text whatever. Otherwise filter
        // keeps each text that contains the expected piece, so E+300 is met by any label with that
        // exponent.
        if (expected.isEmpty())
            QVERIFY2(texts.isEmpty(), qPrintable(name + u": "_s + texts.join(u' ')));
        else
            QVERIFY2(texts.filter(expected).size() > 0,
                     qPrintable(name + u" has no 「"_s + expected + u"」: "_s + texts.join(u' ')));
        for (const QString& text : texts) {
            const QString fault = NumberFault(text);
            QVERIFY2(fault.isEmpty(), qPrintable(name + u": "_s + fault));
        }
        // Readable numbers are not enough: long ones must also fit inside the picture and keep
        // clear of each other.
        const QString fault = PictureTextFaults(picture);
        QVERIFY2(fault.isEmpty(), qPrintable(name + u": "_s + fault));
    }
}

void SamplingTabTest::renamingKeepsTheSamplesAndNewGroupsForgetThem() {
    Tab t;
    t.tab.setGroups({FourValues()}, kHeights);
    t.tab.setClasses(Classes{1, 1, 4});
    t.field(u"SampleSizeField"_s)->setText(u"3"_s);
    // The seed is left to the tab, so the sample differs from run to run and only the start of the
    // copied text can be checked.
    t.press(u"DrawSampleButton"_s);
    QVERIFY(t.tab.copyText().startsWith(u"母集団\t1組\t"_s));
    SamplingGroup renamed = FourValues();
    renamed.name = u"3年1組"_s;
    // Values and written forms are unchanged, so the sample stays and the copy simply carries the
    // new name.
    t.tab.setGroups({renamed}, kHeights);
    QVERIFY(t.tab.copyText().startsWith(u"母集団\t3年1組\t"_s));
    QCOMPARE(t.child<QComboBox>(u"PopulationChoice"_s)->currentText(), u"3年1組"_s);
    // Other values under the same name are another population.
    renamed.values.back() = 5;
    // Only the number went from 4 to 5, while its written form still says 4; a difference in the
    // values alone must be enough to drop the sample.
    t.tab.setGroups({renamed}, kHeights);
    QVERIFY(t.tab.copyText().isEmpty());
    QVERIFY(t.child<QPlainTextEdit>(u"SampleValues"_s)->toPlainText().isEmpty());
}

void SamplingTabTest::savesAndPrintsEachPicture_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("population") << u"SamplingPopulationMenu"_s << u"標本調査の母集団.png"_s;
    QTest::newRow("sample") << u"SamplingSampleMenu"_s << u"標本調査の標本.png"_s;
    QTest::newRow("many samples") << u"SamplingFiguresMenu"_s << u"標本調査の標本の平均値.png"_s;
}

void SamplingTabTest::savesAndPrintsEachPicture() {
    QFETCH(QString, menu);
    QFETCH(QString, fileName);
    Tab t;
    // A fixed date, so that nothing the tab dates depends on the day of the run.
    t.tab.setToday([] { return QDate(2027, 1, 3); });
    t.tab.setGroups({FourValues()}, kHeights);
    t.tab.setClasses(Classes{1, 1, 4});
    t.field(u"SampleSizeField"_s)->setText(u"3"_s);
    t.field(u"SeedField"_s)->setText(u"4"_s);
    t.field(u"SeedField"_s)->textEdited(u"4"_s);
    // One sample is enough for all three menus, the one for many samples included.
    t.press(u"DrawSampleButton"_s);
    const QList<QAction*> entries = t.child<QMenu>(menu)->actions();
    // Copy, save and print. The first is tested with the copied text, so the checks here begin at
    // index 1.
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[1]->text(), u"図を保存…"_s);
    QCOMPARE(entries[2]->text(), u"印刷…"_s);

    entries[1]->trigger();
    // The fake chooser is given no answer here, so the test looks at the proposed name and the
    // offered types and not at a saved file.
    QCOMPARE(t.platform.savePathChooser.proposed.size(), 1);
    // The slash makes the whole file name count, not just its ending.
    QVERIFY2(t.platform.savePathChooser.proposed[0].endsWith(u'/' + fileName),
             qPrintable(t.platform.savePathChooser.proposed[0]));
    QVERIFY(t.platform.savePathChooser.offeredTypes.contains(PictureFileType::Svg));

    // Removes itself with its contents at the end. The QFile below is declared later and so closed
    // earlier, which matters on Windows, where an open file cannot be deleted.
    QTemporaryDir folder;
    t.platform.printerChooser.pdfPath = folder.filePath(u"page.pdf"_s);
    entries[2]->trigger();
    QCOMPARE(t.platform.printerChooser.asked, 1);
    // Neither the saving nor the printing may have ended in a message to the user.
    QVERIFY(t.platform.messageBox.messages.isEmpty());
    QFile page(t.platform.printerChooser.pdfPath);
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.read(5) == "%PDF-");
}

void SamplingTabTest::detailWindowOpensItOnItsValuesAndClasses() {
    DetailFixture f;
    f.load(FortyHeights());
    f.run(u"135"_s, u"5"_s);
    f.openDetail();
    auto* tabs = f.detail()->findChild<QTabWidget*>(u"DetailTabs"_s);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(2), u"標本調査"_s);
    // Gives null if the third page is some other widget, which the next line turns into a clear
    // failure.
    auto* tab = qobject_cast<SamplingTab*>(tabs->widget(2));
    QVERIFY(tab);
    tabs->setCurrentIndex(2);
    // The same figures as for the first group of Heights, this time reached through a loaded file.
    QCOMPARE(tab->findChild<QLabel*>(u"PopulationLine"_s)->text(),
             u"資料の個数 40　母集団の平均値 152.44"_s);
    auto* population = tab->findChild<DetailSurface*>(u"SamplingPopulation"_s);
    QVERIFY(DetailFixture::texts(population->laidOut()).contains(u"135"_s));
    // The window's classes follow its fields.
    f.firstValue()->setText(u"130"_s);
    // The change of the field only marks the picture as out of date, and no paint event has run
    // yet, so the drawing is asked for here.
    population->drawIfStale();
    const QStringList texts = DetailFixture::texts(population->laidOut());
    QVERIFY2(texts.contains(u"130"_s), qPrintable(texts.join(u' ')));
    // The copy writes the values as the file does.
    tab->findChild<StepField*>(u"SeedField"_s)->setText(u"3"_s);
    tab->findChild<StepField*>(u"SeedField"_s)->textEdited(u"3"_s);
    // Called directly instead of through the button; it draws before it returns, so the copy can
    // be read on the next line.
    tab->drawOneSample();
    const QStringList lines = tab->copyText().split(u'\n');
    // value gives an empty string for a line that is not there, so a short text fails the
    // comparison and does not stop the program. The loaded group goes by its file name, 1.txt.
    QCOMPARE(lines.value(0), u"母集団\t1.txt\t資料の個数\t40\t母集団の平均値\t152.44"_s);
    QCOMPARE(lines.value(1), u"標本の大きさ\t10\t回数\t1\t乱数の種\t3"_s);

    // A compared group is there to choose as 母集団; the choice forgets the sample.
    QFile second(f.folder.path() + u"/2組.txt"_s);
    QVERIFY(second.open(QIODevice::WriteOnly));
    second.write("身長(cm) 人数(人)\n150\n152.5\n149\n161\n155\n");
    // Closed before the window reads it, so that all of the text has reached the disk.
    second.close();
    f.platform.dataFileChooser.answer = second.fileName();
    // Accepts every dialog without showing it; a modal one would wait for a user and hold up the
    // test.
    f.detail()->setDialogRunner([](QDialog&) { return int(QDialog::Accepted); });
    f.detail()->findChild<QPushButton*>(u"CompareButton"_s)->click();
    auto* choice = tab->findChild<QComboBox*>(u"PopulationChoice"_s);
    QCOMPARE(choice->count(), 2);
    QCOMPARE(choice->itemText(1), u"2組"_s);
    // Adding a group must not move the choice away from the first one.
    QCOMPARE(choice->currentIndex(), 0);
    choice->setCurrentIndex(1);
    // The five values add up to 767.5, and 767.5 / 5 = 153.5.
    QCOMPARE(tab->findChild<QLabel*>(u"PopulationLine"_s)->text(),
             u"資料の個数 5　母集団の平均値 153.5"_s);
    QVERIFY(tab->copyText().isEmpty());
    // Too large a sample for its five values.
    tab->drawOneSample();
    // The size is still the default 10, fine for 40 values but not for 5. The upper limit in the
    // message has followed the chosen group.
    QCOMPARE(tab->findChild<QLabel*>(u"SamplingLine"_s)->text(),
             u"標本の大きさは 1 から 5 までの整数にしましょう。"_s);
}

QTEST_MAIN(SamplingTabTest)
#include "tst_samplingtab.moc"
