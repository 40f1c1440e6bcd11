#pragma once

#include <QColor>
#include <QString>

// The drawing vocabulary the table and the histogram are written in. Both
// drawings are plain sequences of these calls; they never read pixels back.
// Coordinates are logical pixels of the drawing area, y downwards. Where a
// text's ink would land is asked of a TextInkQuery, never of a surface.
class SurfaceOperations {
public:
    virtual ~SurfaceOperations() = default;

    // Fills the image with the background colour; the text position becomes
    // (0, 0). The font size and the text stretch stay as they are.
    virtual void Clear() = 0;
    // A one-pixel line from (x, y) to (x + dx, y + dy).
    virtual void DrawLine(double x, double y, double dx, double dy, QColor color) = 0;
    // Fills the box with corners (x, y) and (x + dx, y + dy), edges included,
    // in the fore colour; dx and dy may be negative.
    virtual void FillBox(double x, double y, double dx, double dy) = 0;
    virtual void SetTextPosition(double x, double y) = 0;
    virtual void SetFontSize(double points) = 0;
    virtual void SetForeColor(QColor color) = 0;
    // Condenses the following texts horizontally to percent of their width,
    // from each text's left edge, at the same height and position; 100 is
    // the face as it is. A drawing that condenses a text sets 100 again
    // after it, so every drawing starts at 100.
    virtual void SetTextStretch(int percent) = 0;
    // One line of text, top-left of its line box at the text position, on a
    // transparent background.
    virtual void DrawText(const QString& text) = 0;

protected:
    SurfaceOperations() = default;
    SurfaceOperations(const SurfaceOperations&) = default;
    SurfaceOperations& operator=(const SurfaceOperations&) = default;
};
