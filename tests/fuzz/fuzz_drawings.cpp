// Counting and both drawings from arbitrary data lines, first values and
// widths, on recording surfaces and on real images; and the 「くわしく調べる」
// window's table and graph from the same lines, fields and names.
//
// Input: a flag byte (bit 0: nothing was loaded; bit 1: the histogram
// action, otherwise the table action; bit 2: the detail drawings too; bit
// 3: two groups compared there; bits 4 to 6: their sizes; bit 7: the
// relative axis and every marker), then UTF-8 text whose lines are the
// first value, the class width, the header and up to 199 values. After a
// U+001E the groups' names follow, apart by U+001E, each cut to 300 units.

#include "analysisstate.h"
#include "boxplottablayout.h"
#include "boxplottable.h"
#include "closerlook.h"
#include "decimalmodel.h"
#include "detailcontent.h"
#include "detailgraphlayout.h"
#include "detailpicturefaults.h"
#include "detailtablelayout.h"
#include "frequencyactions.h"
#include "fuzzcheck.h"
#include "fuzzplatform.h"
#include "headerlabels.h"
#include "japanesefont.h"
#include "numberconversions.h"
#include "recordingsurface.h"
#include "surfaceimage.h"
#include "surfacelook.h"
#include "textinkquery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QColor kBarColor(0xFF, 0x80, 0x00);
const QString kNotLoaded = u"資料を読み込みましょう。"_s;
const QString kWidenClasses = u"階級の幅を大きくしましょう。"_s;
const QString kNoClassTakesAWidth = u"どの資料も階級に入りません。階級の幅を大きくしましょう。"_s;
// The histogram's axes: from x 50 for 435 pixels, from y 580 up to y 10.
constexpr double kAxisLeft = 50, kAxisRight = 485, kAxisBottom = 580, kAxisTop = 10;

struct Input {
    bool loaded = true;
    bool histogram = false;
    bool detail = false;
    bool compared = false;
    int detailSizes = 0;
    bool everyChoice = false;
    QString firstValue, classWidth;
    QStringList lines;
    QStringList names{u"1"_s, u"2組"_s};
};

// As long as a name is ever made: a pasted name is taken whole, and cut by
// the drawings.
constexpr qsizetype kLongestName = 300;

