#pragma once

#include <gmpxx.h>
#include <string>
#include <vector>

// An exact model of the closer-look numbers, written from the rules alone with
// GMP's rationals, for data whose every number is a short decimal (so that
// 15-digit rounding never moves a bound). It shares no code with the library.
namespace model {

// 「-12.30」 exactly.
mpq_class Parse(const std::string& decimalText);

// The fewest decimals that write a terminating value exactly.
int DecimalsOf(const mpq_class& value);

// Rounded half away from zero, exactly that many decimals, no 「-0」.
std::string Fixed(const mpq_class& value, int decimals);

// As the representative values are shown, for values with at most d decimals.
std::string Shown(const mpq_class& value, int d);

struct Table {
    int classCount = 0;
    std::vector<std::string> lower, upper, marks;
    std::vector<int> frequencies, cumulative;
    std::vector<std::string> relative, cumulativeRelative;
    int total = 0;
    bool relativeAddUp = true;
    // Every row's shown 累積相対度数 the sum of the shown 相対度数 down to it.
    bool cumulativeAreSums = true;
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
            int shownDecimals = -1);

} // namespace model
