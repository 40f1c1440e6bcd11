#pragma once

#include "samplerun.h"
#include "samplingpopulation.h"

#include <memory>
#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <vector>

// Many samples off the window's thread: the one piece of the program that
// works on other threads. It draws from its own copy of the population and
// reports on the window's thread, through signals. The tab starts a run,
// shows a progress bar once a run has taken 200 ms, and cancels the run when
// a field changes; a new start cancels the run before it.
class SamplingRunner : public QObject {
    Q_OBJECT

public:
    // threadCount threads draw each run (at least one).
    explicit SamplingRunner(int threadCount, QObject* parent = nullptr);
    // Cancels a run and waits for its threads.
    ~SamplingRunner() override;

    // One run per request, one after another (the four sizes compared).
    void start(SamplingPopulation population, std::vector<SampleRequest> requests);
    // Nothing more is reported of the run but cancelled().
    void cancel();
    bool isRunning() const { return watcher_ != nullptr; }

signals:
    // Samples drawn so far of all the requests', at most some 25 times a second.
    void progressed(int samplesDone, int samplesInAll);
    // The runs, in the order of the requests.
    void finished(const std::vector<SampleRun>& runs);
    // A cancelled run has stopped drawing.
    void cancelled();

private:
    using Watcher = QFutureWatcher<std::vector<SampleRun>>;

    void forget(Watcher* watcher);

    int threadCount_;
    QThreadPool pool_;
    Watcher* watcher_ = nullptr;
};
