#include "detailcontent.h"

using namespace Qt::StringLiterals;

DetailTableContent TableContent(const DetailedTable& table, const HeaderLabels& labels) {
    DetailTableContent content;
    if (table.groups.isEmpty())
        return content;
    const GroupColumns& group = table.groups.front();
    content.headings = {{u"階級"_s + labels.VariableUnit, u"以上 ～ 未満"_s},
                        {u"階級値"_s, labels.VariableUnit},
                        {u"度数"_s, labels.FrequencyUnit},
                        {u"相対"_s, u"度数"_s},
                        {u"累積度数"_s, labels.FrequencyUnit},
                        {u"累積相対"_s, u"度数"_s}};
    const int classes = table.classes.classCount;
    for (int k = 0; k < classes; ++k)
        content.rows.push_back(
            {table.lowerBounds.value(k), table.upperBounds.value(k), table.classMarks.value(k),
             QString::number(group.frequencies.value(k)), group.relativeFrequencies.value(k),
             QString::number(group.cumulativeFrequencies.value(k)),
             group.cumulativeRelativeFrequencies.value(k)});
    content.total = {u"合計"_s, {}, {}, QString::number(group.total), group.totalRelativeFrequency,
                     {},        {}};
    if (!group.shownRelativeFrequenciesAddUp)
        content.notes.append(
            u"四捨五入しているため、相対度数の和が 1.00 にならないことがあります。"_s);
    if (group.belowFirstValue > 0)
        content.notes.append(
            u"最初の値より小さい資料が %1 個あります。"_s.arg(group.belowFirstValue));
    for (const RepresentativeValue& value : group.representativeValues)
        content.values.emplace_back(value.name, value.text);
    return content;
}

DetailGraphContent GraphContent(const DetailedTable& table, const HeaderLabels& labels,
                                const DetailChoices& choices) {
    DetailGraphContent content;
    if (table.groups.isEmpty())
        return content;
    const GroupColumns& group = table.groups.front();
    content.verticalTitle = choices.relativeAxis ? u"相対度数"_s : u"度数"_s + labels.FrequencyUnit;
    content.horizontalTitle = labels.VariableName + labels.VariableUnit;
    content.bounds.assign(table.boundPositions.begin(), table.boundPositions.end());
    content.boundTexts = table.lowerBounds;
    if (!table.upperBounds.isEmpty())
        content.boundTexts.append(table.upperBounds.back());
    for (const int count : group.frequencies)
        content.heights.push_back(choices.relativeAxis
                                      ? (group.total > 0 ? double(count) / group.total : 0.0)
                                      : double(count));
    const VerticalScale scale = choices.relativeAxis ? RelativeScale(table) : CountScale(table);
    content.scaleTop = scale.top;
    content.scaleStep = scale.step;
    content.scaleTexts = scale.labels;
    content.polygon = choices.polygon;
    using Kind = DetailGraphContent::MarkerKind;
    if (choices.mean)
        content.markers.push_back({Kind::Mean, u"平均値"_s, group.numbers.mean});
    if (choices.median)
        content.markers.push_back({Kind::Median, u"中央値"_s, group.numbers.median});
    if (choices.mode)
        for (const double mark : group.numbers.modeClassMarks)
            content.markers.push_back({Kind::Mode, u"最頻値"_s, mark});
    return content;
}

QString DetailWindowTitle(const HeaderLabels& labels) {
    return u"くわしく調べる ― "_s + labels.VariableName;
}

QString PrintedPageLine(const HeaderLabels& labels, const Classes& classes, int valueCount,
                        QDate day) {
    const FieldTexts fields = FieldsOfRun(classes.firstValue, classes.classWidth);
    return u"%1　最初の値 %2　階級の幅 %3　資料の個数 %4　%5年%6月%7日"_s.arg(
        labels.VariableName, fields.firstValue, fields.classWidth, QString::number(valueCount),
        QString::number(day.year()), QString::number(day.month()), QString::number(day.day()));
}
