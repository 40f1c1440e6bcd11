#pragma once

#include "analysisstate.h"

#include <array>
#include <memory>
#include <optional>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>
#include <utility>
#include <vector>

struct GroupColumns;
struct ValueSummary;

// The numbers of the 「くわしく調べる」 window, without a widget.
//
// The window keeps one ValueGroup per loaded file (one, or two when groups are
// compared) and, on every change of its fields or choices:
//   1. ReadClassFields turns the two field texts into Classes, or into the one
//      line that says why they cannot be used;
//   2. MakeDetailedTable counts every group into those classes and gives every
//      text the table and the representative values show;
//   3. CountScale or RelativeScale gives the histogram's vertical axis, and
//      TableCopyText the clipboard's text.
// SuggestClasses, FieldsForGroups and the Stepped... functions give new field
// texts, each exact and in fixed digits, or past their reach in the general
// form (「1E+300」), as ShortestOrGeneralText writes it. Every number is worked out exactly on the
// values' 15-digit decimal forms, the forms the main window counts, so no binary rounding reaches a
// shown digit; the counts are the main window's own CountValuesIntoClasses.

// The values of one loaded file.
class ValueGroup {
public:
    // The values of the loaded record, as loading read them; values that are
    // not finite are left out of the sorted ones, as counting leaves them out.
    explicit ValueGroup(const AnalysisState& loaded, QString name = {});
    // A column of a sheet or of pasted cells, read as a group to compare.
    ValueGroup(std::span<const double> values, QString name);

    // The group's name in the table's heading and the copy (「1組」).
    const QString& name() const { return name_; }
    void setName(QString name) { name_ = std::move(name); }

    // Every finite value at its 15 significant digits, smallest first.
    const QList<double>& sortedValues() const { return sortedValues_; }
    bool isEmpty() const { return sortedValues_.isEmpty(); }

    // What MakeDetailedTable counts, in the file's order; the window needs none of it.
    std::span<const double> loadedValues() const { return loadedValues_; }
    // What the values give whatever the classes, worked out once at the load
    // and shared by the group's copies.
    const ValueSummary& summary() const { return *summary_; }

private:
    QString name_;
    std::vector<double> loadedValues_;
    QList<double> sortedValues_;
    std::shared_ptr<const ValueSummary> summary_;
};

// Classes the window can draw: 1 to 40 of them, bounds apart at 15 digits.
struct Classes {
    double firstValue = 0;
    double classWidth = 0;
    int classCount = 0;
};

enum class ClassField { None, FirstValue, ClassWidth };

struct FieldReading {
    // Empty when the fields cannot be used; the window keeps its last drawing.
    std::optional<Classes> classes;
    // The field to mark, with classes empty.
    ClassField refusedField = ClassField::None;
    // The one line under the fields: why they cannot be used, or
    // 「最初の値より小さい資料が 3 個あります。」, or empty.
    QString line;
};

// Reads the fields as the main window reads its boxes (TextToNumber, with
// full-width forms) and checks them in this order: a first value that does not
// begin with a number (an empty field, a lone sign, letters) or is infinite;
// a first value above the largest value of every group; a width that is not a
// positive finite number (an empty width reads as 0); more than 40 classes;
// a bound that 15 digits cannot write whole, or that lies beyond the
// doubles (bounds that meet at 15 digits among them). The class count is the main
// window's ClassCountFor on the largest value of every group. Needs at least
// one value in the groups; without any, nothing is usable and the line is
// empty.
FieldReading ReadClassFields(QStringView firstValueText, QStringView classWidthText,
                             std::span<const ValueGroup> groups);

struct FieldTexts {
    QString firstValue;
    QString classWidth;
};

// Classes for the values of every group: the width from 1, 2 or 5 × 10^k
// whose class count, from the largest multiple of the width not above the
// smallest value, is nearest 1 + log2 n (Sturges; n the largest group's
// count), ties to more classes, and never above n. When every value is
// equal, that value and 10^-d for its d decimals (1 for a whole number).
// Empty texts when the groups hold no value.
FieldTexts SuggestClasses(std::span<const ValueGroup> groups);

// The fields for the main window's accepted run: its first value and width
// in their shortest 15-digit forms (0.1 + 0.2 gives 「0.3」).
FieldTexts FieldsOfRun(double firstValue, double classWidth);

// The fields kept when they give classes that hold every value of every group
// (after a group is added), otherwise SuggestClasses.
FieldTexts FieldsForGroups(const FieldTexts& current, std::span<const ValueGroup> groups);

enum class Step { Up, Down };

// The width's neighbour in 0.1, 0.2, 0.5, 1, 2, 5, 10, ... above or below it
// (3 goes up to 5 and down to 2). Empty for a width that is not positive.
std::optional<QString> SteppedClassWidth(QStringView classWidthText, Step step);

