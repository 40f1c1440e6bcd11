#pragma once

#include <QString>

// The desktop's open dialog: which data file the pupil wants to compare with
// the loaded one. Behind a seam so that tests choose the file, or cancel,
// without a dialog.
class DataFileChooser {
public:
    virtual ~DataFileChooser() = default;
    // Opens in startFolder, offering the files the filter names
    // (「資料のファイル (*.txt *.csv)」). The path chosen, or an empty text when
    // the pupil cancelled.
    virtual QString chooseDataFile(const QString& startFolder, const QString& filter) = 0;

protected:
    DataFileChooser() = default;
    DataFileChooser(const DataFileChooser&) = default;
    DataFileChooser& operator=(const DataFileChooser&) = default;
};
