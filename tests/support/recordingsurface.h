#pragma once

#include "surfaceoperations.h"
#include "textinkquery.h"

#include <functional>
#include <QColor>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QString>
#include <QStringList>

// Remembers every drawing call instead of painting it, in order, and also
// where each text would land (the position, size, colour and stretch in force
// when it was drawn), so a test can say "「2.0 ～ 2.5」 at (30, 85.5)", and
// where its ink lies by the same query the drawings lay themselves out with.
class RecordingSurface final : public SurfaceOperations {
public:
    enum class Kind {
        Clear,
        DrawLine,
        FillBox,
        SetTextPosition,
        SetFontSize,
        SetForeColor,
        SetTextStretch,
        DrawText
    };

    struct Call {
        Kind kind = Kind::Clear;
        // DrawLine and FillBox: x, y, dx, dy; SetTextPosition: x, y;
        // SetFontSize: the points in x; SetTextStretch: the percent in x.
        double x = 0, y = 0, dx = 0, dy = 0;
        QColor color;
        QString text;
        friend bool operator==(const Call&, const Call&) = default;
    };

    struct PlacedText {
        QPointF position;
        double points = 0;
        QColor color;
        QString text;
        int stretch = 100;
        friend bool operator==(const PlacedText&, const PlacedText&) = default;
    };

    explicit RecordingSurface(QColor foreColor = Qt::black, double fontPoints = 0)
        : foreColor_(foreColor)
        , points_(fontPoints) {}

    void Clear() override {
        calls.append(call(Kind::Clear));
        position_ = {};
        if (whenCleared)
            whenCleared();
    }
    void DrawLine(double x, double y, double dx, double dy, QColor color) override {
        calls.append(call(Kind::DrawLine, x, y, dx, dy, color));
    }
    void FillBox(double x, double y, double dx, double dy) override {
        calls.append(call(Kind::FillBox, x, y, dx, dy, foreColor_));
    }
    void SetTextPosition(double x, double y) override {
        calls.append(call(Kind::SetTextPosition, x, y));
        position_ = {x, y};
    }
    void SetFontSize(double points) override {
        calls.append(call(Kind::SetFontSize, points));
        points_ = points;
    }
    void SetForeColor(QColor color) override {
        calls.append(call(Kind::SetForeColor, 0, 0, 0, 0, color));
        foreColor_ = color;
    }
    void SetTextStretch(int percent) override {
        calls.append(call(Kind::SetTextStretch, percent));
        stretch_ = percent;
    }
    void DrawText(const QString& text) override {
        calls.append(call(Kind::DrawText, 0, 0, 0, 0, {}, text));
        texts.append({position_, points_, foreColor_, text, stretch_});
    }
    // Where the ink of a drawn text lies.
    QRectF inkBounds(const PlacedText& placed) {
        const QRectF ink = query_.ink(placed.text, placed.points, placed.stretch);
        return ink.isEmpty() ? ink : ink.translated(placed.position);
    }

    // The calls as lines such as "DrawLine 10 11 310 0 #030000", so that a
    // failed comparison shows the first call that differs.
    QStringList log() const {
        QStringList lines;
        for (const Call& call : calls)
            lines.append(describe(call));
        return lines;
    }

    QList<Call> callsOf(Kind kind) const {
        QList<Call> found;
        for (const Call& call : calls)
            if (call.kind == kind)
                found.append(call);
        return found;
    }

    // The texts of the drawing on the surface now: those since the last Clear.
    QStringList textsSinceClear() const {
        QStringList strings;
        for (const Call& call : calls) {
            if (call.kind == Kind::Clear)
                strings.clear();
            else if (call.kind == Kind::DrawText)
                strings.append(call.text);
        }
        return strings;
    }

    QStringList textStrings() const {
        QStringList strings;
        for (const PlacedText& placed : texts)
            strings.append(placed.text);
        return strings;
    }

    void reset() {
        calls.clear();
        texts.clear();
    }

    static QString number(double value) {
        // -0 and 0 draw the same; the shortest form keeps 315.5 readable.
        return QLocale::c().toString(value == 0 ? 0.0 : value, 'g', QLocale::FloatingPointShortest);
    }

    static QString describe(const Call& call) {
        using namespace Qt::StringLiterals;
        const auto numbers = [](std::initializer_list<double> values) {
            QStringList parts;
            for (double v : values)
                parts.append(number(v));
            return parts.join(u' ');
        };
        const QString colour = call.color.name().toUpper();
        switch (call.kind) {
        case Kind::Clear:
            return u"Clear"_s;
        case Kind::DrawLine:
            return u"DrawLine "_s + numbers({call.x, call.y, call.dx, call.dy}) + u' ' + colour;
        case Kind::FillBox:
            return u"FillBox "_s + numbers({call.x, call.y, call.dx, call.dy}) + u' ' + colour;
        case Kind::SetTextPosition:
            return u"SetTextPosition "_s + numbers({call.x, call.y});
        case Kind::SetFontSize:
            return u"SetFontSize "_s + number(call.x);
        case Kind::SetForeColor:
            return u"SetForeColor "_s + colour;
        case Kind::SetTextStretch:
            return u"SetTextStretch "_s + number(call.x);
        case Kind::DrawText:
            return u"DrawText "_s + call.text;
        }
        return {};
    }

    QList<Call> calls;
    QList<PlacedText> texts;
    // Runs on every Clear, so that a test can see the order in which the
    // drawings of several surfaces began.
    std::function<void()> whenCleared;

private:
    static Call call(Kind kind, double x = 0, double y = 0, double dx = 0, double dy = 0,
                     QColor color = {}, const QString& text = {}) {
        Call made;
        made.kind = kind;
        made.x = x;
        made.y = y;
        made.dx = dx;
        made.dy = dy;
        made.color = color;
        made.text = text;
        return made;
    }

    QColor foreColor_;
    double points_ = 0;
    int stretch_ = 100;
    QPointF position_;
    TextInkQuery query_;
};