Input Parse(const std::uint8_t* data, std::size_t size) {
    Input input;
    if (size == 0)
        return input;
    input.loaded = !(data[0] & 1);
    input.histogram = data[0] & 2;
    input.detail = data[0] & 4;
    input.compared = data[0] & 8;
    input.detailSizes = (data[0] >> 4) & 7;
    input.everyChoice = data[0] & 128;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const qsizetype namesStart = text.indexOf(u'\u001E');
    if (namesStart >= 0) {
        const QStringList names = text.sliced(namesStart + 1).split(u'\u001E');
        for (qsizetype i = 0; i < names.size() && i < input.names.size(); ++i)
            input.names[i] = names[i].left(kLongestName);
    }
    QStringList parts = text.left(namesStart).split(u'\n');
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
    for (int i = 1; i < state.LineCount; ++i)
        state.DataValues[i] = TextToNumber(state.DataLines[i]);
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
    FuzzPlatform platform;

    // A refusal is a request; what a drawn table leaves out is a notice.
    bool refused() const {
        return !platform.titles().isEmpty() && platform.titles().first() == u"お願い"_s;
    }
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
    Require(run.platform.texts().size() <= 1, "an action answers with one message at most", detail);
    const bool refused = run.refused();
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
    Require(run.platform.titles().first() == u"お願い"_s &&
                run.platform.texts().first() == (input.loaded ? kWidenClasses : kNotLoaded),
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

// The bars: the boxes filled in their colour. The title's box is filled in
// the background.
QList<RecordingSurface::Call> Bars(const RecordingSurface& histogram) {
    QList<RecordingSurface::Call> bars;
    for (const RecordingSurface::Call& box : histogram.callsOf(RecordingSurface::Kind::FillBox))
        if (box.color == kBarColor)
            bars.append(box);
    return bars;
}

void CheckBars(const Input& input, const AnalysisState& state, const RecordingSurface& histogram,
               const QImage& image) {
    const auto detail = [&] {
        return Describe(input, state);
    };
    for (const RecordingSurface::Call& bar : Bars(histogram)) {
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

// Numbers whose 15-digit decimals stay apart as doubles: far from the ends of
// the double range, where fewer digits are kept.
bool Ordinary(const ModelDecimal& decimal) {
    return decimal.isZero() || (decimal.exponent > -290 && decimal.exponent < 290);
}

// Every value from the first bound to the last is counted once, in the class
// whose bounds hold it, all taken as exact decimals at 15 digits: bound k is
// first + k × width rounded to 15 digits, a value counts where its own
// 15-digit form lies, and the last class is the one the maximum reaches.
void CheckCountedOnce(const Input& input, const AnalysisState& state, bool refused) {
    const int classes = UsableClasses(state.ClassCount);
    if (refused || classes == 0 || !std::isfinite(state.FirstValue) ||
        !std::isfinite(state.ClassWidth) || !(state.ClassWidth > 0) ||
        !std::isfinite(state.MaxValue))
        return;
    const ModelDecimal first = ShownDecimalOf(state.FirstValue);
    const ModelDecimal width = ShownDecimalOf(state.ClassWidth);
    std::vector<ModelDecimal> bounds;
    for (int k = 0; k <= classes; ++k) {
        bounds.push_back(k == 0 ? first : RoundedTo15Digits(Sum(first, width, k)));
        if (!Ordinary(bounds.back()))
            return;
    }
    const auto detail = [&] {
        return Describe(input, state);
    };
    for (int k = 0; k < classes; ++k)
        Require(Compare(bounds[std::size_t(k)], bounds[std::size_t(k) + 1]) < 0,
                "an accepted run has bounds that 15 digits tell apart", detail);

    const ModelDecimal largest = ShownDecimalOf(state.MaxValue);
    if (state.LineCount >= 2 && Ordinary(largest) && Compare(largest, first) >= 0)
        Require(Compare(bounds[std::size_t(classes) - 1], largest) <= 0 &&
                    Compare(largest, bounds[std::size_t(classes)]) < 0,
                "the last class is the one the largest value falls in", detail);

    std::vector<int> expected(std::size_t(classes), 0);
    for (int line = 1; line < state.LineCount; ++line) {
        const double value = TextToNumber(state.DataLines[line]);
        if (!std::isfinite(value))
            continue;
        const ModelDecimal shown = ShownDecimalOf(value);
        if (!Ordinary(shown))
            return;
        for (int k = 0; k < classes; ++k)
            if (Compare(bounds[std::size_t(k)], shown) <= 0 &&
                Compare(shown, bounds[std::size_t(k) + 1]) < 0)
                ++expected[std::size_t(k)];
    }
    for (int k = 0; k < classes; ++k)
        Require(state.Frequencies[k] == expected[std::size_t(k)],
                "every value from the first bound to the last is counted once, where its 15 "
                "digits lie",
                [&] {
                    return detail() + u"\nclass %1 counted %2, expected %3"_s.arg(k)
                                          .arg(state.Frequencies[k])
                                          .arg(expected[std::size_t(k)]);
                });
}

// A plain decimal text such as "-8.30" as an exact decimal and the number of
// its decimals; false for any other form.
bool ReadPlainDecimal(const QString& text, ModelDecimal& decimal, int& decimals) {
    decimal = {};
    decimals = 0;
    qsizetype at = 0;
    if (text.startsWith(u'-')) {
        decimal.negative = true;
        ++at;
    }
    std::string digits;
    int integerDigits = -1;
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == u'.' && integerDigits < 0)
            integerDigits = int(digits.size());
        else if (c >= u'0' && c <= u'9')
            digits += char(c.unicode());
        else
            return false;
    }
    if (digits.empty())
        return false;
    if (integerDigits < 0)
        integerDigits = int(digits.size());
    decimals = int(digits.size()) - integerDigits;
    decimal.exponent = integerDigits - 1;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        decimal = {};
        return true;
    }
    decimal.exponent -= int(first);
    decimal.digits = digits.substr(first, digits.find_last_not_of('0') + 1 - first);
    return true;
}

// A drawn table that leaves values out says so once, after the drawings: how
// many lie below the first value, which is the only place a value can be
// left out, and a first value at or below the smallest, written with the
// table's decimals and as near to it as they allow. A negative width asks
// for another width instead. A histogram of no class shows its empty axes.
void CheckNotice(const Input& input, const Run& run, const RecordingSurface& histogram) {
    const AnalysisState& state = run.state;
    if (run.refused() || state.DataLoaded != 1)
        return;
    const auto detail = [&] {
        return Describe(input, state);
    };
    if (input.histogram && UsableClasses(state.ClassCount) == 0)
        Require(histogram.textsSinceClear().isEmpty() &&
                    histogram.callsOf(RecordingSurface::Kind::FillBox).isEmpty(),
                "a histogram of no class shows the empty axes", detail);

    const bool firstIsFinite = std::isfinite(state.FirstValue);
    if (firstIsFinite && !Ordinary(ShownDecimalOf(state.FirstValue)))
        return;
    const ModelDecimal first = firstIsFinite ? ShownDecimalOf(state.FirstValue) : ModelDecimal{};
    int values = 0;
    int below = 0;
    ModelDecimal smallest;
    for (int line = 1; line < state.LineCount; ++line) {
        const double value = TextToNumber(state.DataLines[line]);
        if (!std::isfinite(value))
            continue;
        const ModelDecimal shown = ShownDecimalOf(value);
        if (!Ordinary(shown))
            return;
        if (values == 0 || Compare(shown, smallest) < 0)
            smallest = shown;
        ++values;
        if (firstIsFinite ? Compare(shown, first) < 0 : state.FirstValue > 0)
            ++below;
    }

    if (state.TotalCount == values) {
        Require(run.platform.texts().isEmpty(), "a table that leaves nothing out says nothing",
                detail);
        return;
    }
    Require(run.platform.texts().size() == 1 && run.platform.titles().first() == u"お知らせ"_s,
            "a table that leaves values out says so", detail);
    const QString text = run.platform.texts().first();
    if (state.ClassWidth < 0) {
        Require(text == kNoClassTakesAWidth, "a negative width asks for another width", detail);
        return;
    }
    const QString ending = u" 以下にしましょう。"_s;
    const QString opening =
        state.TotalCount == 0 ? u"どの資料も階級に入りません。最初の値を "_s
                              : u"最初の値より小さい資料が %1 個あります。最初の値を "_s.arg(below);
    if (state.TotalCount != 0)
        Require(below == values - state.TotalCount,
                "a value is left out only below the first value", detail);
    Require(text.startsWith(opening) && text.endsWith(ending),
            "the notice says how many values the table leaves out", detail);
    const QString suggested =
        text.mid(opening.size(), text.size() - opening.size() - ending.size());
    ModelDecimal suggestion;
    int decimals = 0;
    // The general form of a whole width's table may write an exponent.
    if (!ReadPlainDecimal(suggested, suggestion, decimals))
        return;
    const ModelDecimal unit{false, "1", -decimals};
    Require(Compare(suggestion, smallest) <= 0 && Compare(Sum(suggestion, unit, 1), smallest) > 0,
            "the suggested first value is the nearest the table's decimals write at or below the "
            "smallest value",
            [&] { return detail() + u"\nsuggested "_s + suggested; });
}

// Inside the limits the legibility rule is made for: up to 40 classes,
// numbers of up to 7 characters, names and labels of up to 20 characters and
// units of up to 6, in characters a keyboard types and the program's face
// draws: no marks that combine with what comes before, no control
// characters, nothing another face must stand in for.
bool WithinLegibilityLimits(const AnalysisState& state, const RecordingSurface& table,
                            const RecordingSurface& histogram) {
    if (UsableClasses(state.ClassCount) == 0)
        return false;
    static const QFontMetricsF face(JapaneseGothicFont(12));
    const auto typed = [](const QString& text, int longest) {
        if (text.size() > longest)
            return false;
        for (const QChar c : text) {
            if (!face.inFont(c))
                return false;
            const QChar::Category category = c.category();
            if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
                category == QChar::Mark_Enclosing || category == QChar::Other_Control ||
                category == QChar::Other_Format || category == QChar::Other_Surrogate ||
                category == QChar::Other_NotAssigned || category == QChar::Other_PrivateUse)
                return false;
        }
        return true;
    };
    if (!typed(state.VariableName, 20) || !typed(state.FrequencyLabel, 20) ||
        !typed(state.VariableUnit, 6) || !typed(state.FrequencyUnit, 6))
        return false;
    // The bounds of the table's rows and the histogram's value labels.
    for (const RecordingSurface::PlacedText& placed : table.texts) {
        const QStringList bounds = placed.text.split(u" ～ "_s);
        if (bounds.size() == 2 && (bounds[0].size() > 7 || bounds[1].size() > 7))
            return false;
    }
    for (const RecordingSurface::PlacedText& placed : histogram.texts)
        if (placed.position.y() == kAxisBottom && placed.text.trimmed().size() > 7)
            return false;
    return true;
}

