#pragma once

#include "detailgraphlayout.h"
#include "detailpicture.h"
#include "detailtablelayout.h"

#include <QSizeF>
#include <QString>
#include <QStringView>

class TextInkQuery;

// One page of a worksheet: the line the pupils write their names on, the
// line naming the data and the classes, the table and the graph. The answer
// page is the same page filled in, headed 「答え」.
struct WorksheetPageContent {
    bool answers = false;
    // As the window's printed page has it.
    QString titleLine;
    DetailTableContent table;
    DetailGraphContent graph;
};

inline constexpr QStringView kWorksheetNameLine = u"　年　　組　　番　名前";
inline constexpr QStringView kWorksheetAnswers = u"答え";

// Laid out on white for the page's drawing area: the name line and 「答え」
// in a band at the top, the title line under it, then the table over the
// graph, each with the room the other leaves it.
DetailPicture LayOutWorksheetPage(const WorksheetPageContent& content, QSizeF size,
                                  TextInkQuery& measure);
