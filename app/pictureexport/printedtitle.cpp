/*
 * Builds the line printed above the pictures. PrintedTitleLine gathers the parts in reading order
 * and joins them last, so a part that does not apply leaves no stray space. ShownClassChoice
 * settles whether the table has a choice to name, and ChoiceText words it alike for table and
 * histogram.
 */
#include "printedtitle.h"

#include "analysisstate.h"
#include "classcounting.h"
#include "numberconversions.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr QChar kFullWidthSpace = u'\u3000';

// As the window's text boxes would read it back: the general form, 15
// significant digits.
QString NumberText(double value) {
    return FormatNumber(value, NumberPattern::Width2).trimmed();
}

QString ChoiceText(const ClassChoice& choice) {
    return u"最初の値 "_s + NumberText(choice.firstValue) + kFullWidthSpace + u"階級の幅 "_s +
           NumberText(choice.classWidth);
}

} // namespace

std::optional<ClassChoice> ShownClassChoice(const AnalysisState& state) {
    if (UsableClassCount(state.ClassCount) == 0)
        return std::nullopt;
    return ClassChoice{state.FirstValue, state.ClassWidth};
}

QString PrintedTitleLine(const AnalysisState& state, std::optional<ClassChoice> histogram,
                         QDate date) {
    QStringList parts;
    if (!state.VariableName.isEmpty())
        parts.append(state.VariableName);
    // One is taken off LineCount, so 11 prints 10; a LineCount of 0 prints 0, not -1.
    if (state.DataLoaded != 0)
        parts.append(u"資料の個数 "_s + QString::number(std::max(state.LineCount - 1, 0)));
    const std::optional<ClassChoice> table = ShownClassChoice(state);
    // A histogram without a table also differs here and is named alone; without a histogram the
    // table's choice stands unnamed below.
    if (histogram && histogram != table) {
        if (table)
            parts.append(u"度数分布表（"_s + ChoiceText(*table) + u'）');
        parts.append(u"ヒストグラム（"_s + ChoiceText(*histogram) + u'）');
    } else if (table) {
        parts.append(ChoiceText(*table));
    }
    parts.append(u"%1年%2月%3日"_s.arg(date.year()).arg(date.month()).arg(date.day()));
    return parts.join(kFullWidthSpace);
}
