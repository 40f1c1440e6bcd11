/*
 * Draws the requested samples on a pool thread and hands progress and results back through a
 * QFutureWatcher, whose handlers run on the runner's own thread. watcher_ marks the current run: a
 * new start or a cancel lets go of the old watcher, and its late signals are told apart by
 * comparing with watcher_.
 */
#include "samplingrunner.h"

#include <algorithm>
#include <atomic>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

namespace {

using Runs = std::vector<SampleRun>;

void DrawAll(QPromise<Runs>& promise, const SamplingPopulation& population,
             const std::vector<SampleRequest>& requests, int threadCount) {
    int inAll = 0;
    for (const SampleRequest& request : requests)
        inAll += std::max(0, request.repetitions);
    promise.setProgressRange(0, inAll);
    // fetch_add gives the count before the addition: with 400 done, a report of 25 more shows 425.
    std::atomic<int> done = 0;
    // The future drops a progress value below the one it holds, so reports
    // that overtake each other do no harm.
    const RunControl control{
        [&promise] { return promise.isCanceled(); },
        [&](int more) { promise.setProgressValue(done.fetch_add(more) + more); },
    };
    Runs runs;
    for (const SampleRequest& request : requests) {
        runs.push_back(DrawSamples(population, request, threadCount, control));
        // Leaving without a result is what the finished handler in start() reads as a cancelled
        // run; runs already complete are dropped with it.
        if (!runs.back().complete)
            return;
    }
    promise.addResult(std::move(runs));
}

} // namespace

SamplingRunner::SamplingRunner(int threadCount, QObject* parent)
    : QObject(parent)
    , threadCount_(std::max(1, threadCount)) {
    // One task at a time coordinates a run; DrawSamples starts its own threads.
    pool_.setMaxThreadCount(1);
}

SamplingRunner::~SamplingRunner() {
    cancel();
    pool_.waitForDone();
}

void SamplingRunner::start(SamplingPopulation population, std::vector<SampleRequest> requests) {
    cancel();
    int inAll = 0;
    for (const SampleRequest& request : requests)
        inAll += std::max(0, request.repetitions);
    auto* watcher = new Watcher(this);
    connect(watcher, &Watcher::progressValueChanged, this, [this, watcher, inAll](int value) {
        if (watcher == watcher_)
            emit progressed(value, inAll);
    });
    connect(watcher, &Watcher::finished, this, [this, watcher] {
        // Read before forget(), which clears watcher_ for the current run; isRunning() is then
        // false by the time the signals below go out.
        const bool current = watcher == watcher_;
        forget(watcher);
        if (!current || watcher->isCanceled() || watcher->future().resultCount() == 0) {
            emit cancelled();
            return;
        }
        emit finished(watcher->result());
    });
    // Set, like the connections, before the future, so that no signal of a quick run is missed or
    // taken for an old run's.
    watcher_ = watcher;
    watcher->setFuture(QtConcurrent::run(
        &pool_,
        [threadCount = threadCount_](QPromise<Runs>& promise, const SamplingPopulation& drawn,
                                     const std::vector<SampleRequest>& asked) {
            DrawAll(promise, drawn, asked, threadCount);
        },
        std::move(population), std::move(requests)));
}

void SamplingRunner::cancel() {
    if (watcher_ == nullptr)
        return;
    watcher_->cancel();
    // Its finished() still comes, and then says cancelled().
    watcher_ = nullptr;
}

void SamplingRunner::forget(Watcher* watcher) {
    if (watcher == watcher_)
        watcher_ = nullptr;
    // Deferred because the finished handler, called by this watcher's own signal, still reads its
    // result after forget().
    watcher->deleteLater();
}
