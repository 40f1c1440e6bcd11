/*
 * Converts the computed table of one or more groups into two plain bundles of texts and numbers,
 * one for the table and one for the graph, and builds the tooltip, title and printed-page lines.
 * The table side works out its columns once, then fills headings, rows, notes and values into one
 * content object. The graph side gathers bounds, heights, scale, markers, box plots and cumulative
 * polygons. With several groups, headings and values gain group names, and markers and reading
 * notes carry a group's index instead of -1. Nothing is kept between calls.
 */
#include "detailcontent.h"

#include "comparedgroups.h"
#include "markerlooks.h"
#include "sortedvalues.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The classes are the first group's; each group's counts carry its own unit.
void AddHeadings(const DetailedTable& table, std::span<const HeaderLabels> groupLabels,
                 const QList<CountColumn>& columns, DetailTableContent& content) {
    const bool compared = table.groups.size() > 1;
    // Needs at least one set of labels; TableContent returns early when there is none.
    const HeaderLabels& labels = groupLabels.front();
    // In words, each class says 以上 and 未満 itself.
    content.headings = {
        {u"階級"_s + labels.VariableUnit, content.tilde ? u"以上 ～ 未満"_s : QString()},
        {u"階級値"_s, labels.VariableUnit}};
    for (qsizetype g = 0; g < table.groups.size(); ++g) {
        // The index is held to the last labels given, so with one set of labels and three groups,
        // groups 1 and 2 both read entry 0.
        const GroupColumns& group = table.groups[g];
        // A sheet's column names no unit for its counts: the first group's.
        const QString& own =
            groupLabels[std::min(std::size_t(g), groupLabels.size() - 1)].FrequencyUnit;
        const QString& unit = own.isEmpty() ? labels.FrequencyUnit : own;
        // Remembers where this group's columns begin. With three columns a group, the first group
        // starts at heading 2, after the two class headings, and the second at 5.
        const std::size_t first = content.headings.size();
        for (const CountColumn& column : columns)
            content.headings.push_back({column.top, column.bottom.value_or(unit)});
        if (compared)
            content.groupHeadings.push_back({group.name, first, content.headings.size() - first});
    }
}

// Cells are appended group by group and column by column, the same order as in AddHeadings;
// changing one loop without the other would put numbers under the wrong heading.
void AddRows(const DetailedTable& table, const QList<CountColumn>& columns,
             DetailTableContent& content) {
    const int classes = table.classes.classCount;
    for (int k = 0; k < classes; ++k) {
        // value() gives an empty label or mark for a missing index, where operator[] would need
        // the index to exist.
        const ClassLabel label = table.classLabels.value(k);
        DetailTableContent::Row row{label.lower, label.upper, {table.classMarks.value(k)}};
        for (const GroupColumns& group : table.groups)
            for (const CountColumn& column : columns)
                row.cells.push_back(column.cell(group, k));
        content.rows.push_back(std::move(row));
    }
    // The empty string holds the 階級値 column, which has no total, so that the totals after it line
    // up with their columns.
    content.total = {u"合計"_s, {}, {QString()}};
    for (const GroupColumns& group : table.groups)
        for (const CountColumn& column : columns)
            content.total.cells.push_back(column.total(group));
}

void AddNotes(const DetailedTable& table, DetailTableContent& content) {
    const bool compared = table.groups.size() > 1;
    if (const QString note = LastClassNote(table); !note.isEmpty())
        content.notes.append(note);
    // One group that fails a check is enough for its note, and the note still appears only once
    // however many groups fail.
    bool addUp = true;
    bool cumulativeAreSums = true;
    for (const GroupColumns& group : table.groups) {
        addUp = addUp && group.shownRelativeFrequenciesAddUp;
        cumulativeAreSums = cumulativeAreSums && group.shownCumulativeAreSums;
    }
    // With the 合計's own decimals: 「1.000」 with three.
    if (!addUp)
        content.notes.append(
            u"四捨五入しているため、相対度数の和が %1 にならないことがあります。"_s.arg(
                table.groups.front().totalRelativeFrequency));
    // Pupils add the shown 相対度数 down the column and compare.
    if (!cumulativeAreSums)
        content.notes.append(u"累積相対度数は、累積度数を度数の合計でわった値です。"
                             u"そのため、相対度数をたした値と合わないことがあります。"_s);
    // Unlike the notes above, this one is written per group, since each has its own number of
    // values left below the first class.
    for (const GroupColumns& group : table.groups)
        if (group.belowFirstValue > 0)
            content.notes.append(
                compared
                    ? u"%1：最初の値より小さい資料が %2 個あります。"_s.arg(group.name)
                          .arg(group.belowFirstValue)
                    : u"最初の値より小さい資料が %1 個あります。"_s.arg(group.belowFirstValue));
}

