#pragma once

#include <string>

// The header line's four labels, worked out step by step: the line splits at
// its first space and then at its first full-width space, each half at its
// first "(" and then at its first "（". Positions count from 1, 0 stands for
// "not found", and each split overwrites what the one before it wrote; within
// a half, the full-width split cuts what the half-width one left, at the
// position it found before that cut.
struct ModelLabels {
    std::u16string variableName;
    std::u16string variableUnit;
    std::u16string frequencyLabel;
    std::u16string frequencyUnit;
};

ModelLabels SplitHeaderModel(const std::u16string& line);
