/*
 * Tests SamplingRunner through its signals, with the results of DrawSamples on one thread as the
 * reference. Each test builds its own runner and attaches its spies before start(), then waits in
 * the spy's event loop, so no state passes from one test to the next. Between them they check
 * equal results at different thread counts, progress that never falls back, and what cancelling or
 * restarting leaves behind.
 */
#include "samplerun.h"
#include "samplingfields.h"
#include "samplingpopulation.h"
#include "samplingrunner.h"

#include <QSignalSpy>
#include <QTest>
#include <vector>

Q_DECLARE_METATYPE(std::vector<SampleRun>)

namespace {

SamplingPopulation Population(int size) {
    std::vector<double> values;
    // Values run from 140.00 to 170.00 in steps of 0.01; i = 1 gives 7919 % 3001 = 1917, so
    // 159.17. The product is computed in int, which holds up to i = 271181.
    for (int i = 0; i < size; ++i)
        values.push_back(140 + (i * 7919 % 3001) / 100.0);
    return SamplingPopulation(QStringLiteral("1組"), values);
}

// Long enough that it is still drawing when cancelled: some 10^9 positions.
std::vector<SampleRequest> LongRun() {
    return {{100000, 10000, 5, std::nullopt}};
}

} // namespace

class SamplingRunnerTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before the other slots, so the type is registered when the spies start recording it.
    void initTestCase() { qRegisterMetaType<std::vector<SampleRun>>(); }
    void finishesWithTheSamplesOfOneThread_data();
    void finishesWithTheSamplesOfOneThread();
    void reportsProgressUpToTheEnd();
    void cancelStopsTheDrawing();
    void newStartReplacesTheRunBefore();
};

void SamplingRunnerTest::finishesWithTheSamplesOfOneThread_data() {
    QTest::addColumn<int>("threads");
    QTest::newRow("one thread") << 1;
    QTest::newRow("four threads") << 4;
    QTest::newRow("seven threads") << 7;
}

void SamplingRunnerTest::finishesWithTheSamplesOfOneThread() {
    QFETCH(int, threads);
    const SamplingPopulation population = Population(1000);
    // The four sizes compared, with 割合 too.
    std::vector<SampleRequest> requests;
    // 997 samples do not divide evenly among four or seven threads: 1 and 3 are left over.
    for (const int size : kComparedSizes)
        requests.push_back({size, 997, 8080, 155.0});

    SamplingRunner runner(threads);
    QSignalSpy finished(&runner, &SamplingRunner::finished);
    runner.start(population, requests);
    QVERIFY(runner.isRunning());
    QVERIFY(finished.wait(30000));
    QVERIFY(!runner.isRunning());
    const auto runs = finished.takeFirst().at(0).value<std::vector<SampleRun>>();
    QCOMPARE(runs.size(), requests.size());
    for (std::size_t k = 0; k < requests.size(); ++k) {
        const SampleRun alone = DrawSamples(population, requests[k], 1);
        QVERIFY(runs[k].complete);
        QCOMPARE(runs[k].request.sampleSize, requests[k].sampleSize);
        // Exact equality, with no tolerance: the thread count must not change a single sum.
        QVERIFY(runs[k].scaledSums == alone.scaledSums);
        QVERIFY(runs[k].countsAtOrAbove == alone.countsAtOrAbove);
    }
}

void SamplingRunnerTest::reportsProgressUpToTheEnd() {
    SamplingRunner runner(3);
    QSignalSpy progressed(&runner, &SamplingRunner::progressed);
    QSignalSpy finished(&runner, &SamplingRunner::finished);
    // The total reported is the samples of both requests together, 3000 + 2000 = 5000.
    runner.start(Population(20000), {{2000, 3000, 1, std::nullopt}, {10, 2000, 1, std::nullopt}});
    QVERIFY(finished.wait(30000));
    QVERIFY(!progressed.isEmpty());
    int last = 0;
    for (const QList<QVariant>& report : progressed) {
        QCOMPARE(report.at(1).toInt(), 5000);
        QVERIFY(report.at(0).toInt() >= last);
        last = report.at(0).toInt();
    }
    // The last step always reaches the window.
    QCOMPARE(last, 5000);
}

void SamplingRunnerTest::cancelStopsTheDrawing() {
    SamplingRunner runner(2);
    QSignalSpy progressed(&runner, &SamplingRunner::progressed);
    QSignalSpy finished(&runner, &SamplingRunner::finished);
    QSignalSpy cancelled(&runner, &SamplingRunner::cancelled);
    runner.start(Population(100000), LongRun());
    // Waiting for a first report makes sure that drawing is under way before cancel().
    QVERIFY(progressed.wait(30000));
    runner.cancel();
    QVERIFY(!runner.isRunning());
    // Counted before the event loop runs again, so a report delivered after cancel() would show up
    // as a difference below.
    const int reported = progressed.size();
    // Stopped between samples, long before the run's end.
    QVERIFY(cancelled.wait(30000));
    QCOMPARE(cancelled.size(), 1);
    QVERIFY(finished.isEmpty());
    QCOMPARE(progressed.size(), reported);
    QVERIFY(progressed.constLast().at(0).toInt() < 10000);
}

void SamplingRunnerTest::newStartReplacesTheRunBefore() {
    const SamplingPopulation population = Population(100000);
    SamplingRunner runner(2);
    QSignalSpy finished(&runner, &SamplingRunner::finished);
    QSignalSpy cancelled(&runner, &SamplingRunner::cancelled);
    runner.start(population, LongRun());
    const SampleRequest small{50, 100, 77, std::nullopt};
    runner.start(population, {small});
    QVERIFY(finished.wait(30000));
    const auto runs = finished.takeFirst().at(0).value<std::vector<SampleRun>>();
    QCOMPARE(runs.size(), std::size_t{1});
    QCOMPARE(runs[0].request.sampleSize, 50);
    QVERIFY(runs[0].scaledSums == DrawSamples(population, small, 1).scaledSums);
    // wait() only notices a signal emitted while it waits, and this one may already have come
    // during the wait for finished.
    if (cancelled.isEmpty())
        QVERIFY(cancelled.wait(30000));
    QCOMPARE(cancelled.size(), 1);
    // takeFirst() removed the small run's signal, so anything here would come from the replaced
    // run.
    QVERIFY(finished.isEmpty());
}

QTEST_GUILESS_MAIN(SamplingRunnerTest)
#include "tst_samplingrunner.moc"