// The first value moved by one width, at 15 digits. Empty when either field
// cannot be used for it.
std::optional<QString> SteppedFirstValue(QStringView firstValueText, QStringView classWidthText,
                                         Step step);

// How many decimals 相対度数 and 累積相対度数 show: two, or "小数第3位まで".
enum class RelativeDecimals { Two, Three };

// How a class is written in the table, the copy and 中央値のある階級:
// 「140 ～ 145」, or as textbooks write it, 「140以上145未満」.
enum class ClassWriting { Tilde, Words };

struct ClassChoices {
    // Scores out of 100 in classes of 10 end in a class 「100 ～ 110」 that
    // holds the 100s alone; closed, they count into 「90以上100以下」. Only
    // where LastClassCanClose; elsewhere the classes stay as they are.
    bool closeLastClass = false;
    ClassWriting writing = ClassWriting::Tilde;
};

// Whether the largest value of every group lies on the last class's lower
// bound, at the 15 digits the bounds are compared at, with a class below
// it to take those values.
bool LastClassCanClose(const Classes& classes, std::span<const ValueGroup> groups);

// A class as written: its two ends and what stands between them, 「140」
// 「 ～ 」 「145」 or 「140以上」 「」 「145未満」. A closed last class ends in
// 「100以下」 in words, and in plain 「100」 beside 「～」, which the table's
// note explains.
struct ClassLabel {
    QString lower;
    QString between;
    QString upper;

    QString whole() const { return lower + between + upper; }
};

struct RepresentativeValue {
    // As the copy names the row, whatever the classes.
    QString name;
    QString text;
    // As the window names it: when some of the group's values lie outside
    // the classes, with how many values it uses (「中央値（資料の40個から）」,
    // 「中央値のある階級（度数分布表の26個から）」), otherwise the name.
    QString shownName;
};

// The representative values the graph can mark with a line, each with its
// own look there and its own check box.
enum class MarkedValue { Mean, Median, Mode };

struct ValueMarkerChoice {
    MarkedValue value = MarkedValue::Mean;
    // The check box's caption and the marker's label (「平均値」).
    QString label;
    // The check box's object name.
    QString objectName;
};

// In the order of their check boxes.
QList<ValueMarkerChoice> ValueMarkerChoices();

// Where a group's marker of one value stands: one place, or one per class
// for 最頻値 (every class with the largest 度数); none when the value is empty.
struct ValueMarker {
    MarkedValue value = MarkedValue::Mean;
    QString label;
    QList<double> places;
    // How the value at each place is written, as in the representative
    // values (「約 153.55」, a 最頻値's 階級値 「157.5」).
    QStringList texts;
};

// The five numbers of a group's box plot, as doubles.
struct GroupNumbers {
    double minimum = 0;
    double firstQuartile = 0;
    double median = 0;
    double thirdQuartile = 0;
    double maximum = 0;
};

// A column that every group has in the table, drawn and copied alike.
struct CountColumn {
    // Drawn over two lines, 「相対」 over 「度数」; copied as one, 「相対度数」.
    // No second line: the drawn heading's second line is the frequency unit,
    // which the copy leaves out.
    QString top;
    std::optional<QString> bottom;
    QString (*cell)(const GroupColumns& group, int classIndex);
    // In the 合計 row.
    QString (*total)(const GroupColumns& group);
};

// 度数, 相対度数, 累積度数 and 累積相対度数 for one group; with compared groups
// 累積度数 is left out to keep the table readable.
QList<CountColumn> CountColumns(bool compared);

// From three groups on, the teacher chooses each group's columns, so that
// eight groups' classes still fit; by default 度数 and 相対度数. With three
// groups or more the representative values stand in the box plots' table,
// not beside the frequency table.
inline constexpr int kGroupsChoosingColumns = 3;
struct ComparedColumnChoice {
    bool frequency = true;
    bool relative = true;
    bool cumulativeRelative = false;
};

// 「相対度数」: a column's heading as the copy writes it.
QString CopiedHeading(const CountColumn& column);

struct GroupColumns {
    QString name;
    // One entry per class.
    QList<int> frequencies;
    QStringList relativeFrequencies;
    QList<int> cumulativeFrequencies;
    QStringList cumulativeRelativeFrequencies;
    // 合計: the values in the classes. With none (every value of this group
    // below the first value) the relative cells are empty.
    int total = 0;
    // 「1.00」 or 「1.000」 under 相対度数 in the 合計 row.
    QString totalRelativeFrequency;
    // Whether the shown 相対度数 add up to totalRelativeFrequency; when not,
    // the window says "四捨五入しているため、相対度数の和が 1.00 にならないことがあります。".
    bool shownRelativeFrequenciesAddUp = true;
    // Whether every shown 累積相対度数 is the sum of the shown 相対度数 down
    // to its row (7 ÷ 31 shows 0.23 where the rounded ones add to 0.22).
    bool shownCumulativeAreSums = true;
    int belowFirstValue = 0;
    // In the window's order, from "資料の個数" to "四分位範囲". The values 「資料から」
    // and the quartiles use every value of the group, also those below the
    // first value; with d the most decimals among the group's own values, a
    // value is shown exactly when d + 1 decimals hold it, with d decimals at
    // least (「12.0」), otherwise as 「約 152.47」. "最頻値（度数分布表から）"
    // writes the 階級値 as the table does; "中央値のある階級" is the class that
    // holds the median of the values in the classes, written as the table
    // writes it (「150 ～ 155」). Without values in the classes the three that
    // read the table are empty. "最頻値（資料から）" writes at most three values
    // and how many there are (「152、155、160 など 8 個」), and
    // 「なし（どの値も2個ずつ）」 when every value is seen equally often.
    QList<RepresentativeValue> representativeValues;
    // In the order of ValueMarkerChoices.
    QList<ValueMarker> markers;
    GroupNumbers numbers;
};

