#include "valuelabelrow.h"

#include "inkgap.h"
#include "largestfitting.h"
#include "textfitting.h"

int BarWidthLabelSpacing(double barWidth) {
    if (barWidth > 30)
        return 1;
    if (barWidth > 20)
        return 2;
    if (barWidth > 8)
        return 4;
    return 0;
}

ValueLabelRow ChooseValueLabelRow(TextInkQuery& query, const QList<ValueLabel>& labels,
                                  double points, double barWidth, double surfaceWidth) {
    const int count = static_cast<int>(labels.size());
    ValueLabelRow row{BarWidthLabelSpacing(barWidth), count, kFullStretch};
    if (row.every == 0 || count == 0)
        return row;

    const auto ink = [&](int i, int stretch) {
        return InkAt(query, labels[i - 1].text, labels[i - 1].position, points, stretch);
    };
    const auto leavesSurface = [&](int i, int stretch) {
        const QRectF drawn = ink(i, stretch);
        return !drawn.isEmpty() && (drawn.left() < 0 || drawn.right() > surfaceWidth);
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
                if (k + 1 < shown.size() &&
                    InksTooClose(ink(shown[k], stretch), ink(shown[k + 1], stretch), kNumberGap))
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
            // Only the first label is left, and it fits at full width.
            row.stretch = kFullStretch;
            return row;
        }
        row.every *= 2;
    }
}