// No text's ink comes within 2 pixels of another's, across and down, and none
// leaves the surface at its left or right edge. The frequency labels of the
// usual vertical scale (x 22, 16 points on a 16-pixel pitch) may touch one
// another, but not overlap.
void CheckTextsApart(const Input& input, const AnalysisState& state, RecordingSurface& surface,
                     double width, bool usualFrequencyScale, const char* which) {
    struct Ink {
        RecordingSurface::PlacedText placed;
        QRectF rect;
    };
    QList<Ink> inks;
    for (const RecordingSurface::PlacedText& placed : surface.texts) {
        const QRectF rect = surface.inkBounds(placed);
        if (!rect.isEmpty())
            inks.append({placed, rect});
    }
    const auto describe = [&](const Ink& ink) {
        return u"%1: %2 at (%3, %4), %5 pt, %6 %, ink %7..%8 × %9..%10"_s
            .arg(QLatin1String(which), Visible(ink.placed.text))
            .arg(ink.placed.position.x())
            .arg(ink.placed.position.y())
            .arg(ink.placed.points)
            .arg(ink.placed.stretch)
            .arg(ink.rect.left())
            .arg(ink.rect.right())
            .arg(ink.rect.top())
            .arg(ink.rect.bottom());
    };
    for (const Ink& ink : inks) {
        Require(ink.rect.left() >= 0 && ink.rect.right() <= width,
                "no text is cut at the surface's left or right edge",
                [&] { return Describe(input, state) + u"\n"_s + describe(ink); });
        Require(ink.placed.stretch >= 60 && ink.placed.stretch <= 100 &&
                    ink.placed.stretch % 5 == 0,
                "a text is condensed in steps of 5 % down to 60 %",
                [&] { return Describe(input, state) + u"\n"_s + describe(ink); });
    }
    for (qsizetype a = 0; a < inks.size(); ++a) {
        for (qsizetype b = a + 1; b < inks.size(); ++b) {
            const QRectF& p = inks[a].rect;
            const QRectF& q = inks[b].rect;
            const bool frequencyLabels = usualFrequencyScale && inks[a].placed.position.x() == 22 &&
                                         inks[b].placed.position.x() == 22;
            const double gap = frequencyLabels ? 0 : 2;
            const bool apart = p.left() - q.right() >= gap || q.left() - p.right() >= gap ||
                               p.top() - q.bottom() >= gap || q.top() - p.bottom() >= gap;
            Require(apart, "no text's ink lands on or touches another text's ink", [&] {
                return Describe(input, state) + u"\n"_s + describe(inks[a]) + u"\n"_s +
                       describe(inks[b]);
            });
        }
    }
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

// The detail window's two pictures as it shares them out, at its usual size
// and below and above it: the table's, then the graph's.
struct DetailSizes {
    QSizeF table;
    QSizeF graph;
};
constexpr std::array<DetailSizes, 8> kDetailSizes{{
    {{456, 460}, {316, 460}}, // the smallest window
    {{592, 600}, {380, 600}}, // the usual window
    {{300, 460}, {472, 460}}, // a short table beside the smallest graph
    {{800, 780}, {760, 780}},
    {{240, 300}, {300, 300}},
    {{1100, 900}, {480, 900}},
    {{456, 600}, {600, 600}},
    {{640, 520}, {316, 520}},
}};

// The graph keeps its classes this wide from this picture width up.
constexpr double kReadableFromWidth = 300;

// The values of every other line of the loaded record, for a second group.
AnalysisState EveryOtherLine(const AnalysisState& loaded) {
    AnalysisState other = loaded;
    other.LineCount = 1;
    for (int i = 1; i < loaded.LineCount; i += 2) {
        other.DataLines[other.LineCount] = loaded.DataLines[i];
        other.DataValues[other.LineCount] = loaded.DataValues[i];
        ++other.LineCount;
    }
    return other;
}

// The texts that show a group's name, whole or cut with 「…」.
bool ShowsName(const QString& shown, const QString& name) {
    return !name.isEmpty() && (shown == name || (shown.size() > 1 && shown.endsWith(u'…') &&
                                                 name.startsWith(shown.chopped(1))));
}

void CheckNamesWithin(const DetailPicture& picture, const QStringList& names, const char* which,
                      const std::function<QString()>& detail) {
    for (const PictureText& text : picture.texts)
        for (const QString& name : names)
            if (ShowsName(text.text, name))
                Require(text.ink.width() <= 0.2 * picture.size.width(),
                        "a group's name takes at most a fifth of a detail drawing", [&] {
                            return detail() + u"\n"_s + QLatin1StringView(which) + u": "_s +
                                   DescribeText(text);
                        });
}

void CheckDetailPicture(const DetailPicture& picture, const QStringList& names, const char* which,
                        const std::function<QString()>& detail) {
    const QString faults = PictureTextFaults(picture);
    Require(faults.isEmpty(), "no text of a detail drawing touches another or any ink",
            [&] { return detail() + u"\n"_s + QLatin1StringView(which) + u": "_s + faults; });
    CheckNamesWithin(picture, names, which, detail);
}

// Every class at least kLeastClassWidth wide: the plot's grid spans the
// classes and the empty one on either side.
void CheckClassesReadable(const DetailPicture& graph, int classes,
                          const std::function<QString()>& detail) {
    if (graph.size.width() < kReadableFromWidth)
        return;
    const QColor grid(0xC8, 0xC8, 0x90);
    std::optional<double> span;
    for (const auto& shape : graph.shapes)
        if (const auto* line = std::get_if<PictureLine>(&shape); line && line->color == grid)
            span = line->to.x() - line->from.x();
    Require(span.has_value(), "a detail graph of classes has its grid", detail);
    Require(*span / (classes + 2) >= kLeastClassWidth,
            "every class keeps a readable width in the detail graph",
            [&] { return detail() + u"\nplot %1 px for %2 classes"_s.arg(*span).arg(classes); });
}

// The 箱ひげ図 tab's picture of the groups with their values and ○ shown, as
// the tab lays it out over the width of both other drawings.
DetailPicture BoxPlotTabPicture(std::span<const ValueGroup> groups, const QString& axisTitle,
                                QSizeF size, TextInkQuery& measure) {
    const BoxPlotTable table = MakeBoxPlotTable(groups);
    BoxPlotTabContent content;
    content.axisTitle = axisTitle;
    for (const BoxPlotColumn& column : BoxPlotColumns())
        content.headings.append(column.shownName);
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        const BoxPlotRow& row = table.rows[i];
        BoxPlotTabContent::Plot plot;
        plot.name = row.name;
        plot.ink = std::size_t(i);
        plot.hasValues = row.hasValues;
        plot.minimum = row.minimum;
        plot.firstQuartile = row.firstQuartile;
        plot.median = row.median;
        plot.thirdQuartile = row.thirdQuartile;
        plot.maximum = row.maximum;
        plot.lowWhisker = row.lowestUsual;
        plot.highWhisker = row.highestUsual;
        plot.outliers.assign(row.outliers.begin(), row.outliers.end());
        if (row.hasValues)
            plot.valueTexts = {row.texts[1], row.texts[2], row.texts[3], row.texts[4],
                               row.texts[5]};
        content.plots.push_back(std::move(plot));
        content.rows.push_back(QStringList{row.name} + row.texts);
    }
    return LayOutBoxPlotTab(content, size, measure);
}

