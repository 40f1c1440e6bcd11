#pragma once

#include "pictureelements.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringView>
#include <vector>

struct PlatformServices;

// A worksheet to hand out: pages of A4 portrait, each a picture painted on
// white, its texts kept as text so that a tablet can search and zoom them.

inline constexpr QStringView kWorksheetName = u"ワークシート.pdf";

// A page's drawing area in the screen's logical pixels: A4 portrait inside
// 10 mm margins, at 96 dpi. A page is laid out for this size and scaled to
// the paper, so that it keeps its proportions on another paper size.
inline constexpr QSize kWorksheetPageArea{718, 1046};

// One page, laid out in the area.
using WorksheetPage = PictureElements;

// The pages as a PDF, made in memory; empty when the writer fails.
QByteArray WorksheetPdf(const std::vector<WorksheetPage>& pages, const QString& title);

// Asks where to save, proposing 「ワークシート.pdf」 beside the data file,
// and writes the PDF whole or not at all; a failure tells the pupil.
void SaveWorksheet(const std::vector<WorksheetPage>& pages, const QString& title,
                   const PlatformServices& services);

// The print dialog on A4 portrait, then the pages on paper or in the PDF file
// the dialog chose, whole or not at all.
void PrintWorksheet(const std::vector<WorksheetPage>& pages, const QString& title,
                    const PlatformServices& services);
