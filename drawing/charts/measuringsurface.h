#pragma once

#include "surfaceoperations.h"

#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QString>

// Passes a drawing's calls on to its surface and keeps the text state they
// leave there, so that the drawing can ask where a text's ink would land at
// any position and stretch without moving the text position. A stretch or a
// size can only be measured by setting it, so the ones a drawing tries reach
// the surface as operations; every answer is kept, and the text stays at the
// stretch the drawing draws with, 100 unless it condenses.
class MeasuringSurface final : public SurfaceOperations {
public:
    explicit MeasuringSurface(SurfaceOperations& surface);

    void Clear() override;
    void DrawLine(double x, double y, double dx, double dy, QColor color) override;
    void FillBox(double x, double y, double dx, double dy) override;
    void SetTextPosition(double x, double y) override;
    void SetFontSize(double points) override;
    void SetForeColor(QColor color) override;
    void SetTextStretch(int percent) override;
    // Draws at the drawing stretch, whatever stretch was measured last.
    void DrawText(const QString& text) override;
    QRectF TextInkBounds(const QString& text) override;

    // The ink of text with its line box at position, at the current size and
    // the given stretch; empty for a text without ink.
    QRectF inkAt(const QString& text, QPointF position, int percent = 100);

    // Texts that follow are drawn at percent until the drawing goes back to
    // 100. Takes effect on the surface at the next text.
    void setDrawingStretch(int percent);
    // One condensed text, back to 100 right after it.
    void drawCondensed(const QString& text, int percent);
    // Puts the surface back to 100, as every drawing leaves it.
    void finishCondensing();

    double fontSize() const { return points_; }

private:
    struct InkKey {
        double points = 0;
        int stretch = 100;
        QString text;
        friend bool operator==(const InkKey&, const InkKey&) = default;
        friend size_t qHash(const InkKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.points, key.stretch, key.text);
        }
    };

    void useStretch(int percent);

    SurfaceOperations& surface_;
    QPointF position_;
    double points_ = 0;
    // What the surface has now, and what the drawing draws with.
    int stretch_ = 100;
    int drawingStretch_ = 100;
    // Keyed by size, stretch and text; relative to the text position.
    QHash<InkKey, QRectF> inks_;
};
