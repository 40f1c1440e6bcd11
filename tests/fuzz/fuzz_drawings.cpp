// Counting and both drawings from arbitrary data lines, first values and
// widths, on recording surfaces and on real images.
//
// Input: a flag byte (bit 0: nothing was loaded; bit 1: the histogram
// action, otherwise the table action), then UTF-8 text whose lines are the
// first value, the class width, the header and up to 199 values.

#include "analysisstate.h"
#include "frequencyactions.h"
#include "fuzzcheck.h"
#include "fuzzplatform.h"
#include "numberconversions.h"
#include "recordingsurface.h"
#include "surfaceimage.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QColor kSurfaceYellow(0xFF, 0xFF, 0x80);
const QColor kBarColor(0xFF, 0x80, 0x00);
const QString kNotLoaded = u"資料を読み込みましょう。"_s;
const QString kWidenClasses = u"階級の幅を大きくしましょう。"_s;
// The histogram's axes: from x 50 for 435 pixels, from y 580 up to y 10.
constexpr double kAxisLeft = 50, kAxisRight = 485, kAxisBottom = 580, kAxisTop = 10;

struct Input {
    bool loaded = true;
    bool histogram = false;
    QString firstValue, classWidth;
    QStringList lines;
};

Input Parse(const std::uint8_t* data, std::size_t size) {
    Input input;
    if (size == 0)
        return input;
    input.loaded = !(data[0] & 1);
    input.histogram = data[0] & 2;
    QStringList parts =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1))
            .split(u'\n');
    input.firstValue = parts.value(0);
    input.classWidth = parts.value(1);
    input.lines = parts.mid(2, AnalysisState::kMaxStoredLines);
    return input;
}

// The state as loading leaves it after reading these lines.
AnalysisState LoadedState(const Input& input) {
    AnalysisState state;
    state.DataLoaded = input.loaded ? 1 : 0;
    state.LineCount = int(input.lines.size());
    for (int i = 0; i < state.LineCount; ++i)
        state.DataLines[i] = input.lines[i];
    if (state.LineCount >= 2) {
        state.MaxValue = TextToNumber(state.DataLines[1]);
        for (int i = 2; i < state.LineCount; ++i)
            state.MaxValue = std::max(state.MaxValue, TextToNumber(state.DataLines[i]));
    }
    return state;
}

QString Describe(const Input& input, const AnalysisState& state) {
    QString text =
        u"first value "_s + Visible(input.firstValue) + u", width "_s + Visible(input.classWidth) +
        (input.histogram ? u", histogram"_s : u", table"_s) +
        (input.loaded ? u""_s : u", nothing loaded"_s) +
        u", ClassCount %1, TotalCount %2\nlines:"_s.arg(state.ClassCount).arg(state.TotalCount);
    for (const QString& line : input.lines)
        text += u' ' + Visible(line.left(40));
    return text;
}

struct Run {
    explicit Run(const AnalysisState& loaded)
        : state(loaded) {}
    AnalysisState state;
    NoFiles files;
    FuzzPlatform platform{files};
    const ListMessageBox& messages = platform.messages;
};

void RunAction(const Input& input, Run& run, SurfaceOperations& table,
               SurfaceOperations& histogram) {
    const PlatformServices& services = run.platform.services;
    if (input.histogram)
        MakeHistogram(run.state, input.firstValue, input.classWidth, services, table, histogram);
    else
        MakeFrequencyTable(run.state, input.firstValue, input.classWidth, services, table,
                           histogram);
}

int UsableClasses(double classCount) {
    return classCount >= 1 && classCount <= AnalysisState::kMaxClassCount ? int(classCount) : 0;
}

void CheckCounts(const Input& input, const AnalysisState& state) {
    const auto detail = [&] {
        return Describe(input, state);
    };
    const int classes = UsableClasses(state.ClassCount);
    int sum = 0;
    for (int k = 0; k < classes; ++k)
        sum += state.Frequencies[k];
    Require(sum == state.TotalCount, "the class counts add up to the total", detail);
    Require(std::all_of(state.Frequencies.begin() + classes, state.Frequencies.end(),
                        [](int count) { return count == 0; }),
            "no count lies beyond the last class", detail);
    Require(state.TotalCount <= std::max(0, state.LineCount - 1),
            "no more values are counted than there are value lines", detail);
}

