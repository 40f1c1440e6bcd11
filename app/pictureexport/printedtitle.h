#pragma once

#include <functional>
#include <optional>
#include <QDate>
#include <QList>
#include <QString>

struct AnalysisState;

// The 最初の値 and 階級の幅 a drawing was made with.
struct ClassChoice {
    double firstValue = 0;
    double classWidth = 0;

    friend bool operator==(const ClassChoice&, const ClassChoice&) = default;
};

// The table's choice while it shows classes; none for the empty frame.
std::optional<ClassChoice> ShownClassChoice(const AnalysisState& state);

// The line above the two pictures on the printed page, its parts apart by a
// full-width space: the variable's name, 資料の個数 once a file is loaded, the
// table's 最初の値 and 階級の幅 while it shows classes, and the date. A
// histogram made with another choice than the table's gives each its own, in
// brackets after the picture's name; an empty histogram (none) adds nothing.
QString PrintedTitleLine(const AnalysisState& state, std::optional<ClassChoice> histogram,
                         QDate date);

// A printed page's line in pieces, the compared groups' names among them:
// a line too long for its page gives up its names' ends first.
struct TitleLine {
    struct Piece {
        QString text;
        bool isName = false;
    };
    QList<Piece> pieces;

    // The line as it stands, nothing cut.
    QString whole() const;
};

// A name is never cut to fewer characters than this before its 「…」.
inline constexpr int kShortestCutName = 4;

// The line's text for a page this wide, advance giving a text's width there:
// each name cut with 「…」 to a fifth of the width, then, while the line is
// still wider, the longest name one character shorter, down to
// kShortestCutName characters. A name stands cut alike wherever it stands; a
// cut never splits a character. The rest stays whole: a line still too wide
// is drawn smaller or cut at its end by the page.
QString NamesCutToFit(const TitleLine& line, double width,
                      const std::function<double(const QString&)>& advance);
