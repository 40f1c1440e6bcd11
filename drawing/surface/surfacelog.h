#pragma once

#include "surfaceoperations.h"

#include <QColor>
#include <QString>
#include <variant>
#include <vector>

// The operations of the drawing a surface shows now, kept so that the same
// drawing can be carried out again on another device at another scale. The
// drawings' own decisions arrive as operations, so a replay never measures.
//
// A new operation of the vocabulary is one more struct in Operation and one
// more case in replay().
class SurfaceLog {
public:
    struct Clear {};
    struct DrawLine {
        double x, y, dx, dy;
        QColor color;
    };
    struct FillBox {
        double x, y, dx, dy;
    };
    struct SetTextPosition {
        double x, y;
    };
    struct SetFontSize {
        double points;
    };
    struct SetForeColor {
        QColor color;
    };
    struct SetTextStretch {
        int percent;
    };
    struct DrawText {
        QString text;
    };
    using Operation = std::variant<Clear, DrawLine, FillBox, SetTextPosition, SetFontSize,
                                   SetForeColor, SetTextStretch, DrawText>;

    // The fore colour and font size in force before the first operation; the
    // stretch starts at 100.
    SurfaceLog(QColor foreColor, double fontPoints);

    // A Clear forgets everything before it but the fore colour, font size and
    // stretch, which carry over from one drawing to the next.
    void record(Operation operation);
    // Starts with the fore colour, font size, stretch and Clear the drawing
    // began with.
    void replay(SurfaceOperations& target) const;

    // The operations since the last Clear, that Clear excluded.
    const std::vector<Operation>& operations() const { return operations_; }

private:
    struct Settings {
        QColor foreColor;
        double fontPoints;
        int textStretch;
    };
    // Those the drawing began with, and those in force now.
    Settings start_;
    Settings current_;
    std::vector<Operation> operations_;
};
