#pragma once

#include <QList>
#include <QString>

// The kinds of file a picture or a worksheet is saved as.
enum class PictureFileType { Png, Svg, Pdf };

// Where the pupil wants a picture written, and the kind of file chosen in the
// dialog; an empty path when the pupil cancelled.
struct ChosenSavePath {
    QString path;
    PictureFileType type = PictureFileType::Png;
};

// The desktop's save dialog. Behind a seam so that tests choose the path and
// the kind, or cancel, without a dialog.
class SavePathChooser {
public:
    virtual ~SavePathChooser() = default;
    // Proposes the path, offers the kinds in their order (the first chosen at
    // first) and asks before an existing file is replaced.
    virtual ChosenSavePath chooseSavePath(const QString& proposedPath,
                                          const QList<PictureFileType>& offered) = 0;

protected:
    SavePathChooser() = default;
    SavePathChooser(const SavePathChooser&) = default;
    SavePathChooser& operator=(const SavePathChooser&) = default;
};
