#pragma once

#include <QString>

class SamplingPopulation;
struct SampleRun;

// The run as tab-separated text for a spreadsheet, LF after every line: the
// population (its name, 資料の個数 and 母集団の平均値, or with a threshold its
// 「160 以上の割合」), the size, count and seed, an empty line, a heading, and
// one line per sample: its number, its 標本の平均値 (or 割合) and its values in
// the order drawn, separated by single spaces. Numbers never carry 「約」.
QString SampleCopyText(const SamplingPopulation& population, const SampleRun& run);