// Side by side, each group's column under its name; from three groups
// on in the box plots' table instead.
void AddValues(const DetailedTable& table, DetailTableContent& content) {
    if (!ValuesBesideTable(table))
        return;
    const bool compared = table.groups.size() > 1;
    for (const GroupColumns& group : table.groups) {
        // A group's name goes in as an entry with no value text, heading the entries that follow
        // it.
        if (compared)
            content.values.emplace_back(group.name, QString());
        for (const RepresentativeValue& value : group.representativeValues) {
            // Keeps nameBreaks parallel to values. A group's name adds a value but no break, so
            // the resize fills that gap with 0: after a name and one value, values has 2 entries,
            // the resize makes 1, and the push below makes 2.
            content.values.emplace_back(value.shownName, value.text);
            // A name that says how many values it uses may take two lines.
            content.nameBreaks.resize(content.values.size() - 1, 0);
            // The break is the position of the last opening bracket, so a bracket earlier in the
            // name doesn't split it; 0 stands for a name without a break.
            content.nameBreaks.push_back(
                value.shownName == value.name ? 0 : value.shownName.lastIndexOf(u'（'));
        }
    }
    content.valueColumns = compared ? 2 : 1;
}

} // namespace

DetailTableContent TableContent(const DetailedTable& table,
                                std::span<const HeaderLabels> groupLabels) {
    DetailTableContent content;
    // The helpers below take front() of both lists, so neither may be empty.
    if (table.groups.isEmpty() || groupLabels.empty())
        return content;
    // Has to be set before AddHeadings, which reads it to choose the second line of the class
    // heading.
    content.tilde = table.classWriting == ClassWriting::Tilde;
    const QList<CountColumn> columns = CountColumnsOf(table);
    AddHeadings(table, groupLabels, columns, content);
    AddRows(table, columns, content);
    AddNotes(table, content);
    AddValues(table, content);
    return content;
}

namespace {

// Each group's cumulative polygon, read where asked, and the readings' lines.
void AddCumulative(const DetailedTable& table, const DetailChoices& choices,
                   DetailGraphContent& content) {
    // Leaves the title and the list of polygons untouched when the cumulative graph is off.
    if (!choices.cumulative)
        return;
    const bool compared = table.groups.size() > 1;
    content.cumulativeTitle = u"累積相対度数"_s;
    for (qsizetype g = 0; g < table.groups.size(); ++g) {
        const CumulativePolygon polygon = CumulativePolygonOf(table, static_cast<int>(g));
        DetailGraphContent::Cumulative cumulative;
        for (const CumulativeVertex& vertex : polygon.vertices)
            cumulative.levels.push_back(vertex.level);
        // Each reading is stored twice: as level and place with its polygon for drawing, and as a
        // line of text in the notes. The note carries the group's index, or -1 when there is just
        // one group.
        if (choices.readQuartiles)
            for (const QuartileReading& reading : polygon.readings) {
                cumulative.readings.push_back({reading.level, reading.place});
                content.notes.push_back(
                    {ReadingNote(reading, compared ? table.groups[g].name : QString()),
                     compared ? static_cast<int>(g) : -1});
            }
        content.cumulative.push_back(std::move(cumulative));
    }
}

} // namespace

QString DotText(double value, double lastValue, int valueCount) {
    QString text = SortedValueText(value);
    if (lastValue != value)
        text += u" ～ "_s + SortedValueText(lastValue);
    return valueCount > 1 ? u"%1（%2 個）"_s.arg(text).arg(valueCount) : text;
}

QString ClassText(const DetailedTable& table, int classIndex, const QList<double>& sortedValues) {
    if (table.groups.isEmpty() || classIndex < 0 || classIndex >= table.classes.classCount)
        return {};
    // The positions are bounds, not classes, so class k lies between entries k and k + 1, and the
    // list must be one longer than the number of classes.
    const double low = table.boundPositions[classIndex];
    const double high = table.boundPositions[classIndex + 1];
    // A class of many values names the first few.
    constexpr int kNamedValues = 12;
    QStringList values;
    int count = 0;
    // A value on the lower bound belongs to the class and one on the upper bound to the next. The
    // count goes up for each value in the class, even past the named ones: with 15 values, 12 are
    // named, "…" follows, and the text still says 15.
    for (const double value : sortedValues)
        if (value >= low && value < high && count++ < kNamedValues)
            values.append(SortedValueText(value));
    if (count > kNamedValues)
        values.append(u"…"_s);
    QString text = u"%1 ～ %2：%3 個"_s.arg(table.lowerBounds[classIndex],
                                            table.upperBounds[classIndex], QString::number(count));
    if (!values.isEmpty())
        text += u"（"_s + values.join(u"、"_s) + u"）"_s;
    return text;
}

QString ReadingNote(const QuartileReading& reading, const QString& groupName) {
    const QString note =
        u"%1　グラフから %2　資料から %3"_s.arg(reading.name, reading.readText, reading.exactText);
    return groupName.isEmpty() ? note : groupName + u"　"_s + note;
}

