/*
 * Turns decimal texts into a frequency table and its summary statistics using exact GMP rationals,
 * so rounding happens only when a number becomes text. Build parses the texts, sorts the values,
 * lays out the classes, counts into them and then derives the shares, means, medians, modes and
 * quartiles, with Fixed and Shown producing the output strings. PolygonOf works from a finished
 * Table: it parses the bounds back from their texts and interpolates on the cumulative counts.
 * Both need at least one value to fall in a class, since the total is a divisor.
 */
#include "exactmodel.h"

#include <algorithm>
#include <map>

namespace model {

namespace {

mpz_class TenTo(int n) {
    mpz_class p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// Relies on v being in lowest terms: 4/2 left unreduced would not count as whole.
bool IsWhole(const mpq_class& v) {
    return v.get_den() == 1;
}

// Rounds towards minus infinity, so -1/2 gives -1, not 0.
mpz_class FloorQ(const mpq_class& v) {
    mpz_class q;
    mpz_fdiv_q(q.get_mpz_t(), v.get_num_mpz_t(), v.get_den_mpz_t());
    return q;
}

// The median of positions [from, from + count) of the sorted values, by the
// 1-based middle position(s).
mpq_class MedianAt(const std::vector<mpq_class>& s, std::size_t from, std::size_t count) {
    // These are 0-based indexes that coincide for an odd count: with from = 0, a count of 5 gives
    // 2 and 2, a count of 4 gives 1 and 2. The count must be at least 1, or the unsigned
    // subtraction wraps.
    const std::size_t low = from + (count + 1) / 2 - 1;
    const std::size_t high = from + count / 2;
    mpq_class m = (s[low] + s[high]) / 2;
    m.canonicalize();
    return m;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i)
        joined += (i ? "、" : "") + parts[i];
    return joined;
}

} // namespace

// Collects all digits as one integer and divides by a power of ten: "-12.30" becomes -1230/100,
// then -123/10. Expects only a leading minus, digits and a point.
mpq_class Parse(const std::string& text) {
    bool negative = false;
    std::size_t i = 0;
    if (text[i] == '-') {
        negative = true;
        ++i;
    }
    mpz_class digits = 0;
    int decimals = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        digits = digits * 10 + (text[i] - '0');
        if (point)
            ++decimals;
    }
    mpq_class v(negative ? mpz_class(-digits) : digits, TenTo(decimals));
    // GMP's two-part constructor does not reduce, while its comparisons and arithmetic expect
    // lowest terms.
    v.canonicalize();
    return v;
}

// Tries 0, 1, 2... places until the scaled value is whole: 1/8 gives 3. A value such as 1/3 would
// never end the loop, so callers must pass terminating decimals.
int DecimalsOf(const mpq_class& value) {
    int d = 0;
    while (!IsWhole(mpq_class(value * TenTo(d))))
        ++d;
    return d;
}

std::string Fixed(const mpq_class& value, int decimals) {
    // Working on the magnitude makes floor(x + 1/2) round halves away from zero: -2.5 at 0
    // decimals becomes 3 and gets its sign back below.
    mpq_class scaled = abs(value) * TenTo(decimals);
    mpz_class n = FloorQ(scaled + mpq_class(1, 2));
    std::string digits = n.get_str();
    const auto places = static_cast<std::size_t>(decimals);
    // Guarantees a digit before the point: 0.05 at 2 decimals has the digits "5", padded to "005"
    // and split into "0.05".
    if (digits.size() < places + 1)
        digits.insert(0, places + 1 - digits.size(), '0');
    // Appended piece by piece: GCC 12 at -O2 takes an insert or "-" + s for
    // an overlapping copy.
    std::string s;
    if (value < 0 && n != 0)
        s += '-';
    s.append(digits, 0, digits.size() - places);
    if (places > 0) {
        s += '.';
        s.append(digits, digits.size() - places, places);
    }
    return s;
}

// One decimal beyond d is allowed. With d = 0, 5/2 is shown exactly as 2.5, while 7/3 becomes "約
// 2.3". The check also ensures that DecimalsOf only gets values that terminate.
std::string Shown(const mpq_class& value, int d) {
    if (IsWhole(mpq_class(value * TenTo(d + 1))))
        return Fixed(value, DecimalsOf(value));
    return "約 " + Fixed(value, d + 1);
}