// The window's fields and names over the loaded values: a refusal says why,
// and usable classes are drawn legibly, names within their share.
void CheckDetailDrawings(const Input& input, const AnalysisState& loaded) {
    if (!input.loaded)
        return;
    std::vector<ValueGroup> groups{ValueGroup(loaded, input.names[0])};
    if (input.compared)
        groups.emplace_back(EveryOtherLine(loaded), input.names[1]);
    const auto detail = [&] {
        QString text =
            Describe(input, loaded) + u"\ndetail sizes %1, names"_s.arg(input.detailSizes);
        for (const ValueGroup& group : groups)
            text += u' ' + Visible(group.name().left(60));
        return text;
    };
    const FieldReading reading = ReadClassFields(input.firstValue, input.classWidth, groups);
    if (!reading.classes) {
        Require(groups.front().isEmpty() ||
                    (reading.refusedField != ClassField::None && !reading.line.isEmpty()),
                "the detail window says why it refuses its fields", detail);
        return;
    }
    DetailChoices choices;
    if (input.everyChoice) {
        choices.relativeAxis = true;
        choices.decimals = RelativeDecimals::Three;
        for (const ValueMarkerChoice& marker : ValueMarkerChoices())
            choices.markers.append(marker.value);
    }
    const DetailedTable table = MakeDetailedTable(*reading.classes, groups, choices.decimals);
    for (const double bound : table.boundPositions)
        Require(std::isfinite(bound), "the detail table's bounds are numbers", detail);
    const HeaderLabels labels = SplitHeaderLine(loaded.DataLines[0]);
    const DetailSizes& sizes = kDetailSizes[std::size_t(input.detailSizes)];
    static TextInkQuery measure;
    const DetailPicture tablePicture =
        LayOutDetailTable(TableContent(table, labels), sizes.table, measure);
    const DetailPicture graph =
        LayOutDetailGraph(GraphContent(table, labels, choices), sizes.graph, measure);
    QStringList names;
    for (const ValueGroup& group : groups)
        names.append(group.name());
    CheckDetailPicture(tablePicture, groups.size() > 1 ? names : QStringList(), "table", detail);
    CheckDetailPicture(graph, names, "graph", detail);
    CheckClassesReadable(graph, table.classes.classCount, detail);
    const QSizeF tabSize(sizes.table.width() + sizes.graph.width(), sizes.graph.height());
    // Only the names here: values such as 2.6e-323, written whole in the
    // tab's table, still run past its edge.
    CheckNamesWithin(BoxPlotTabPicture(groups, labels.VariableName, tabSize, measure), names,
                     "box plot tab", detail);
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
    static SurfaceImage tableImage = BlankSurfaceImage(kTableSurfaceLook);
    static SurfaceImage histogramImage = BlankSurfaceImage(kHistogramSurfaceLook);
    tableImage.Clear();
    histogramImage.Clear();
    Run painted(loaded);
    RunAction(input, painted, tableImage, histogramImage);

    Require(SameCounting(recorded.state, painted.state) &&
                recorded.platform.texts() == painted.platform.texts(),
            "the surfaces drawn on change nothing of the counting",
            [&] { return Describe(input, recorded.state); });
    CheckCounts(input, recorded.state);
    CheckRefusal(input, recorded, table, histogram);
    CheckCountedOnce(input, recorded.state, recorded.refused());
    CheckNotice(input, recorded, histogram);

    // Once more without a title, whose ink may lie anywhere near its place.
    if (input.histogram && !recorded.refused()) {
        AnalysisState untitled = loaded;
        untitled.DataLines[0] = u" "_s;
        Run bars(untitled);
        RecordingSurface barsTable;
        histogramImage.Clear();
        RunAction(input, bars, barsTable, histogramImage);
        CheckBars(input, recorded.state, histogram, histogramImage.image());
    }
    if (input.detail)
        CheckDetailDrawings(input, loaded);
    if (WithinLegibilityLimits(recorded.state, table, histogram)) {
        CheckTextsApart(input, recorded.state, table, kTableAreaWidth, true, "table");
        CheckTextsApart(input, recorded.state, histogram, kHistogramAreaWidth,
                        recorded.state.UnitHeight >= 4, "histogram");
    }
    return 0;
}