DetailGraphContent GraphContent(const DetailedTable& table, const HeaderLabels& labels,
                                const DetailChoices& choices, std::span<const double> dotValues) {
    DetailGraphContent content;
    if (table.groups.isEmpty())
        return content;
    const bool compared = table.groups.size() > 1;
    content.verticalTitle = choices.relativeAxis ? u"相対度数"_s : u"度数"_s + labels.FrequencyUnit;
    content.horizontalTitle = labels.VariableName + labels.VariableUnit;
    // There is one more bound than there are classes, so the texts are the lower bounds plus the
    // last upper bound: 3 classes give 4 texts.
    content.bounds.assign(table.boundPositions.begin(), table.boundPositions.end());
    content.boundTexts = table.lowerBounds;
    if (!table.upperBounds.isEmpty())
        content.boundTexts.append(table.upperBounds.back());
    // Heights must be in the unit of the scale chosen further down, so both depend on
    // relativeAxis. The cast keeps the division from being a whole-number one: 3 of 40 gives
    // 0.075. A group without values gets heights of 0 instead of a division by zero.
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
    // The first group appears here as well as in content.heights, so that group indexes match
    // those of table.groups.
    if (compared) {
        for (const GroupColumns& group : table.groups)
            content.groups.push_back({group.name, heightsOf(group)});
        content.histogramSuffix = u"のヒストグラム"_s;
    }
    // The bars are the first group's; each polygon its group's.
    QList<bool> drawn;
    // Tells the scale which groups are drawn. With the histogram alone, just group 0 is marked;
    // with polygons, all are.
    for (qsizetype g = 0; g < table.groups.size(); ++g)
        drawn.append(choices.polygon || (choices.histogram && g == 0));
    const VerticalScale scale =
        choices.relativeAxis ? RelativeScale(table, drawn) : CountScale(table, drawn);
    content.scaleTop = scale.top;
    content.scaleStep = scale.step;
    content.scaleTexts = scale.labels;
    content.polygon = choices.polygon;
    for (qsizetype g = 0; g < table.groups.size(); ++g) {
        const int group = compared ? static_cast<int>(g) : -1;
        for (const ValueMarker& marker : table.groups[g].markers) {
            if (!choices.markers.contains(marker.value))
                continue;
            // One marker may stand at several places, each becoming an entry of its own with the
            // same look and label. A place without a text gets an empty one.
            for (qsizetype i = 0; i < marker.places.size(); ++i)
                content.markers.push_back({MarkerLookOf(marker.value), marker.label,
                                           marker.places[i], group, marker.texts.value(i)});
        }
    }
    for (const GroupColumns& group : table.groups) {
        const GroupNumbers& n = group.numbers;
        // Written as the table writes them, where the scale cuts a whisker.
        const auto shown = [&](QStringView name) {
            // Looks up by the plain name, not shownName, which may carry an addition. A value not
            // listed gives an empty text.
            for (const RepresentativeValue& value : group.representativeValues)
                if (value.name == name)
                    return value.text;
            return QString();
        };
        content.boxPlots.push_back({group.name, n.minimum, n.firstQuartile, n.median,
                                    n.thirdQuartile, n.maximum, shown(u"最小値"),
                                    shown(u"最大値")});
    }
    // Adds its lines to content.notes as well as the polygons.
    AddCumulative(table, choices, content);
    if (choices.dotPlot)
        content.dotValues.assign(dotValues.begin(), dotValues.end());
    content.markedClass = choices.markedClass;
    return content;
}

double DetailTextScale(QSize window, QSize first) {
    return std::max(1.0, std::min(double(window.width()) / first.width(),
                                  double(window.height()) / first.height()));
}

QString DetailWindowTitle(const HeaderLabels& labels, const QStringList& groupNames) {
    QString named = labels.VariableName;
    named += GroupListText(groupNames);
    // Before a load there is nothing to name, and no dash to lead to it.
    if (named.isEmpty())
        return u"くわしく調べる"_s;
    return u"くわしく調べる ― "_s + named;
}

// Builds the line in pieces, with the flag true on group names and false on the fixed wording and
// numbers, so that only names are marked as names.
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
        // Listed as the window's title lists them, each name a piece of its own
        // for the line to cut.
        const qsizetype named = std::min(groups.size(), kGroupsListedByName);
        line.pieces.append(text(u"（"_s));
        for (qsizetype g = 0; g < named; ++g) {
            // " と " comes only before the very last group. With five groups of which three are
            // listed, the separators are all 、 and " ほか 2 つ" closes the list.
            if (g > 0)
                line.pieces.append(text(g + 1 == groups.size() ? u" と "_s : u"、"_s));
            line.pieces.append(name(groups[g].first));
        }
        if (groups.size() > named)
            line.pieces.append(
                text(u" ほか "_s + QString::number(groups.size() - named) + u" つ"_s));
        line.pieces.append(text(u"）"_s));
    }
    line.pieces.append(text(
        u"　最初の値 %1　階級の幅 %2　資料の個数 "_s.arg(fields.firstValue, fields.classWidth)));
    // A single group's count stands without its name. Otherwise every group is listed with its
    // count, including those that the brackets above summed up as ほか.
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
