#include "headerlabelmodel.h"

namespace {

// Position of the first c in text, counting from 1; 0 when c does not occur.
std::size_t PositionOf(const std::u16string& text, char16_t c) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == c)
            return i + 1;
    return 0;
}

// The first k - 1 characters; all of them when the text is shorter.
std::u16string Before(const std::u16string& text, std::size_t k) {
    std::u16string part;
    for (std::size_t i = 1; i < k && i <= text.size(); ++i)
        part += text[i - 1];
    return part;
}

// The characters from the k-th to the end; none when k lies beyond the end.
std::u16string From(const std::u16string& text, std::size_t k) {
    std::u16string part;
    for (std::size_t i = k; i >= 1 && i <= text.size(); ++i)
        part += text[i - 1];
    return part;
}

const std::u16string kEmptyUnit = u"\uFF08\u3000\uFF09";
const std::u16string kDefaultSecondHalf = u"\u5EA6\u6570\uFF08\u3000\uFF09";

// Steps 2 and 3: name and unit of one half.
void SplitUnit(std::u16string& name, std::u16string& unit) {
    const std::u16string s = name;
    const std::size_t a = PositionOf(s, u'(');
    const std::size_t b = PositionOf(s, u'\uFF08');
    if (a > 0) {
        unit = From(s, a);
        name = Before(s, a);
    }
    if (b > 0) {
        const std::u16string current = name;
        unit = From(current, b);
        name = Before(current, b);
    }
    if (a == 0 && b == 0) {
        unit = kEmptyUnit;
        name = s;
    }
}

} // namespace

ModelLabels SplitHeaderModel(const std::u16string& line) {
    ModelLabels labels;
    const std::size_t p = PositionOf(line, u' ');
    const std::size_t q = PositionOf(line, u'\u3000');
    if (p > 0) {
        labels.variableName = Before(line, p);
        labels.frequencyLabel = From(line, p + 1);
    }
    if (q > 0) {
        labels.variableName = Before(line, q);
        labels.frequencyLabel = From(line, q + 1);
    }
    if (p == 0 && q == 0) {
        labels.variableName = line;
        labels.frequencyLabel = kDefaultSecondHalf;
    }
    SplitUnit(labels.variableName, labels.variableUnit);
    SplitUnit(labels.frequencyLabel, labels.frequencyUnit);
    return labels;
}
