#pragma once

#include "closerlook.h"
#include "detailcontent.h"
#include "headerlabels.h"
#include "worksheetchoices.h"
#include "worksheetpage.h"

#include <QString>
#include <vector>

// The worksheet of what the window shows: its page with the chosen cells and
// values left blank and the graph, without bars where the pupils are to draw
// them, and, when asked, the answer page, the window's table and graph as
// they stand. A box plot would give blank quartiles away, so the worksheet
// leaves the box plots to the answer page while any of their five numbers is
// blank.
std::vector<WorksheetPageContent> WorksheetContents(const DetailedTable& table,
                                                    const HeaderLabels& labels,
                                                    const DetailChoices& choices,
                                                    const WorksheetChoices& worksheet,
                                                    const QString& titleLine);
