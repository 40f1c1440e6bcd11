#pragma once

#include "printedtitle.h"
#include "windowpictures.h"

#include <QImage>
#include <QString>

struct AnalysisState;
struct PlatformServices;
class SurfaceImage;

// Taking the table and the histogram out of the program: to the clipboard,
// into PNG files and onto paper. Files and paper get the pictures drawn anew
// from the surfaces' operations at their own resolution, never the screen's
// pixels scaled.

// The names the save dialog proposes.
inline constexpr QStringView kTablePictureName = u"度数分布表.png";
inline constexpr QStringView kHistogramPictureName = u"ヒストグラム.png";
inline constexpr QStringView kBothPicturesName = u"度数分布表とヒストグラム.png";

// Saved pictures have three times the screen's logical pixels, and a
// resolution that prints them at the size they have on the screen.
inline constexpr double kSavedScale = 3.0;
inline constexpr int kSavedDotsPerInch = 288;
// Qt's PNG quality for zlib's fastest level: the pictures are mostly flat
// colour, so it saves half the encoding time for a file a seventh larger.
inline constexpr int kPngQuality = 80;

// The table as tab-separated text: lower bound, upper bound and count of each
// class on a line, as the table writes them, then the total. Empty when the
// table has no classes.
QString FrequencyTableText(const AnalysisState& state);

// The part of the window the sheet names, with both surfaces and their
// borders on the window's colour, at scale × its logical size.
QImage RenderBothPictures(const WindowPictures& pictures, double scale);

// The image of a saved picture: scale 3 and 288 dpi.
QImage SavedPicture(const SurfaceImage& picture);
QImage SavedBothPictures(const WindowPictures& pictures);

// The screen's image on the clipboard, and the table's text with it when
// there is one.
void CopyPicture(const SurfaceImage& picture, const QString& text = {});

// Ask where to save, proposing the name in the data folder (the documents
// folder while that is not made yet), then write the PNG whole or not at all:
// a failure leaves no file and tells the pupil, and a target that is there but
// no regular file (a device, a pipe, a folder; after following links) is
// refused and left as it was.
void SaveTablePicture(const SurfaceImage& table, const PlatformServices& services);
void SaveHistogramPicture(const SurfaceImage& histogram, const PlatformServices& services);
void SaveBothPictures(const WindowPictures& pictures, const PlatformServices& services);
// The same for a picture of the 「くわしく調べる」 window, under a name of its
// own, offering SVG beside PNG: the SVG keeps the texts as texts, for slides
// and documents at any size. A name that ends in .svg or .png decides the
// kind of file, whatever kind was chosen in the dialog; any other name is
// written as chosen.
void SaveNamedPicture(const SurfaceImage& picture, QStringView fileName,
                      const PlatformServices& services);

// The title line above both pictures on one page, A4 landscape with 10 mm
// margins unless the pupil changes it in the print dialog, scaled to fit and
// centred, on white: the pictures' lines, bars, texts and colours as on the
// screen, their background not. A PDF file is written whole or not at all, as a saved picture is;
// any failure the printer or the file reports tells the pupil.
void PrintBothPictures(const WindowPictures& pictures, const QString& titleLine,
                       const PlatformServices& services);
// The same under a line whose names are cut first where it is too long.
void PrintBothPictures(const WindowPictures& pictures, const TitleLine& titleLine,
                       const PlatformServices& services);

// The title line as the page draws it over a width of the window's pixels:
// its names cut first (NamesCutToFit), then its letters smaller, down to
// half their size, then its end cut with 「…」.
struct ShownTitle {
    QString text;
    int pixels = 0;
};
ShownTitle TitleOnPage(const TitleLine& line, double width);
