#pragma once

#include "surfaceoperations.h"

#include <QStringList>

// A surface that writes its name into a log shared with the other surface
// each time it is cleared, so a test sees which drawings ran and in what
// order, and keeps the texts drawn since its last clear.
class ClearRecordingSurface final : public SurfaceOperations {
public:
    ClearRecordingSurface(QString name, QStringList& clearLog)
        : name_(std::move(name))
        , clearLog_(clearLog) {}

    void Clear() override {
        clearLog_.append(name_);
        texts.clear();
    }
    void DrawLine(double, double, double, double, QColor) override {}
    void FillBox(double, double, double, double) override {}
    void SetTextPosition(double, double) override {}
    void SetFontSize(double) override {}
    void SetForeColor(QColor) override {}
    void DrawText(const QString& text) override { texts.append(text); }

    QStringList texts;

private:
    QString name_;
    QStringList& clearLog_;
};