Quartiles QuartilesOf(std::vector<mpq_class> s) {
    std::sort(s.begin(), s.end());
    const std::size_t n = s.size();
    // A single value would make both halves empty, which MedianAt cannot take.
    if (n == 1)
        return {s[0], s[0], s[0]};
    const std::size_t half = n / 2;
    return {MedianAt(s, 0, half), MedianAt(s, 0, n), MedianAt(s, n - half, half)};
}

Table Build(const std::vector<std::string>& valueTexts, const std::string& firstText,
            const std::string& widthText, int relativeDecimals, int classCount, int shownDecimals,
            Classes classes) {
    std::vector<mpq_class> values;
    int d = 0;
    for (const std::string& t : valueTexts) {
        values.push_back(Parse(t));
        d = std::max(d, DecimalsOf(values.back()));
    }
    if (shownDecimals >= 0)
        d = shownDecimals;
    std::sort(values.begin(), values.end());
    const mpq_class first = Parse(firstText);
    const mpq_class width = Parse(widthText);
    // These refer into the vector, so values must not be reordered or resized from here on.
    const mpq_class& smallest = values.front();
    const mpq_class& largest = values.back();

    Table t;
    mpq_class span = (largest - first) / width;
    // The + 1 gives a largest value lying exactly on a bound a class of its own: from 0 by 5 with
    // largest 20, the span is 4 and there are 5 classes. Closing the last class then drops the
    // fifth and lets 15 to 20 include 20.
    t.classCount = classCount > 0 ? classCount : static_cast<int>(FloorQ(span).get_si()) + 1;
    t.lastClosed =
        classes.closeLast && t.classCount >= 2 && largest == first + width * (t.classCount - 1);
    if (t.lastClosed)
        --t.classCount;
    // Whether v lies in class k.
    const auto holds = [&](const std::vector<mpq_class>& b, int k, const mpq_class& v) {
        const bool closedEnd = t.lastClosed && k == t.classCount - 1;
        return b[k] <= v && (v < b[k + 1] || (closedEnd && v == b[k + 1]));
    };
    const int boundDecimals = std::max(DecimalsOf(first), DecimalsOf(width));
    std::vector<mpq_class> bounds, marks;
    for (int k = 0; k <= t.classCount; ++k)
        bounds.push_back(first + width * k);
    int markDecimals = 0;
    for (int k = 0; k < t.classCount; ++k) {
        mpq_class m = (bounds[k] + bounds[k + 1]) / 2;
        m.canonicalize();
        marks.push_back(m);
        markDecimals = std::max(markDecimals, DecimalsOf(m));
    }
    // Values below first, or past the end when classCount is given, land in no class and stay out
    // of this list and of the total.
    std::vector<mpq_class> counted;
    for (int k = 0; k < t.classCount; ++k) {
        t.lower.push_back(Fixed(bounds[k], boundDecimals));
        t.upper.push_back(Fixed(bounds[k + 1], boundDecimals));
        t.marks.push_back(Fixed(marks[k], markDecimals));
        const bool closedEnd = t.lastClosed && k == t.classCount - 1;
        t.labels.push_back(classes.inWords
                               ? t.lower[k] + "以上" + t.upper[k] + (closedEnd ? "以下" : "未満")
                               : t.lower[k] + " ～ " + t.upper[k]);
        int f = 0;
        for (const mpq_class& v : values) {
            if (holds(bounds, k, v)) {
                ++f;
                counted.push_back(v);
            }
        }
        t.frequencies.push_back(f);
        t.total += f;
        t.cumulative.push_back(t.total);
    }
    for (const mpq_class& v : values)
        t.belowFirst += v < first ? 1 : 0;

    mpz_class shownSum = 0;
    const mpz_class scale = TenTo(relativeDecimals);
    for (int k = 0; k < t.classCount; ++k) {
        const mpq_class r(t.frequencies[k], t.total);
        t.relative.push_back(Fixed(r, relativeDecimals));
        // Adds the shares as rounded, in units of the last decimal: three classes of 1/3 at 2
        // decimals give 33 + 33 + 33 = 99, not 100, so relativeAddUp is false.
        shownSum += FloorQ(r * scale + mpq_class(1, 2));
        t.cumulativeRelative.push_back(
            Fixed(mpq_class(t.cumulative[k], t.total), relativeDecimals));
    }
    t.relativeAddUp = shownSum == scale;

    mpq_class sum = 0;
    for (const mpq_class& v : values)
        sum += v;
    mpq_class tableSum = 0;
    for (int k = 0; k < t.classCount; ++k)
        tableSum += marks[k] * t.frequencies[k];
    const Quartiles q = QuartilesOf(values);

    std::sort(counted.begin(), counted.end());
    // An even count can put this median in an empty class: 1 and 11 in classes of width 5 from 0
    // give 6, in the class from 5 to 10.
    const mpq_class countedMedian = MedianAt(counted, 0, counted.size());
    std::string medianClass;
    for (int k = 0; k < t.classCount; ++k) {
        if (holds(bounds, k, countedMedian))
            medianClass = t.labels[k];
    }
    const int most = *std::max_element(t.frequencies.begin(), t.frequencies.end());
    std::vector<std::string> tableModes;
    for (int k = 0; k < t.classCount; ++k) {
        if (t.frequencies[k] == most)
            tableModes.push_back(t.marks[k]);
    }
    // The map iterates in ascending order, which orders the modes.
    std::map<mpq_class, int> tally;
    int repeat = 0;
    for (const mpq_class& v : values)
        repeat = std::max(repeat, ++tally[v]);
    std::vector<std::string> valueModes;
    for (const auto& [v, count] : tally) {
        if (count == repeat)
            valueModes.push_back(Shown(v, d));
    }

    const mpq_class n(static_cast<long>(values.size()));
    t.values = {
        {"資料の個数", std::to_string(values.size())},
        {"最大値", Shown(largest, d)},
        {"最小値", Shown(smallest, d)},
        {"範囲", Shown(largest - smallest, d)},
        {"平均値（資料から）", Shown(sum / n, d)},
        {"平均値（度数分布表から）", Shown(tableSum / t.total, d)},
        {"中央値（資料から）", Shown(q.q2, d)},
        {"中央値のある階級", medianClass},
        {"最頻値（度数分布表から）", Join(tableModes)},
        {"最頻値（資料から）", repeat == 1 ? "なし（どの値も1個ずつ）" : Join(valueModes)},
        {"第1四分位数", Shown(q.q1, d)},
        {"第2四分位数（中央値）", Shown(q.q2, d)},
        {"第3四分位数", Shown(q.q3, d)},
        {"四分位範囲", Shown(q.q3 - q.q1, d)},
    };
    return t;
}

