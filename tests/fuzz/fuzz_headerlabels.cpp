// The header line's four labels against a model that works them out step by step.
//
// Input: one character per byte from a small alphabet of the characters that
// matter (both spaces, both opening parentheses, halves of a surrogate pair
// and ordinary letters), or, after a byte from 0xF0 up, the next two bytes as
// any UTF-16 code unit.

#include "analysisstate.h"
#include "fuzzcheck.h"
#include "headerlabelmodel.h"
#include "headerlabels.h"

#include <array>
#include <cstdint>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<char16_t, 16> kAlphabet = {
    u' ',  u'\u3000', u'(',      u')',      u'\uFF08',        u'\uFF09',
    u'a',  u'\u5EA6', u'\u6C17', u'1',      char16_t(0xD842), char16_t(0xDFB7),
    u'\t', u'.',      u'\u2103', u'\uFFFD',
};

std::u16string HeaderFrom(const std::uint8_t* data, std::size_t size) {
    std::u16string line;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] >= 0xF0 && i + 2 < size) {
            line += char16_t(data[i + 1] | data[i + 2] << 8);
            i += 2;
        } else {
            line += kAlphabet[data[i] % kAlphabet.size()];
        }
    }
    return line;
}

// Unit by unit: fromUtf16 would read a leading U+FFFE as a byte-order mark.
QString FromModel(const std::u16string& text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

bool IsValidUtf16(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate()) {
            if (i + 1 == text.size() || !text[i + 1].isLowSurrogate())
                return false;
            ++i;
        } else if (text[i].isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string line = HeaderFrom(data, size);
    const QString header = FromModel(line);
    const HeaderLabels labels = SplitHeaderLine(header);
    const ModelLabels model = SplitHeaderModel(line);
    const HeaderLabels expected{FromModel(model.variableName), FromModel(model.variableUnit),
                                FromModel(model.frequencyLabel), FromModel(model.frequencyUnit)};
    const auto detail = [&] {
        return u"header "_s + Visible(header) + u"\ngot      "_s + Visible(labels.VariableName) +
               u" "_s + Visible(labels.VariableUnit) + u" "_s + Visible(labels.FrequencyLabel) +
               u" "_s + Visible(labels.FrequencyUnit) + u"\nexpected "_s +
               Visible(expected.VariableName) + u" "_s + Visible(expected.VariableUnit) + u" "_s +
               Visible(expected.FrequencyLabel) + u" "_s + Visible(expected.FrequencyUnit);
    };
    Require(labels == expected, "the header splits as its rules say", detail);

    // No cut falls inside a surrogate pair.
    if (IsValidUtf16(header)) {
        Require(IsValidUtf16(labels.VariableName) && IsValidUtf16(labels.VariableUnit) &&
                    IsValidUtf16(labels.FrequencyLabel) && IsValidUtf16(labels.FrequencyUnit),
                "labels of a valid header are valid text", detail);
    }

    // The state's labels are the same four, whatever an earlier split left.
    AnalysisState state;
    state.VariableName = u"old"_s;
    state.FrequencyUnit = u"(old)"_s;
    state.DataLines[0] = header;
    SplitHeaderLabels(state);
    Require(state.VariableName == labels.VariableName &&
                state.VariableUnit == labels.VariableUnit &&
                state.FrequencyLabel == labels.FrequencyLabel &&
                state.FrequencyUnit == labels.FrequencyUnit,
            "SplitHeaderLabels writes the four labels of line 0", detail);
    return 0;
}
