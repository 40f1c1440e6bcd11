#pragma once

#include <array>
#include <cstddef>
#include <QColor>

// How each compared group is drawn, in the graph and under it: apart by line
// style and vertex mark as well as by colour, so that neither a projector's
// washed-out colours, grey paper nor a pupil's colour vision decides which
// group is which. The first two are a blue and a vermilion that stay apart
// for red-green colour blindness; the others add hues that are no yellow and
// step in lightness, and every one is dark enough to read on the graph's
// yellow (3:1 at least).
struct GroupInk {
    enum class Vertex {
        Square,
        Triangle,
        Circle,
        Diamond,
        DownTriangle,
        Cross,
        HollowSquare,
        Plus
    };

    QColor line;
    // A box plot's box, light enough for the median line to stand out.
    QColor fill;
    // The frequency polygon's dashes: pixels on, off, on, off, the pattern
    // ending at the first 0; all 0 for a solid line.
    std::array<int, 4> dashes{};
    Vertex vertex = Vertex::Square;
    // A box plot's box crossed by slanted lines in the line's colour: printed
    // in grey, both boxes' fills come out alike.
    bool hatched = false;
};

inline constexpr std::size_t kGroupInkCount = 8;

// Every second box hatched, so that neighbours differ on grey paper too.
inline constexpr std::array<GroupInk, kGroupInkCount> kGroupInks{{
    {QColor(0x00, 0x68, 0xB0), QColor(0xC6, 0xDE, 0xF0), {}, GroupInk::Vertex::Square, false},
    {QColor(0xC8, 0x4E, 0x00), QColor(0xF6, 0xD3, 0xB8), {8, 4}, GroupInk::Vertex::Triangle, true},
    {QColor(0x00, 0xA0, 0xA0), QColor(0xD0, 0xEE, 0xEE), {2, 3}, GroupInk::Vertex::Circle, false},
    {QColor(0x7A, 0x3A, 0x9A),
     QColor(0xDE, 0xCE, 0xE6),
     {12, 3, 2, 3},
     GroupInk::Vertex::Diamond,
     true},
    {QColor(0x1A, 0x1A, 0x1A),
     QColor(0xC6, 0xC6, 0xC6),
     {16, 5},
     GroupInk::Vertex::DownTriangle,
     false},
    {QColor(0xE0, 0x40, 0x9A), QColor(0xF7, 0xCF, 0xE6), {4, 4}, GroupInk::Vertex::Cross, true},
    {QColor(0x16, 0x4A, 0x16),
     QColor(0xC5, 0xD2, 0xC5),
     {8, 3, 2, 3},
     GroupInk::Vertex::HollowSquare,
     false},
    {QColor(0x5A, 0x0A, 0x14), QColor(0xD6, 0xC2, 0xC4), {2, 6}, GroupInk::Vertex::Plus, true},
}};

inline constexpr const GroupInk& kFirstGroupInk = kGroupInks[0];
inline constexpr const GroupInk& kSecondGroupInk = kGroupInks[1];

// The ink of the group at this place in the window's order.
constexpr const GroupInk& InkOfGroup(std::size_t index) {
    return kGroupInks[index % kGroupInkCount];
}
