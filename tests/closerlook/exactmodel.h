#pragma once

#include <gmpxx.h>
#include <string>
#include <vector>

// An exact model of the closer-look numbers on GMP's rationals, for data whose
// every number is a short decimal (so that 15-digit rounding never moves a
// bound). It shares no code with the library and follows the textbook
// definitions, not the library's arithmetic:
// - class k holds first + k × width <= v < first + (k + 1) × width; its mark
//   (階級値) is the middle of its bounds; 相対度数 is its frequency over the
//   values counted into classes, 累積度数 and 累積相対度数 the running sums;
// - 資料の個数, 最大値, 最小値 and 範囲 (最大値 − 最小値) over all values;
// - 平均値（資料から） the sum of all values over their count; 平均値（度数分布表から）
//   the sum of mark × frequency over the values counted;
// - 中央値 of the sorted values: the middle one for an odd count, the mean of
//   the two middle ones for an even count; 中央値のある階級 is the class that
//   holds the median of the values counted;
// - 最頻値（度数分布表から） the marks of every class of the highest frequency;
//   最頻値（資料から） every value that occurs most often, in ascending order, or
//   none when each occurs once;
// - the quartiles: 第2四分位数 the median; 第1 and 第3 the medians of the lower
//   and the upper half, each of count / 2 (rounded down) values, so that for an
//   odd count the middle value belongs to neither half; one value is all three;
//   四分位範囲 is 第3 − 第1;
// - a closed last class: where the largest value is the last class's lower
//   bound and a class lies below it, that class is dropped and the one below
//   holds first + (n − 2) × width <= v <= first + (n − 1) × width;
// - a class written 「lower ～ upper」, or 「lower以上upper未満」 (以下 for a
//   closed one).
namespace model {

// 「-12.30」 exactly.
mpq_class Parse(const std::string& decimalText);

// The fewest decimals that write a terminating value exactly.
int DecimalsOf(const mpq_class& value);

// Rounded half away from zero, exactly that many decimals, no 「-0」.
std::string Fixed(const mpq_class& value, int decimals);

// As the representative values are shown, for values with at most d decimals.
std::string Shown(const mpq_class& value, int d);

struct Classes {
    bool closeLast = false;
    bool inWords = false;
};

struct Table {
    int classCount = 0;
    bool lastClosed = false;
    std::vector<std::string> lower, upper, marks, labels;
    std::vector<int> frequencies, cumulative;
    std::vector<std::string> relative, cumulativeRelative;
    int total = 0;
    bool relativeAddUp = true;
    int belowFirst = 0;
    // name, text, in the window's order.
    std::vector<std::pair<std::string, std::string>> values;
};

struct Quartiles {
    mpq_class q1, q2, q3;
};

Quartiles QuartilesOf(std::vector<mpq_class> values);

// Classes from first by width up to the one that holds the largest value, or
// classCount of them when another group shares the classes; relativeDecimals
// 2 or 3; values shown by their own most decimals, or shownDecimals.
Table Build(const std::vector<std::string>& valueTexts, const std::string& firstText,
            const std::string& widthText, int relativeDecimals, int classCount = 0,
            int shownDecimals = -1, Classes classes = {});

// The 累積相対度数折れ線 of a table: the corners (bound, share of the counted
// values below it) and, as a ruler on the drawing reads them, the leftmost
// place where the polygon reaches 1/4, 1/2 and 3/4. Needs a total above 0.
struct Polygon {
    std::vector<mpq_class> bounds, levels;
    std::vector<mpq_class> read;
};

Polygon PolygonOf(const Table& table);

} // namespace model
