#include "closerlook.h"
#include "detailsortedlist.h"
#include "guibenchmarkmain.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// count values with one decimal in a shuffled order, as a long column of a
// sheet would give them.
ValueGroup ShuffledTenths(int count) {
    std::vector<double> values;
    values.reserve(std::size_t(count));
    for (qint64 i = 0; i < count; ++i)
        values.push_back(100 + double(i * 7919 % count) / 10);
    return ValueGroup(values, u"1組"_s);
}

// The list as the window shows it: one group, laid out at the table's size.
struct ShownList {
    explicit ShownList(int count)
        : group(ShuffledTenths(count)) {
        list.resize(420, 600);
        list.showGroups({&group, 1});
        list.show();
        QApplication::processEvents();
        view = list.findChild<QTableView*>(u"SortedValues"_s);
    }

    ValueGroup group;
    DetailSortedList list;
    QTableView* view = nullptr;
};

// 「資料を小さい順に並べる」 ticked: the model and the quartiles' lines made
// for a group already loaded, the columns sized and the list painted.
void BM_ShowTheList(benchmark::State& state) {
    const ValueGroup group = ShuffledTenths(int(state.range(0)));
    DetailSortedList list;
    list.resize(420, 600);
    list.show();
    for (auto _ : state) {
        list.showGroups({&group, 1});
        // The columns are sized at the next turn of the event loop, then the
        // first screenful is painted.
        QApplication::processEvents();
        benchmark::DoNotOptimize(list.grab());
    }
    const auto* view = list.findChild<QTableView*>(u"SortedValues"_s);
    if (!view || view->model()->rowCount() != state.range(0))
        state.SkipWithError("the list does not hold every value");
}
BENCHMARK(BM_ShowTheList)->ArgName("values")->Arg(199)->Arg(100000)->Unit(benchmark::kMillisecond);

// From one end of the list to the other, and the screenful there painted as
// the screen would show it.
void BM_ScrollToTheOtherEnd(benchmark::State& state) {
    ShownList shown(int(state.range(0)));
    if (!shown.view) {
        state.SkipWithError("no list shown");
        return;
    }
    bool atTop = true;
    for (auto _ : state) {
        if (atTop)
            shown.view->scrollToBottom();
        else
            shown.view->scrollToTop();
        atTop = !atTop;
        benchmark::DoNotOptimize(shown.view->viewport()->grab());
    }
    QScrollBar* bar = shown.view->verticalScrollBar();
    if (bar->value() != (atTop ? bar->minimum() : bar->maximum()))
        state.SkipWithError("the list did not scroll");
}
BENCHMARK(BM_ScrollToTheOtherEnd)
    ->ArgName("values")
    ->Arg(199)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// A screenful painted again where the list stands in its middle, as on
// every expose.
void BM_PaintAScreenful(benchmark::State& state) {
    ShownList shown(int(state.range(0)));
    if (!shown.view) {
        state.SkipWithError("no list shown");
        return;
    }
    shown.view->scrollTo(shown.view->model()->index(int(state.range(0)) / 2, 0),
                         QAbstractItemView::PositionAtCenter);
    for (auto _ : state)
        benchmark::DoNotOptimize(shown.view->viewport()->grab());
}
BENCHMARK(BM_PaintAScreenful)
    ->ArgName("values")
    ->Arg(199)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks<QApplication>(argc, argv);
}
