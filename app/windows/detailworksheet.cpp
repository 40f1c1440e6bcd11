/*
 * Makes the filled-in answer page first and blanks a copy of it. In the copy's table the texts
 * stay where they are, and flags beside them say which columns and values are left blank. The
 * graph has no such flags, so whatever would show an answer is taken out of it.
 */
#include "detailworksheet.h"

using namespace Qt::StringLiterals;

namespace {

// The values a box plot draws.
bool BoxPlotGivesAway(const QStringList& blankValues) {
    for (const QString& name : {u"最大値"_s, u"最小値"_s, u"中央値（資料から）"_s, u"第1四分位数"_s,
                                u"第2四分位数（中央値）"_s, u"第3四分位数"_s})
        if (blankValues.contains(name))
            return true;
    return false;
}

// Under 階級値 and each group's columns, as the drawn table has them.
std::vector<bool> BlankColumns(bool compared, std::size_t groupCount,
                               const WorksheetChoices& worksheet) {
    // Only its position ties a flag to its column. The 階級値 flag comes first, then one flag per
    // count column for each group, so two groups of four columns give 1 + 2 * 4 = 9 flags.
    std::vector<bool> blanks{worksheet.classMarks};
    const QList<CountColumn> columns = CountColumns(compared);
    for (std::size_t g = 0; g < groupCount; ++g) {
        for (const CountColumn& column : columns) {
            const QString heading = CopiedHeading(column);
            // A heading that is none of these four gets false and stays printed.
            blanks.push_back(heading == u"度数"_s       ? worksheet.frequencies
                             : heading == u"相対度数"_s ? worksheet.relativeFrequencies
                             : heading == u"累積度数"_s ? worksheet.cumulativeFrequencies
                             : heading == u"累積相対度数"_s
                                 ? worksheet.cumulativeRelativeFrequencies
                                 : false);
        }
    }
    return blanks;
}

} // namespace

std::vector<WorksheetPageContent> WorksheetContents(const DetailedTable& table,
                                                    const HeaderLabels& labels,
                                                    const DetailChoices& choices,
                                                    const WorksheetChoices& worksheet,
                                                    const QString& titleLine) {
    WorksheetPageContent answers{true, titleLine, TableContent(table, labels),
                                 GraphContent(table, labels, choices)};
    // Copied before anything is blanked, so answers stays complete for the second page.
    WorksheetPageContent sheet = answers;
    sheet.answers = false;
    sheet.table.blankColumns = BlankColumns(
        table.groups.size() > 1, static_cast<std::size_t>(table.groups.size()), worksheet);
    // A group's name heads its values while comparing; only values are blank.
    for (const auto& [name, text] : sheet.table.values)
        sheet.table.blankValues.push_back(!text.isEmpty() && worksheet.values.contains(name));
    if (worksheet.histogram) {
        sheet.graph.histogram = false;
        sheet.graph.polygon = false;
        sheet.graph.markers.clear();
    }
    // Separate from the histogram choice: blank quartiles remove the box plots even where the bars
    // stay.
    if (BoxPlotGivesAway(worksheet.values))
        sheet.graph.boxPlots.clear();
    std::vector<WorksheetPageContent> pages{sheet};
    if (worksheet.answerPage)
        pages.push_back(answers);
    return pages;
}
