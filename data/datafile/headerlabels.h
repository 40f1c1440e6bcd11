#pragma once

#include <QString>
#include <QStringView>

struct AnalysisState;

// The four labels a header line names: the observed quantity and its unit,
// and the frequency column's heading and its unit.
struct HeaderLabels {
    QString VariableName;
    QString VariableUnit;
    QString FrequencyLabel;
    QString FrequencyUnit;

    friend bool operator==(const HeaderLabels&, const HeaderLabels&) = default;
};

HeaderLabels SplitHeaderLine(QStringView line);

// One half of a header line, or a column's heading cell, as a name and its
// unit: 「身長(cm)」 gives 「身長」 and 「(cm)」, 「1組」 gives 「1組」 and "（　）".
struct NameAndUnit {
    QString name;
    QString unit;
};
NameAndUnit SplitNameAndUnit(QStringView half);

// Splits DataLines[0] into the four label fields of the state.
void SplitHeaderLabels(AnalysisState& state);