Polygon PolygonOf(const Table& t) {
    Polygon p;
    for (int k = 0; k < t.classCount; ++k)
        p.bounds.push_back(Parse(t.lower[k]));
    p.bounds.push_back(Parse(t.upper.back()));
    p.levels.push_back(0);
    for (int k = 0; k < t.classCount; ++k)
        p.levels.push_back(mpq_class(t.cumulative[k], t.total));
    // Equal shares must compare equal to the quarter levels below, so 2/4 has to be reduced to
    // 1/2.
    for (auto& level : p.levels)
        level.canonicalize();
    // Every rising segment that spans the level gives a place on it; the
    // smallest is where the polygon first gets there.
    for (const int quarters : {1, 2, 3}) {
        const mpq_class level(quarters, 4);
        bool found = false;
        mpq_class leftmost;
        for (std::size_t k = 0; k + 1 < p.bounds.size(); ++k) {
            const mpq_class& y0 = p.levels[k];
            const mpq_class& y1 = p.levels[k + 1];
            // Skipping flat segments also avoids dividing by zero below.
            if (y1 == y0 || level < y0 || level > y1)
                continue;
            // Linear interpolation: between (10, 1/5) and (20, 3/5), level 1/2 is reached at 10 +
            // 3/10 × 10 / (2/5) = 17.5.
            mpq_class x = p.bounds[k] + (level - y0) * (p.bounds[k + 1] - p.bounds[k]) / (y1 - y0);
            x.canonicalize();
            if (!found || x < leftmost)
                leftmost = x;
            found = true;
        }
        p.read.push_back(leftmost);
    }
    return p;
}

} // namespace model