struct DetailedTable {
    Classes classes;
    // One entry per class, bounds written in full with the decimals the first
    // value and the width need (「2.0」, 「2.5」), 階級値 exactly; where those
    // fixed digits would run past their reach, in the general form of the
    // representative values (「1E+300」, 「2.47032822920623E-323」).
    QStringList lowerBounds;
    QStringList upperBounds;
    QStringList classMarks;
    // classCount + 1 bounds and classCount 階級値, for the horizontal axis.
    QList<double> boundPositions;
    QList<double> classMarkPositions;
    RelativeDecimals relativeDecimals = RelativeDecimals::Two;
    // The last class holds its upper bound too; classes.classCount is then
    // one less than the fields gave, and the bounds end on that upper bound.
    bool lastClassClosed = false;
    ClassWriting classWriting = ClassWriting::Tilde;
    // One per class, in the chosen writing.
    QList<ClassLabel> classLabels;
    // The most decimals among the values of every group; a value worked out
    // from them is written with one more at most.
    int valueDecimals = 0;
    QList<GroupColumns> groups;
    // Whose columns are shown, from kGroupsChoosingColumns groups on.
    ComparedColumnChoice columnChoice;
};

// The columns each group shows in the table and the copy: CountColumns, or
// with three groups or more those chosen (度数 when none is).
QList<CountColumn> CountColumnsOf(const DetailedTable& table);

// Whether the representative values stand beside the table: with one or two
// groups.
inline bool ValuesBesideTable(const DetailedTable& table) {
    return table.groups.size() < kGroupsChoosingColumns;
}

// Every group counted into the same classes, as ReadClassFields gave them.
DetailedTable MakeDetailedTable(const Classes& classes, std::span<const ValueGroup> groups,
                                RelativeDecimals relativeDecimals,
                                const ClassChoices& classChoices = {});

// 「最後の階級は 100 をふくみます。」 for a closed last class, otherwise empty.
QString LastClassNote(const DetailedTable& table);

// The unit a heading of the copy is in: the variable's, the frequency's
// (both as the data file's header gives them), or none.
enum class CopiedUnit { None, Variable, Frequency };

// The table as the copies write it, cell by cell: the table's rows (with
// compared groups a row naming them first, then the heading row, the classes
// and the 合計 row), and the representative values' rows, a name and a
// value per group. The headings' units stand apart, for the copy that
// carries them.
struct CopiedTable {
    QList<QStringList> tableRows;
    qsizetype headingRow = 0;
    // One per cell of the heading row.
    QList<CopiedUnit> headingUnits;
    // A closed last class's note, after the 合計 row; empty without one.
    QString note;
    QList<QStringList> valueRows;
};

CopiedTable TableCopyCells(const DetailedTable& table);

// The table as tab-separated text, LF after every line: with one group the
// heading, the classes, the 合計 line, an empty line and one line per
// representative value; with two, a line naming the groups first, the
// columns 度数, 相対度数, 累積相対度数 per group, and a value column per group;
// with more, the chosen columns per group and no representative values.
// Classes written 「～」 take two columns, 以上 and 未満, which paste into a
// spreadsheet as numbers; in words one, 階級. A closed last class's note
// follows the 合計 line.
QString TableCopyText(const DetailedTable& table);

// A vertical axis from 0 to top in stepCount equal steps of 1, 2 or 5 ×
// 10^k, at most 10, with top at or above the tallest bar of every group drawn.
struct VerticalScale {
    double top = 1;
    double step = 1;
    int stepCount = 1;
    // stepCount + 1 labels from 0 up, with the step's decimals (「0.05」, 「0.10」).
    QStringList labels;
};

// For 度数: steps never below 1. Over the groups drawn, drawn[g] for each;
// every group when drawn is empty.
VerticalScale CountScale(const DetailedTable& table, const QList<bool>& drawn = {});
// For 相対度数 (度数 ÷ 合計 of each group).
VerticalScale RelativeScale(const DetailedTable& table, const QList<bool>& drawn = {});
