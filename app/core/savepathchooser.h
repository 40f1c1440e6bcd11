#pragma once

#include <QString>

// The desktop's save dialog: where the pupil wants a picture written. Behind a
// seam so that tests choose the path, or cancel, without a dialog.
class SavePathChooser {
public:
    virtual ~SavePathChooser() = default;
    // Proposes the path and asks before an existing file is replaced. The
    // path chosen, or an empty text when the pupil cancelled.
    virtual QString chooseSavePath(const QString& proposedPath) = 0;

protected:
    SavePathChooser() = default;
    SavePathChooser(const SavePathChooser&) = default;
    SavePathChooser& operator=(const SavePathChooser&) = default;
};
