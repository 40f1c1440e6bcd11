#include "headerlabels.h"

#include "analysisstate.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Positions are UTF-16 code units, so a character beyond U+FFFF counts as two.
// The characters searched for are all below U+FFFF and never match half of a
// surrogate pair, so no cut splits such a character.

// The characters before index, all of them when the text is shorter.
QStringView Before(QStringView text, qsizetype index) {
    return index < text.size() ? text.first(index) : text;
}

// The characters from index to the end, none when index lies beyond it.
QStringView From(QStringView text, qsizetype index) {
    return index < text.size() ? text.sliced(index) : QStringView();
}

} // namespace

// The unit starts at an opening parenthesis of either width and runs to the end
// of the half; a closing parenthesis is never looked for. Both parentheses are
// searched in the whole half, and the full-width cut applies to what the
// half-width cut left, so "(" before "（" gives an empty unit.
NameAndUnit SplitNameAndUnit(QStringView half) {
    const qsizetype halfWidth = half.indexOf(u'(');
    const qsizetype fullWidth = half.indexOf(u'（');
    if (halfWidth < 0 && fullWidth < 0)
        return {half.toString(), u"（　）"_s};

    QStringView name = half;
    QStringView unit;
    if (halfWidth >= 0) {
        unit = From(half, halfWidth);
        name = Before(half, halfWidth);
    }
    if (fullWidth >= 0) {
        unit = From(name, fullWidth);
        name = Before(name, fullWidth);
    }
    return {name.toString(), unit.toString()};
}

HeaderLabels SplitHeaderLine(QStringView line) {
    // The halves part at the first full-width space if there is one, wherever
    // the first half-width space stands; a Japanese keyboard types either.
    QStringView first = line;
    QStringView second = u"度数（　）";
    const qsizetype halfWidthSpace = line.indexOf(u' ');
    const qsizetype fullWidthSpace = line.indexOf(u'　');
    const qsizetype split = fullWidthSpace >= 0 ? fullWidthSpace : halfWidthSpace;
    if (split >= 0) {
        first = Before(line, split);
        second = From(line, split + 1);
    }

    NameAndUnit variable = SplitNameAndUnit(first);
    NameAndUnit frequency = SplitNameAndUnit(second);
    return {std::move(variable.name), std::move(variable.unit), std::move(frequency.name),
            std::move(frequency.unit)};
}

void SplitHeaderLabels(AnalysisState& state) {
    HeaderLabels labels = SplitHeaderLine(state.DataLines[0]);
    state.VariableName = std::move(labels.VariableName);
    state.VariableUnit = std::move(labels.VariableUnit);
    state.FrequencyLabel = std::move(labels.FrequencyLabel);
    state.FrequencyUnit = std::move(labels.FrequencyUnit);
}
