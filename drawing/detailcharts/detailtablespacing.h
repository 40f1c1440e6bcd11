#pragma once

#include "inkgap.h"

#include <QColor>

// The spacing of the detail table's blocks, shared by its measuring, its
// size search and its writing.
namespace detailtable {

inline const QColor kRuleColor(0x40, 0x40, 0x40);

// From the picture's edge, and between the table and the values.
inline constexpr double kEdge = 6;
inline constexpr double kLeastEdge = 2;
inline constexpr double kBlockGap = 16;
// Between a text's ink and a rule: the least gap with the replay margin.
inline constexpr double kRuleGap = kLayoutGap;
inline constexpr double kCellPad = 6;

} // namespace detailtable