void CheckRefusal(const Input& input, const Run& run, const RecordingSurface& table,
                  const RecordingSurface& histogram) {
    const AnalysisState& state = run.state;
    const auto detail = [&] {
        return Describe(input, state);
    };
    Require(run.messages.texts.size() <= 1, "an action answers with one message at most", detail);
    const bool refused = !run.messages.texts.isEmpty();
    if (input.loaded != (state.DataLoaded == 1))
        return;
    if (!input.loaded || TextToNumber(input.classWidth) == 0)
        Require(refused, "nothing loaded, or a zero width, is refused", detail);
    if (!refused) {
        if (!input.histogram)
            Require(histogram.calls.isEmpty(), "the table action leaves the histogram alone",
                    detail);
        return;
    }
    Require(run.messages.titles.first() == u"お願い"_s &&
                run.messages.texts.first() == (input.loaded ? kWidenClasses : kNotLoaded),
            "a refusal says why", detail);
    Require(state.ClassCount == 0 && state.TotalCount == 0 &&
                std::all_of(state.Frequencies.begin(), state.Frequencies.end(),
                            [](int count) { return count == 0; }),
            "a refused run counts nothing", detail);
    Require(table.textsSinceClear() == QStringList{u"合 計"_s, u"以上"_s, u"未満"_s},
            "a refused run leaves the empty table frame", detail);
    Require(histogram.textsSinceClear().isEmpty() &&
                histogram.callsOf(RecordingSurface::Kind::FillBox).isEmpty(),
            "a refused run leaves the empty histogram axes", detail);
}

void CheckBars(const Input& input, const AnalysisState& state, const RecordingSurface& histogram,
               const QImage& image) {
    const auto detail = [&] {
        return Describe(input, state);
    };
    for (const RecordingSurface::Call& bar : histogram.callsOf(RecordingSurface::Kind::FillBox)) {
        Require(bar.y == kAxisBottom && bar.dy <= 0 && bar.y + bar.dy >= kAxisTop,
                "no bar runs above the axis or below it", [&] {
                    return detail() +
                           u"\nbar %1 %2 %3 %4"_s.arg(bar.x).arg(bar.y).arg(bar.dx).arg(bar.dy);
                });
        Require(bar.x >= kAxisLeft && bar.x + bar.dx <= kAxisRight,
                "every bar stands on the axis' length", detail);
    }
    // On the image, drawn without a title (the title is drawn in the bars'
    // colour): no pixel of that colour above or below the axes, nor left of
    // them.
    const QRgb barPixel = kBarColor.rgb();
    const auto checkBox = [&](int left, int top, int right, int bottom) {
        for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            const QRgb* end = row + std::min(right, image.width());
            const QRgb* found = std::find(row + std::max(left, 0), end, barPixel);
            if (found != end)
                FailProperty("the image has no bar beyond the axes",
                             detail() + u"\npixel (%1, %2)"_s.arg(found - row).arg(y));
        }
    };
    const int top = int(kAxisTop), bottom = int(kAxisBottom) + 2, left = int(kAxisLeft);
    checkBox(0, 0, image.width(), top);
    checkBox(0, bottom, image.width(), image.height());
    checkBox(0, top, left, bottom);
}

bool SameCounting(const AnalysisState& a, const AnalysisState& b) {
    const auto same = [](double x, double y) {
        return x == y || (x != x && y != y);
    };
    return same(a.ClassCount, b.ClassCount) && a.Frequencies == b.Frequencies &&
           a.TotalCount == b.TotalCount && same(a.BarWidth, b.BarWidth) &&
           same(a.UnitHeight, b.UnitHeight) && a.VariableName == b.VariableName &&
           a.VariableUnit == b.VariableUnit && a.FrequencyLabel == b.FrequencyLabel &&
           a.FrequencyUnit == b.FrequencyUnit;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_drawings";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input input = Parse(data, size);
    const AnalysisState loaded = LoadedState(input);

    Run recorded(loaded);
    RecordingSurface table;
    RecordingSurface histogram;
    RunAction(input, recorded, table, histogram);

    // The window's two surfaces, made once as the window makes them, and
    // emptied before each run as at start-up.
    static SurfaceImage tableImage(QSize(325, 621), kSurfaceYellow, Qt::black, 18);
    static SurfaceImage histogramImage(QSize(501, 621), kSurfaceYellow, QColor(0x80, 0xFF, 0xFF),
                                       15.75);
    tableImage.Clear();
    histogramImage.Clear();
    Run painted(loaded);
    RunAction(input, painted, tableImage, histogramImage);

    Require(SameCounting(recorded.state, painted.state) &&
                recorded.messages.texts == painted.messages.texts,
            "the surfaces drawn on change nothing of the counting",
            [&] { return Describe(input, recorded.state); });
    CheckCounts(input, recorded.state);
    CheckRefusal(input, recorded, table, histogram);

    // Once more without a title, whose ink may lie anywhere near its place.
    if (input.histogram && recorded.messages.texts.isEmpty()) {
        AnalysisState untitled = loaded;
        untitled.DataLines[0] = u" "_s;
        Run bars(untitled);
        RecordingSurface barsTable;
        histogramImage.Clear();
        RunAction(input, bars, barsTable, histogramImage);
        CheckBars(input, recorded.state, histogram, histogramImage.image());
    }
    return 0;
}
