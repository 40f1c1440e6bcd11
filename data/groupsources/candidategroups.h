#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a source of groups holds: a column of a sheet, of a CSV file or of
// pasted cells, or a whole data file, each a group the pupil may compare.

// A cell that holds something other than a number, kept to be named in the
// notice: where it stands (「B12」) and what it holds (「欠席」).
struct LeftOutCell {
    QString place;
    QString text;

    friend bool operator==(const LeftOutCell&, const LeftOutCell&) = default;
};

struct CandidateGroup {
    // 「1組」 or 「身長」 from the column's heading cell, 「A列」 without one,
    // the file's name for a data file.
    QString name;
    // The heading cell as written (「身長(cm)」), or a data file's header
    // line; empty when the column has none. The group's unit comes from it
    // by the header labels' rules.
    QString heading;
    // The column's letters (「B」); empty for a data file.
    QString column;
    QList<double> values;
    // The first cells left out, in the order they stand, and how many
    // there are in all.
    QList<LeftOutCell> leftOut;
    int leftOutCount = 0;
    // More values stood in the column than a group takes.
    bool cut = false;
};

// What reading a source came to. With no group, the message says why it was
// refused; otherwise it is the notice the pupil should hear (empty when all
// is well). Sentences are joined by CR, as the message box expects.
struct GroupSourceRead {
    QList<CandidateGroup> groups;
    QString message;
    // A workbook's sheets, in their order, when it has several; `sheet` is
    // the one read.
    QStringList sheetNames;
    int sheet = 0;
};
