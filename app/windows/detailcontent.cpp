#include "detailcontent.h"

using namespace Qt::StringLiterals;

namespace {

// Each marked value in the look the graph gives it.
DetailGraphContent::MarkerKind MarkerKind(MarkedValue value) {
    switch (value) {
    case MarkedValue::Mean:
        return DetailGraphContent::MarkerKind::Mean;
    case MarkedValue::Median:
        return DetailGraphContent::MarkerKind::Median;
    case MarkedValue::Mode:
        return DetailGraphContent::MarkerKind::Mode;
    }
    return DetailGraphContent::MarkerKind::Mean;
}

} // namespace

DetailTableContent TableContent(const DetailedTable& table, const HeaderLabels& labels) {
    DetailTableContent content;
    if (table.groups.isEmpty())
        return content;
    const bool compared = table.groups.size() > 1;
    content.tilde = table.classWriting == ClassWriting::Tilde;
    // In words, each class says 以上 and 未満 itself.
    content.headings = {
        {u"階級"_s + labels.VariableUnit, content.tilde ? u"以上 ～ 未満"_s : QString()},
        {u"階級値"_s, labels.VariableUnit}};
    const QList<CountColumn> columns = CountColumns(compared);
    for (const GroupColumns& group : table.groups) {
        const std::size_t first = content.headings.size();
        for (const CountColumn& column : columns)
            content.headings.push_back({column.top, column.bottom.value_or(labels.FrequencyUnit)});
        if (compared)
            content.groupHeadings.push_back({group.name, first, content.headings.size() - first});
    }
    const int classes = table.classes.classCount;
    for (int k = 0; k < classes; ++k) {
        const ClassLabel label = table.classLabels.value(k);
        DetailTableContent::Row row{label.lower, label.upper, {table.classMarks.value(k)}};
        for (const GroupColumns& group : table.groups)
            for (const CountColumn& column : columns)
                row.cells.push_back(column.cell(group, k));
        content.rows.push_back(std::move(row));
    }
    content.total = {u"合計"_s, {}, {QString()}};
    for (const GroupColumns& group : table.groups)
        for (const CountColumn& column : columns)
            content.total.cells.push_back(column.total(group));
    if (const QString note = LastClassNote(table); !note.isEmpty())
        content.notes.append(note);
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
    for (qsizetype g = 0; g < table.groups.size(); ++g) {
        const int group = compared ? static_cast<int>(g) : -1;
        for (const ValueMarker& marker : table.groups[g].markers) {
            if (!choices.markers.contains(marker.value))
                continue;
            for (const double place : marker.places)
                content.markers.push_back({MarkerKind(marker.value), marker.label, place, group});
        }
    }
    for (const GroupColumns& group : table.groups) {
        const GroupNumbers& n = group.numbers;
        // Written as the table writes them, where the scale cuts a whisker.
        const auto shown = [&](QStringView name) {
            for (const RepresentativeValue& value : group.representativeValues)
                if (value.name == name)
                    return value.text;
            return QString();
        };
        content.boxPlots.push_back({group.name, n.minimum, n.firstQuartile, n.median,
                                    n.thirdQuartile, n.maximum, shown(u"最小値"),
                                    shown(u"最大値")});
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

TitleLine PrintedPageLine(const HeaderLabels& labels, const Classes& classes,
                          const QList<std::pair<QString, int>>& groups, QDate day) {
    const FieldTexts fields = FieldsOfRun(classes.firstValue, classes.classWidth);
    const auto text = [](QString piece) {
        return TitleLine::Piece{std::move(piece), false};
    };
    const auto name = [](QString piece) {
        return TitleLine::Piece{std::move(piece), true};
    };
    TitleLine line;
    line.pieces.append(text(labels.VariableName));
    if (groups.size() > 1) {
        line.pieces.append(text(u"（"_s));
        for (qsizetype g = 0; g < groups.size(); ++g) {
            if (g > 0)
                line.pieces.append(text(u" と "_s));
            line.pieces.append(name(groups[g].first));
        }
        line.pieces.append(text(u"）"_s));
    }
    line.pieces.append(text(
        u"　最初の値 %1　階級の幅 %2　資料の個数 "_s.arg(fields.firstValue, fields.classWidth)));
    if (groups.size() == 1) {
        line.pieces.append(text(QString::number(groups.front().second)));
    } else {
        for (qsizetype g = 0; g < groups.size(); ++g) {
            if (g > 0)
                line.pieces.append(text(u"・"_s));
            line.pieces.append(name(groups[g].first));
            line.pieces.append(text(u" "_s + QString::number(groups[g].second)));
        }
    }
    line.pieces.append(text(u"　%1年%2月%3日"_s.arg(
        QString::number(day.year()), QString::number(day.month()), QString::number(day.day()))));
    return line;
}
