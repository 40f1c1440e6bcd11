#pragma once

#include <QString>
#include <QStringView>

struct PlatformServices;
class SurfaceImage;

// Taking the detail window's table and graph out: the same clipboard, file
// and page as the main window's pictures, under names of their own.

inline constexpr QStringView kDetailTablePictureName = u"くわしい度数分布表.png";
inline constexpr QStringView kDetailGraphPictureName = u"くわしいヒストグラム.png";

// Asks where to save, proposing the name beside the data file, and writes
// the picture as a PNG at 3 × its size; a failure leaves no file and tells
// the pupil.
void SaveDetailPicture(const SurfaceImage& picture, QStringView name,
                       const PlatformServices& services);

// One A4 landscape page: the line over the pictures, then the table and
// the graph side by side, scaled to fit.
void PrintDetailPictures(const SurfaceImage& table, const SurfaceImage& graph, const QString& line,
                         const PlatformServices& services);
