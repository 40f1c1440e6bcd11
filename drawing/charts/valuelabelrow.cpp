#include "valuelabelrow.h"

#include "inkgap.h"
#include "largestfitting.h"
#include "textfitting.h"
#include "textinkquery.h"

#include <algorithm>
#include <cmath>

namespace {

// Where a label's line box starts so that its ink is centred on the line's
// pixel column, at a whole pixel, where hinting leaves the ink as measured.
double CentredX(TextInkQuery& query, const ValueLabel& label, double points, int stretch) {
    const QRectF ink = query.ink(label.text, points, stretch);
    if (ink.isEmpty())
        return label.lineX;
    return std::round(label.lineX + 0.5 - ink.center().x());
}

} // namespace

int BarWidthLabelSpacing(double barWidth) {
    if (barWidth > 30)
        return 1;
    if (barWidth > 20)
        return 2;
    if (barWidth > 8)
        return 4;
    return 0;
}

ValueLabelRow ChooseValueLabelRow(TextInkQuery& query, TextInkQuery& replayed,
                                  const QList<ValueLabel>& labels, double points, double barWidth,
                                  double axisBottom, QSizeF area) {
    const int count = static_cast<int>(labels.size());
    ValueLabelRow row{BarWidthLabelSpacing(barWidth), count, kFullStretch, axisBottom};
    if (row.every == 0 || count == 0)
        return row;

    // One row for all, its highest ink clear of the axis; never above the
    // axis's upper row, where the labels stood before.
    double highestInk = 0;
    bool anyInk = false;
    for (const ValueLabel& label : labels) {
        const QRectF ink = query.ink(label.text, points);
        if (!ink.isEmpty()) {
            highestInk = anyInk ? std::min(highestInk, ink.top()) : ink.top();
            anyInk = true;
        }
    }
    row.y = std::max(axisBottom - 1, std::ceil(axisBottom + 1 + kLayoutGap - highestInk));

    // Decided at 1 x with a pixel to spare, and as the saved picture draws
    // the labels again.
    const double numberGap = NumberGapAt(query, points);
    const auto at = [&](int i, int stretch) {
        return QPointF(CentredX(query, labels[i - 1], points, stretch), row.y);
    };
    const auto ink = [&](int i, int stretch) {
        return InkAt(query, labels[i - 1].text, at(i, stretch), points, stretch);
    };
    const auto replayedInk = [&](int i, int stretch) {
        return InkAt(replayed, labels[i - 1].text, at(i, stretch), points, stretch);
    };
    const auto leavesSurface = [&](int i, int stretch) {
        return !InkWithin(ink(i, stretch), area, kLayoutGap) ||
               !InkWithin(replayedInk(i, stretch), area, kInkGap);
    };
    const auto apart = [&](int i, int next, int stretch) {
        return SideBySideApart(ink(i, stretch), ink(next, stretch), numberGap + kReplayMargin) &&
               SideBySideApart(replayedInk(i, stretch), replayedInk(next, stretch), numberGap);
    };

    for (;;) {
        QList<int> shown;
        for (int i = 1; i <= count; ++i)
            if (row.every == 1 || i % row.every == 1)
                shown.append(i);

        const auto fits = [&](int stretch) {
            for (qsizetype k = 0; k < shown.size(); ++k) {
                if (leavesSurface(shown[k], stretch))
                    return false;
                if (k + 1 < shown.size() && !apart(shown[k], shown[k + 1], stretch))
                    return false;
            }
            return true;
        };
        for (;;) {
            row.last = shown.isEmpty() ? 0 : shown.last();
            if (const auto stretch =
                    LargestFitting(kNarrowestStretch, kFullStretch, kStretchStep, fits)) {
                row.stretch = *stretch;
                return row;
            }
            // A last label that would leave the surface even at 60 % goes;
            // the others keep their spacing.
            if (shown.isEmpty() || !leavesSurface(shown.last(), kNarrowestStretch))
                break;
            shown.removeLast();
        }
        if (row.every > count) {
            // Not even the first label keeps clear of the edge.
            row.every = 0;
            row.last = 0;
            row.stretch = kFullStretch;
            return row;
        }
        row.every *= 2;
    }
}

PictureText PlaceValueLabel(TextInkQuery& query, const ValueLabel& label, int i, double points,
                            const ValueLabelRow& row) {
    const bool shown = row.shows(i);
    const QPointF at(CentredX(query, label, points, row.stretch), row.y);
    return {label.text, at,
            points,     row.stretch,
            kTextColor, shown ? InkAt(query, label.text, at, points, row.stretch) : QRectF(),
            shown};
}
