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

} // namespace

std::vector<WorksheetPageContent> WorksheetContents(const DetailedTable& table,
                                                    const HeaderLabels& labels,
                                                    const DetailChoices& choices,
                                                    const WorksheetChoices& worksheet,
                                                    const QString& titleLine) {
    WorksheetPageContent answers{true, titleLine, TableContent(table, labels),
                                 GraphContent(table, labels, choices)};
    WorksheetPageContent sheet = answers;
    sheet.answers = false;
    if (worksheet.histogram) {
        sheet.graph.histogram = false;
        sheet.graph.polygon = false;
        sheet.graph.markers.clear();
    }
    if (BoxPlotGivesAway(worksheet.values))
        sheet.graph.boxPlots.clear();
    std::vector<WorksheetPageContent> pages{sheet};
    if (worksheet.answerPage)
        pages.push_back(answers);
    return pages;
}
