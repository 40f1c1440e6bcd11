#include "detailcontent.h"

using namespace Qt::StringLiterals;

namespace {

QString Count(int count) {
    return QString::number(count);
}

} // namespace

DetailTableContent TableContent(const DetailedTable& table, const HeaderLabels& labels) {
    DetailTableContent content;
    if (table.groups.isEmpty())
        return content;
    const bool compared = table.groups.size() > 1;
    content.headings = {{u"階級"_s + labels.VariableUnit, u"以上 ～ 未満"_s},
                        {u"階級値"_s, labels.VariableUnit}};
    for (qsizetype g = 0; g < table.groups.size(); ++g) {
        const std::size_t first = content.headings.size();
        content.headings.push_back({u"度数"_s, labels.FrequencyUnit});
        content.headings.push_back({u"相対"_s, u"度数"_s});
        // Left out with two groups, to keep the table readable.
        if (!compared)
            content.headings.push_back({u"累積度数"_s, labels.FrequencyUnit});
        content.headings.push_back({u"累積相対"_s, u"度数"_s});
        if (compared)
            content.groupHeadings.push_back(
                {table.groups[g].name, first, content.headings.size() - first});
    }
    const int classes = table.classes.classCount;
    for (int k = 0; k < classes; ++k) {
        DetailTableContent::Row row{
            table.lowerBounds.value(k), table.upperBounds.value(k), {table.classMarks.value(k)}};
        for (const GroupColumns& group : table.groups) {
            row.cells.push_back(Count(group.frequencies.value(k)));
            row.cells.push_back(group.relativeFrequencies.value(k));
            if (!compared)
                row.cells.push_back(Count(group.cumulativeFrequencies.value(k)));
            row.cells.push_back(group.cumulativeRelativeFrequencies.value(k));
        }
        content.rows.push_back(std::move(row));
    }
    content.total = {u"合計"_s, {}, {QString()}};
    for (const GroupColumns& group : table.groups) {
        content.total.cells.push_back(Count(group.total));
        content.total.cells.push_back(group.totalRelativeFrequency);
        if (!compared)
            content.total.cells.push_back({});
        content.total.cells.push_back({});
    }
    bool addUp = true;
    for (const GroupColumns& group : table.groups)
        addUp = addUp && group.shownRelativeFrequenciesAddUp;
    if (!addUp)
        content.notes.append(
            u"四捨五入しているため、相対度数の和が 1.00 にならないことがあります。"_s);
    for (const GroupColumns& group : table.groups)
        if (group.belowFirstValue > 0)
            content.notes.append(
                compared
                    ? u"%1：最初の値より小さい資料が %2 個あります。"_s.arg(group.name)
                          .arg(group.belowFirstValue)
                    : u"最初の値より小さい資料が %1 個あります。"_s.arg(group.belowFirstValue));
    // Side by side, each group's column under its name.
    for (const GroupColumns& group : table.groups) {
        if (compared)
            content.values.emplace_back(group.name, QString());
        for (const RepresentativeValue& value : group.representativeValues)
            content.values.emplace_back(value.name, value.text);
    }
    content.valueColumns = compared ? 2 : 1;
    return content;
}

DetailGraphContent GraphContent(const DetailedTable& table, const HeaderLabels& labels,
                                const DetailChoices& choices) {
    DetailGraphContent content;
    if (table.groups.isEmpty())
        return content;
    const bool compared = table.groups.size() > 1;
    content.verticalTitle = choices.relativeAxis ? u"相対度数"_s : u"度数"_s + labels.FrequencyUnit;
    content.horizontalTitle = labels.VariableName + labels.VariableUnit;
    content.bounds.assign(table.boundPositions.begin(), table.boundPositions.end());
    content.boundTexts = table.lowerBounds;
    if (!table.upperBounds.isEmpty())
        content.boundTexts.append(table.upperBounds.back());
    const auto heightsOf = [&](const GroupColumns& group) {
        std::vector<double> heights;
        for (const int count : group.frequencies)
            heights.push_back(choices.relativeAxis
                                  ? (group.total > 0 ? double(count) / group.total : 0.0)
                                  : double(count));
        return heights;
    };
    content.heights = heightsOf(table.groups.front());
    content.histogram = choices.histogram;
    content.lightHistogram = compared;
    if (compared)
        for (const GroupColumns& group : table.groups)
            content.groups.push_back({group.name, heightsOf(group)});
    const VerticalScale scale = choices.relativeAxis ? RelativeScale(table) : CountScale(table);
    content.scaleTop = scale.top;
    content.scaleStep = scale.step;
    content.scaleTexts = scale.labels;
    content.polygon = choices.polygon;
    using Kind = DetailGraphContent::MarkerKind;
    for (qsizetype g = 0; g < table.groups.size(); ++g) {
        const GroupNumbers& numbers = table.groups[g].numbers;
        const int group = compared ? static_cast<int>(g) : -1;
        if (choices.mean)
            content.markers.push_back({Kind::Mean, u"平均値"_s, numbers.mean, group});
        if (choices.median)
            content.markers.push_back({Kind::Median, u"中央値"_s, numbers.median, group});
        if (choices.mode)
            for (const double mark : numbers.modeClassMarks)
                content.markers.push_back({Kind::Mode, u"最頻値"_s, mark, group});
    }
    for (const GroupColumns& group : table.groups) {
        const GroupNumbers& n = group.numbers;
        content.boxPlots.push_back(
            {group.name, n.minimum, n.firstQuartile, n.median, n.thirdQuartile, n.maximum});
    }
    return content;
}

QString DetailWindowTitle(const HeaderLabels& labels, const QStringList& groupNames) {
    QString named = labels.VariableName;
    if (groupNames.size() > 1)
        named += u"（"_s + groupNames.join(u" と "_s) + u"）"_s;
    // Before a load there is nothing to name, and no dash to lead to it.
    if (named.isEmpty())
        return u"くわしく調べる"_s;
    return u"くわしく調べる ― "_s + named;
}

QString PrintedPageLine(const HeaderLabels& labels, const Classes& classes,
                        const QList<std::pair<QString, int>>& groups, QDate day) {
    const FieldTexts fields = FieldsOfRun(classes.firstValue, classes.classWidth);
    QString counts;
    if (groups.size() == 1) {
        counts = u"資料の個数 "_s + QString::number(groups.front().second);
    } else {
        QStringList each;
        for (const auto& [name, count] : groups)
            each.append(u"%1 %2"_s.arg(name, QString::number(count)));
        counts = u"資料の個数 "_s + each.join(u"・"_s);
    }
    QString variable = labels.VariableName;
    if (groups.size() > 1) {
        QStringList names;
        for (const auto& group : groups)
            names.append(group.first);
        variable += u"（"_s + names.join(u" と "_s) + u"）"_s;
    }
    return u"%1　最初の値 %2　階級の幅 %3　%4　%5年%6月%7日"_s.arg(
        variable, fields.firstValue, fields.classWidth, counts, QString::number(day.year()),
        QString::number(day.month()), QString::number(day.day()));
}
