#pragma once

#include <array>
#include <cstddef>
#include <QColor>

// How each compared group is drawn, in the graph and under it: apart by line
// style and vertex mark as well as by colour, so that neither a projector's
// washed-out colours nor a pupil's colour vision decides which group is
// which. The two hues are a blue and a vermilion that stay apart for red-green
// colour blindness, each dark enough to read on the graph's yellow.
struct GroupInk {
    enum class Vertex { Square, Triangle };

    QColor line;
    // A box plot's box, light enough for the median line to stand out.
    QColor fill;
    // The frequency polygon's dashes: pixels on, then off; 0 on for a solid line.
    int dashOn = 0;
    int dashOff = 0;
    Vertex vertex = Vertex::Square;
    // A box plot's box crossed by slanted lines in the line's colour: printed
    // in grey, both boxes' fills come out alike.
    bool hatched = false;
};

inline constexpr GroupInk kFirstGroupInk{
    QColor(0x00, 0x68, 0xB0), QColor(0xC6, 0xDE, 0xF0), 0, 0, GroupInk::Vertex::Square, false};
inline constexpr GroupInk kSecondGroupInk{
    QColor(0xC8, 0x4E, 0x00), QColor(0xF6, 0xD3, 0xB8), 8, 4, GroupInk::Vertex::Triangle, true};

// The ink of the group at this place in the window's order; the first one's for any
// beyond the second.
constexpr const GroupInk& InkOfGroup(std::size_t index) {
    return index == 1 ? kSecondGroupInk : kFirstGroupInk;
}
