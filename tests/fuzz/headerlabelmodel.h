#pragma once

#include <string>

// The header line's four labels, worked out step by step from the written
// rules: positions count from 1, 0 stands for "not found", and each step
// overwrites what the one before it wrote, exactly in the written order.
struct ModelLabels {
    std::u16string variableName;
    std::u16string variableUnit;
    std::u16string frequencyLabel;
    std::u16string frequencyUnit;
};

ModelLabels SplitHeaderModel(const std::u16string& line);
